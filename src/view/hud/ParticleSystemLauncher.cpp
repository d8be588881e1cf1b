/*
 * Plays and stops the hero-power particle effects and fires the card slot's trigger, skipping any
 * component whose reference is unset. Start enters this object as the running match's hudEffects
 * view, through which the match can call StopIconActivated, and OnDestroy withdraws it.
 */
#include "view/hud/ParticleSystemLauncher.h"

#include "match/controller/RunningMatch.h"

namespace ProjectVantor::View {

namespace {
void Play(const rt::Ref<rt::ParticleSystem>& fx) {
    if (rt::ParticleSystem* p = fx.Get()) p->Play(true);
}

void Stop(const rt::Ref<rt::ParticleSystem>& fx) {
    if (rt::ParticleSystem* p = fx.Get()) p->Stop(true);
}
}  // namespace

void ParticleSystemLauncher::PlayHeroPowerAlertSparks() {
    Play(m_heroPowerAlertSparks);
}

void ParticleSystemLauncher::StopHeroPowerAlertSparks() {
    Stop(m_heroPowerAlertSparks);
}

void ParticleSystemLauncher::PlayIconActivated() {
    Play(m_iconActivated);
}

void ParticleSystemLauncher::StopIconActivated() {
    Stop(m_iconActivated);
}

void ParticleSystemLauncher::PlayPowerCardSlotAnimator() {
    if (rt::Animator* animator = m_powerCardSlotAnimator.Get()) animator->SetTrigger("ManaReady");
}

void ParticleSystemLauncher::Start() {
    Match::RunningMatch::JoinViews<Match::IHudEffects>(&Match::MatchViews::hudEffects, this);
}

// Must name the same slot and object as Start, since the views were given a pointer to this
// object.
void ParticleSystemLauncher::OnDestroy() {
    Match::RunningMatch::LeaveViews<Match::IHudEffects>(&Match::MatchViews::hudEffects, this);
}

}  // namespace ProjectVantor::View
