/*
 * Simulates particle effects on the CPU, from the play controls down to the motion of single
 * particles. OnEnable and OnDisable keep a shared list of systems, and UpdateAll calls Step on
 * each of them. Step drops and moves the particles already there, then passes the elapsed slice of
 * the cycle to EmitBetween, which turns it into counts for Spawn. Spawn applies the particle cap
 * and draws a lifetime, and Place fills in the rest from a second random stream. Play has to run
 * ResetCycle before anything is emitted, because the burst progress is matched by index to the
 * burst settings.
 */
#include "ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "Quaternion.h"
#include "ScratchList.h"
#include "Transform.h"

namespace rt {
namespace {

// Without this floor a looping system with duration 0 would never use up the remaining time in
// Step's loop.
constexpr float kMinDuration = 0.05f;
constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.81f;
// Keeps the look stream apart from the emission stream drawn from the same seed.
constexpr uint32_t kLookSalt = 0x9e3779b9u;

// Allocated once and never freed, so the list is still usable while other statics are destroyed at
// exit.
std::vector<Ref<ParticleSystem>>& Enabled() {
    static auto* list = new std::vector<Ref<ParticleSystem>>();
    return *list;
}

// Takes the larger end whichever way round the range was set, where GetMax trusts constantMax; a
// reserve needs the true upper bound.
float Most(const MinMaxCurve& curve) {
    return curve.mode == ParticleSystemCurveMode::Constant ? curve.constant
                                                           : std::max(curve.constantMin, curve.constantMax);
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Keeps the proportion between the two ends: a range of 2 to 4 set to 8 scales by 2 and becomes 4
// to 8. When the top is 0 there is no ratio to keep, so the minimum becomes 0.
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
    // Reached only when mode holds a number outside the enum.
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

// Copies the settings but no running state: the copy starts stopped, without particles, and seeds
// its own streams from randomSeed at its first draw.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : MonoBehaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      randomSeed(other.randomSeed) {}

float ParticleSystem::Random01() {
    // The first draw from either stream seeds both, so a randomSeed set after that has no effect,
    // and playing again continues the streams instead of restarting them.
    if (!seeded_) {
        random_.seed(randomSeed);
        lookRandom_.seed(randomSeed ^ kLookSalt);
        seeded_ = true;
    }
    return std::uniform_real_distribution<float>(0, 1)(random_);
}

float ParticleSystem::LookRandom01() {
    if (!seeded_) {
        random_.seed(randomSeed);
        lookRandom_.seed(randomSeed ^ kLookSalt);
        seeded_ = true;
    }
    return std::uniform_real_distribution<float>(0, 1)(lookRandom_);
}

Color ParticleSystem::Particle::GetCurrentColor(const ParticleSystem& system) const {
    if (!system.colorOverLifetime.enabled) return startColor;
    // A particle without a lifetime counts as at its end, which also avoids dividing by zero.
    float t = lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
    Color over = system.colorOverLifetime.color.Evaluate(t, random);
    return {startColor.r * over.r, startColor.g * over.g, startColor.b * over.b, startColor.a * over.a};
}

void ParticleSystem::Place(Particle& p) {
    // Position and direction on the shape, in the shape's own space.
    Vector3 pos, dir{0, 0, 1};
    if (shape.enabled) {
        float arc = std::clamp(shape.arc, 0.0f, 360.0f) * kPi / 180;
        // The square root spreads points evenly over a disc's area; a plain draw would crowd the
        // centre. A draw of 0.25 lands at half the radius.
        float turn = LookRandom01() * arc, spread = std::sqrt(LookRandom01());
        Vector3 radial{std::cos(turn), std::sin(turn), 0};
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                // A uniform height z with the matching ring radius gives a unit direction spread
                // evenly over the sphere. The max keeps rounding from putting a negative number
                // under the root.
                float z = LookRandom01() * 2 - 1, ring = std::sqrt(std::max(0.0f, 1 - z * z));
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) z = std::fabs(z);
                dir = {ring * radial.x, ring * radial.y, z};
                pos = dir * (shape.radius * spread);
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // Tilt and distance from the axis share one spread, so particles fan outwards:
                // with angle 25 and radius 1, a spread of 0.5 starts 0.5 out and leans 12.5
                // degrees.
                float tilt = std::clamp(shape.angle, 0.0f, 90.0f) * kPi / 180 * spread;
                pos = radial * (shape.radius * spread);
                dir = Vector3{radial.x * std::sin(tilt), radial.y * std::sin(tilt), std::cos(tilt)};
                break;
            }
            case ParticleSystemShapeType::Circle:
                pos = radial * (shape.radius * spread);
                dir = radial;
                break;
            case ParticleSystemShapeType::Edge:
                pos = {(LookRandom01() * 2 - 1) * shape.radius, 0, 0};
                dir = {0, 1, 0};
                break;
            case ParticleSystemShapeType::Box:
                // A unit box around the origin, sized by shape.scale below; dir keeps its default
                // of +z.
                pos = {LookRandom01() - 0.5f, LookRandom01() - 0.5f, LookRandom01() - 0.5f};
                break;
            case ParticleSystemShapeType::Rectangle:
                pos = {LookRandom01() - 0.5f, LookRandom01() - 0.5f, 0};
                break;
        }
        Quaternion turnShape = Quaternion::Euler(shape.rotation);
        // Scale, then rotation, then offset. The direction is only rotated, so scale does not
        // change the speed.
        pos = turnShape * Vector3{pos.x * shape.scale.x, pos.y * shape.scale.y, pos.z * shape.scale.z} +
              shape.position;
        dir = turnShape * dir;
    }
    Vector3 velocity = dir * main.startSpeed.Evaluate(LookRandom01());
    Transform* t = GetTransform();
    if (main.simulationSpace == ParticleSystemSimulationSpace::World && t) {
        pos = t->TransformPoint(pos);
        velocity = t->TransformDirection(velocity);
    }
    p.position = pos;
    p.velocity = velocity;
    if (main.startSize3D)
        p.size = {main.startSizeX.Evaluate(LookRandom01()), main.startSizeY.Evaluate(LookRandom01()),
                  main.startSizeZ.Evaluate(LookRandom01())};
    else {
        float size = main.startSize.Evaluate(LookRandom01());
        p.size = {size, size, size};
    }
    p.rotation = main.startRotation.Evaluate(LookRandom01());
    p.startColor = main.startColor.Evaluate(LookRandom01(), LookRandom01());
    // Drawn once and kept, so a particle's pick between two colours stays the same from frame to
    // frame.
    p.random = LookRandom01();
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    // This system goes first; the check in the loop keeps it from being handled twice if the list
    // contains it.
    f(*this);
    if (!withChildren || !GetGameObject()) return;
    auto below = BelowScratch().Take();
    GetGameObject()->GetComponentsInChildren(*below);
    for (ParticleSystem* p : *below)
        if (p != this) f(*p);
}

