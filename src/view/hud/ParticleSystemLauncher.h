// ParticleSystemLauncher: the HUD's hero-power effects, played and stopped by animation events and by the
// match controller (the icon effect stops when the power is played). It joins the running controller's views
// when it starts and leaves them when destroyed.
#pragma once

#include "MonoBehaviour.h"
#include "animation/Animator.h"
#include "match/controller/MatchViews.h"
#include "rendering/ParticleSystem.h"

namespace ProjectVantor::View {

class ParticleSystemLauncher final : public rt::MonoBehaviour, public Match::IHudEffects {
    RT_OBJECT(ParticleSystemLauncher, rt::MonoBehaviour, "ParticleSystemLauncher")
public:
    rt::Ref<rt::ParticleSystem> m_heroPowerAlertSparks, m_iconActivated;
    rt::Ref<rt::Animator> m_powerCardSlotAnimator;

    void PlayHeroPowerAlertSparks();
    void StopHeroPowerAlertSparks();
    void PlayIconActivated();
    void StopIconActivated() override;
    // Trigger "ManaReady" of the power card slot.
    void PlayPowerCardSlotAnimator();

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_heroPowerAlertSparks", m_heroPowerAlertSparks);
        v("m_iconActivated", m_iconActivated);
        v("m_powerCardSlotAnimator", m_powerCardSlotAnimator);
    }
};

}  // namespace ProjectVantor::View
