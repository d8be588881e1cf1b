// DelayFxActivation: plays its particle systems once, `m_delay` seconds of game time after it started,
// then switches itself off.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "Time.h"
#include "rendering/ParticleSystem.h"

namespace ProjectVantor::View {

class DelayFxActivation final : public rt::MonoBehaviour {
    RT_OBJECT(DelayFxActivation, rt::MonoBehaviour, "ProjectVantor.View.DelayFxActivation")
public:
    float m_delay = 1;
    std::vector<rt::Ref<rt::ParticleSystem>> m_particleSystem;

    void Start() override { _startTime = rt::Time::GetTime(); }
    void Update() override {
        if (rt::Time::GetTime() <= _startTime + m_delay) return;
        for (const auto& system : m_particleSystem)
            if (system) system->Play();
        SetEnabled(false);
    }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_delay", m_delay);
        v("m_particleSystem", m_particleSystem);
    }

private:
    float _startTime = 0;
};

}  // namespace ProjectVantor::View