ScratchList<ParticleSystem*>& ParticleSystem::BelowScratch() {
    static ScratchList<ParticleSystem*> scratch;
    return scratch;
}

int ParticleSystem::MostAliveForSettings() const {
    const int cap = std::max(0, main.maxParticles);
    const float life = Most(main.startLifetime);
    // Written as a negated comparison so that a NaN lifetime also gives 0.
    if (!emission.enabled || !(life > 0)) return 0;
    // Particles born within one lifetime: the rate's (and the one its carry may add), and those of every
    // burst firing in the cycles that one lifetime overlaps.
    double most = std::ceil(std::max(0.0f, Most(emission.rateOverTime)) * life) + 1;
    const float duration = std::max(main.duration, kMinDuration);
    // A lifetime can straddle cycle ends: life 5 with duration 2 touches up to ceil(2.5) + 1 = 4
    // cycles.
    const double cycles = main.loop ? std::ceil(life / duration) + 1 : 1;
    for (const ParticleSystemBurst& burst : emission.bursts) {
        // With duration 5, time 1, interval 0.5 and life 1.2, a cycle has 8 firings but only
        // floor(2.4) + 1 = 3 fit in one lifetime, so 3 count. Probability is ignored, as this is
        // an upper bound.
        const float interval = std::max(burst.repeatInterval, 0.0001f);
        // Firings of one cycle that fall within one lifetime.
        double perCycle = std::min(std::ceil(std::max(0.0f, duration - burst.time) / interval),
                                   std::floor(life / interval) + 1);
        if (burst.cycleCount > 0) perCycle = std::min(perCycle, static_cast<double>(burst.cycleCount));
        most += cycles * perCycle * std::max(0.0, std::round(static_cast<double>(Most(burst.count))));
        if (most >= cap) break;
    }
    return static_cast<int>(std::min(most, static_cast<double>(cap)));
}

void ParticleSystem::ResetCycle() {
    time_ = 0;
    emitCarry_ = 0;
    // Burst progress is rebuilt from the current settings, so bursts added during a cycle first
    // take part in the next one.
    bursts_.assign(emission.bursts.size(), BurstState{});
    for (size_t i = 0; i < bursts_.size(); ++i) bursts_[i].nextTime = emission.bursts[i].time;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming only lifts the pause; cycle time, carry and burst progress go on where they
        // were.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // Still true while a finished non-looping system has live particles, so Play does nothing
        // until they are gone.
        if (p.playing_) return;
        p.playing_ = true;
        p.emitting_ = true;
        p.ResetCycle();
        // Room for what the settings can keep alive, once, so that emission never grows the list mid-play.
        const size_t most = static_cast<size_t>(p.MostAliveForSettings());
        if (p.particles_.capacity() < most) p.particles_.reserve(most);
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
        // A stopped, empty system is left alone: if it were marked paused, the next Play would
        // only lift the pause and start nothing.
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
    // Reads emitting_ directly, so a paused system still counts as alive.
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren || !GetGameObject()) return false;
    auto below = BelowScratch().Take();
    GetGameObject()->GetComponentsInChildren(*below);
    for (ParticleSystem* p : *below)
        if (p != this && (p->emitting_ || !p->particles_.empty())) return true;
    return false;
}

