#include "ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "ScratchList.h"

namespace rt {
namespace {

constexpr float kMinDuration = 0.05f;

std::vector<Ref<ParticleSystem>>& Enabled() {
    static auto* list = new std::vector<Ref<ParticleSystem>>();
    return *list;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void MinMaxCurve::SetMultiplier(float value) {
    if (mode == ParticleSystemCurveMode::Constant) {
        constant = value;
        return;
    }
    float scale = constantMax != 0 ? value / constantMax : 0;
    constantMin *= scale;
    constantMax = value;
    constant = value;
}

Color MinMaxGradient::Evaluate(float t, float random01) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return color;
        case ParticleSystemGradientMode::TwoColors:
            return Lerp(colorMin, colorMax, random01);
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(t);
    }
    return color;
}

ParticleSystemBurst ParticleSystemEmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= GetBurstCount()) {
        Log::Error(fmt::format("ParticleSystem: burst index {} is out of bounds (count {})", index,
                               GetBurstCount()));
        return {};
    }
    return bursts[index];
}

void ParticleSystemEmissionModule::SetBurst(int index, const ParticleSystemBurst& burst) {
    if (index < 0 || index >= GetBurstCount()) {
        Log::Error(fmt::format("ParticleSystem: burst index {} is out of bounds (count {})", index,
                               GetBurstCount()));
        return;
    }
    bursts[index] = burst;
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : MonoBehaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      randomSeed(other.randomSeed) {}

float ParticleSystem::Random01() {
    if (!seeded_) {
        random_.seed(randomSeed);
        seeded_ = true;
    }
    return std::uniform_real_distribution<float>(0, 1)(random_);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren || !GetGameObject()) return;
    std::vector<ParticleSystem*> below;
    GetGameObject()->GetComponentsInChildren(below);
    for (ParticleSystem* p : below)
        if (p != this) f(*p);
}

void ParticleSystem::ResetCycle() {
    time_ = 0;
    emitCarry_ = 0;
    bursts_.assign(emission.bursts.size(), BurstState{});
    for (size_t i = 0; i < bursts_.size(); ++i) bursts_[i].nextTime = emission.bursts[i].time;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        p.playing_ = true;
        p.emitting_ = true;
        p.ResetCycle();
        p.delayLeft_ = std::max(0.0f, p.main.startDelay.Evaluate(p.Random01()));
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren || !GetGameObject()) return false;
    std::vector<ParticleSystem*> below;
    GetGameObject()->GetComponentsInChildren(below);
    for (ParticleSystem* p : below)
        if (p != this && (p->emitting_ || !p->particles_.empty())) return true;
    return false;
}

void ParticleSystem::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, std::max(main.duration, kMinDuration));
}

void ParticleSystem::Spawn(int count) {
    int room = std::max(0, main.maxParticles - GetParticleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        float life = main.startLifetime.Evaluate(Random01());
        if (life > 0) particles_.push_back({0, life});
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled || to <= from) return;
    emitCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(Random01())) * (to - from);
    int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    Spawn(n);
    for (size_t i = 0; i < bursts_.size() && i < emission.bursts.size(); ++i) {
        const ParticleSystemBurst& burst = emission.bursts[i];
        BurstState& state = bursts_[i];
        float interval = std::max(burst.repeatInterval, 0.0001f);
        while ((burst.cycleCount == 0 || state.cyclesDone < burst.cycleCount) && state.nextTime < to) {
            if (state.nextTime >= from && Random01() < burst.probability)
                Spawn(static_cast<int>(std::lround(burst.count.Evaluate(Random01()))));
            ++state.cyclesDone;
            state.nextTime += interval;
        }
    }
}

void ParticleSystem::Step(float seconds) {
    if (paused_) return;
    float dt = seconds * main.simulationSpeed;
    if (!(dt > 0)) return;
    for (Particle& p : particles_) p.age += dt;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    float remaining = dt;
    if (emitting_ && delayLeft_ > 0) {
        float used = std::min(delayLeft_, remaining);
        delayLeft_ -= used;
        remaining -= used;
    }
    float duration = std::max(main.duration, kMinDuration);
    while (emitting_ && remaining > 0) {
        float step = std::min(remaining, duration - time_);
        EmitBetween(time_, time_ + step);
        time_ += step;
        remaining -= step;
        if (time_ < duration) break;
        if (main.loop) {
            ResetCycle();
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::UpdateAll(float scaledDelta, float unscaledDelta) {
    static ScratchList<Ref<ParticleSystem>> scratch;
    auto snapshot = scratch.Take();
    snapshot->assign(Enabled().begin(), Enabled().end());
    for (auto& ref : *snapshot)
        if (ParticleSystem* p = ref.Get()) p->Step(p->main.useUnscaledTime ? unscaledDelta : scaledDelta);
}

void ParticleSystem::OnEnable() {
    Enabled().emplace_back(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<ParticleSystem>& r) { return !r || r.Get() == this; });
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace rt
