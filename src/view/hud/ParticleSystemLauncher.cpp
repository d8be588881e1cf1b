#include "view/hud/ParticleSystemLauncher.h"

#include "match/controller/GameController.h"

namespace ProjectVantor::View {

namespace {
Match::GameController* Controller() {
    return Match::GameController::HasInstance() ? Match::GameController::Instance() : nullptr;
}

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
    Match::GameController* controller = Controller();
    if (!controller) return;
    Match::MatchViews views = controller->Views();
    views.hudEffects = this;
    controller->SetViews(views);
}

void ParticleSystemLauncher::OnDestroy() {
    Match::GameController* controller = Controller();
    if (!controller || controller->Views().hudEffects != this) return;
    Match::MatchViews views = controller->Views();
    views.hudEffects = nullptr;
    controller->SetViews(views);
}

}  // namespace ProjectVantor::View