// Moves only the clock. Bursts jumped over are counted off without spawning, and going back does
// not fire past ones again.
void ParticleSystem::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, std::max(main.duration, kMinDuration));
}

void ParticleSystem::Spawn(int count) {
    int room = std::max(0, main.maxParticles - GetParticleCount());
    count = std::min(count, room);
    // Past the room the settings gave (an Emit, or settings changed while playing): grow by doubling, never
    // past maxParticles.
    const size_t need = particles_.size() + static_cast<size_t>(std::max(0, count));
    if (need > particles_.capacity())
        particles_.reserve(std::min(std::max(need, 2 * particles_.capacity()),
                                    static_cast<size_t>(std::max(0, main.maxParticles))));
    for (int i = 0; i < count; ++i) {
        float life = main.startLifetime.Evaluate(Random01());
        // The attempt still uses up its place in count, so fewer particles than asked for may
        // appear.
        if (life <= 0) continue;
        Particle& p = particles_.emplace_back();
        p.lifetime = life;
        Place(p);
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled || to <= from) return;
    // Fractions carry over between steps: at rate 10 and steps of 0.016 s each adds 0.16, so the
    // seventh reaches 1.12, spawns one and keeps 0.12.
    emitCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(Random01())) * (to - from);
    int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    Spawn(n);
    for (size_t i = 0; i < bursts_.size() && i < emission.bursts.size(); ++i) {
        const ParticleSystemBurst& burst = emission.bursts[i];
        BurstState& state = bursts_[i];
        // A zero interval with cycleCount 0 would otherwise never leave the loop below.
        float interval = std::max(burst.repeatInterval, 0.0001f);
        // The window includes from and excludes to, so a burst on the boundary of two steps fires
        // once, in the later one. A burst timed at the cycle's very end does not fire.
        while ((burst.cycleCount == 0 || state.cyclesDone < burst.cycleCount) && state.nextTime < to) {
            if (state.nextTime >= from && Random01() < burst.probability)
                Spawn(static_cast<int>(std::lround(burst.count.Evaluate(Random01()))));
            // A firing that fails its probability draw still counts towards cycleCount.
            ++state.cyclesDone;
            state.nextTime += interval;
        }
    }
}

void ParticleSystem::Step(float seconds) {
    if (paused_) return;
    float dt = seconds * main.simulationSpeed;
    // Rejects NaN as well as zero and negative time.
    if (!(dt > 0)) return;
    // Runs before emission, so the dead free their room under maxParticles for this step's births.
    std::erase_if(particles_, [dt](const Particle& p) { return p.age + dt >= p.lifetime; });
    // Gravity pulls along the world's -y; a local simulation takes it in the system's own axes.
    Vector3 pull{0, -kGravity * main.gravityModifier * dt, 0};
    Transform* t = main.gravityModifier != 0 ? GetTransform() : nullptr;
    if (t && main.simulationSpace == ParticleSystemSimulationSpace::Local) pull = t->InverseTransformDirection(pull);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: from rest, with gravityModifier 1 and dt 0.1, it
        // becomes -0.981 and the particle drops 0.0981.
        p.velocity = p.velocity + pull;
        p.position = p.position + p.velocity * dt;
    }
    float remaining = dt;
    // Only time left after the delay emits: a delay of 0.3 in a step of 0.5 leaves 0.2. Play alone
    // sets the delay, so later loops do not wait again.
    if (emitting_ && delayLeft_ > 0) {
        float used = std::min(delayLeft_, remaining);
        delayLeft_ -= used;
        remaining -= used;
    }
    float duration = std::max(main.duration, kMinDuration);
    // Splits the step at cycle ends: at time 4.9 of 5, a step of 0.3 emits for 4.9 to 5, resets,
    // then emits for 0 to 0.2. Particles born here first move in the next step.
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
    // Walks a copy, so a change to the enabled list during the walk cannot invalidate the
    // iteration.
    snapshot->assign(Enabled().begin(), Enabled().end());
    for (auto& ref : *snapshot)
        if (ParticleSystem* p = ref.Get()) p->Step(p->main.useUnscaledTime ? unscaledDelta : scaledDelta);
}

void ParticleSystem::OnEnable() {
    Enabled().emplace_back(this);
    // Starts only this system; those below start through their own OnEnable.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Also sweeps out references that have become null.
    std::erase_if(Enabled(), [this](const Ref<ParticleSystem>& r) { return !r || r.Get() == this; });
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace rt
