// ParticleSystem: the state and parameters of a particle effect, advanced by the frame clock. Headless it
// draws nothing, but it keeps the count of live particles exactly as emission makes them (a rate per second
// and timed bursts), so playing, stopping and clearing can be checked.
//
// Life: Play starts a cycle of main.duration seconds (after main.startDelay); a looping system starts
// another cycle when one ends, a non-looping one stops emitting and stops playing once its last particle has
// died. Stop ends emission at once (IsPlaying false); its particles live out their lifetime unless the stop
// also clears. Pause freezes everything until Play. With playOnAwake the system plays each time it is
// enabled; disabling it stops and clears it. The frame loop steps every enabled system with
// UpdateAll(scaledDelta, unscaledDelta) after the animators; each system takes the unscaled delta when
// main.useUnscaledTime is set, times main.simulationSpeed. Draws are deterministic (randomSeed).
//
// Each particle also moves as a backend draws it: born on the shape (in the system's space, or carried into
// the world at birth with World simulation), flying at its start speed along the shape's direction, pulled
// down by gravityModifier, with its start size, rotation and colour (times colorOverLifetime). Those draws
// use a random stream of their own, so they never change how many particles emission makes.
//
// Memory: a cycle that starts makes room once for as many particles as the settings can keep alive (at most
// maxParticles), so steady emission allocates nothing per frame.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Color.h"
#include "Gradient.h"
#include "MonoBehaviour.h"
#include "Renderer.h"
#include "ScratchList.h"
#include "Vector3.h"

namespace rt {

enum class ParticleSystemCurveMode : int32_t { Constant = 0, TwoConstants = 1 };

// A value or a range drawn from per particle.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}

    // random01 picks within a range.
    float Evaluate(float random01) const {
        return mode == ParticleSystemCurveMode::Constant
                   ? constant
                   : constantMin + (constantMax - constantMin) * random01;
    }
    float GetMax() const { return mode == ParticleSystemCurveMode::Constant ? constant : constantMax; }
    // The value's scale: the constant, or the range's top (setting it scales the whole range).
    float GetMultiplier() const { return GetMax(); }
    void SetMultiplier(float value);

    template <class V>
    void Reflect(V& v) {
        v("m_Mode", mode);
        v("m_Constant", constant);
        v("m_ConstantMin", constantMin);
        v("m_ConstantMax", constantMax);
    }
};

enum class ParticleSystemGradientMode : int32_t { Color = 0, TwoColors = 1, Gradient = 2 };

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::White();
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    rt::Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : color(c) {}
    MinMaxGradient(const rt::Gradient& g) : mode(ParticleSystemGradientMode::Gradient), gradient(g) {}

    // t along a gradient, random01 between two colours.
    Color Evaluate(float t, float random01 = 0) const;

    template <class V>
    void Reflect(V& v) {
        v("m_Mode", mode);
        v("m_Color", color);
        v("m_ColorMin", colorMin);
        v("m_ColorMax", colorMax);
        v("m_Gradient", gradient);
    }
};

enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType : int32_t {
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Circle = 10,
    Edge = 12,
    Rectangle = 18
};

struct ParticleSystemMainModule {
    float duration = 5;  // at least 0.05 when played
    bool loop = true;
    bool prewarm = false;
    MinMaxCurve startDelay{0};
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    bool startSize3D = false;
    MinMaxCurve startSize{1};
    MinMaxCurve startSizeX{1};
    MinMaxCurve startSizeY{1};
    MinMaxCurve startSizeZ{1};
    MinMaxCurve startRotation{0};
    MinMaxGradient startColor;
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;

    template <class V>
    void Reflect(V& v) {
        v("duration", duration);
        v("looping", loop);
        v("prewarm", prewarm);
        v("startDelay", startDelay);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize3D", startSize3D);
        v("startSize", startSize);
        v("startSizeX", startSizeX);
        v("startSizeY", startSizeY);
        v("startSizeZ", startSizeZ);
        v("startRotation", startRotation);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("simulationSpace", simulationSpace);
        v("simulationSpeed", simulationSpeed);
        v("useUnscaledTime", useUnscaledTime);
        v("playOnAwake", playOnAwake);
        v("maxParticles", maxParticles);
    }
};

struct ParticleSystemBurst {
    float time = 0;
    MinMaxCurve count{30};
    int cycleCount = 1;  // 0: every repeatInterval for ever
    float repeatInterval = 0.01f;
    float probability = 1;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("count", count);
        v("cycleCount", cycleCount);
        v("repeatInterval", repeatInterval);
        v("probability", probability);
    }
};

struct ParticleSystemEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10};  // particles per second
    std::vector<ParticleSystemBurst> bursts;

    float GetRateOverTimeMultiplier() const { return rateOverTime.GetMultiplier(); }
    void SetRateOverTimeMultiplier(float value) { rateOverTime.SetMultiplier(value); }
    int GetBurstCount() const { return static_cast<int>(bursts.size()); }
    // Index outside the list: an empty burst, and an error line.
    ParticleSystemBurst GetBurst(int index) const;
    void SetBurst(int index, const ParticleSystemBurst& burst);

    template <class V>
    void Reflect(V& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
        v("m_Bursts", bursts);
    }
};

struct ParticleSystemShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float angle = 25;
    float arc = 360;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();

    template <class V>
    void Reflect(V& v) {
        v("enabled", enabled);
        v("type", shapeType);
        v("radius", radius);
        v("angle", angle);
        v("arc", arc);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

struct ParticleSystemColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;

    template <class V>
    void Reflect(V& v) {
        v("enabled", enabled);
        v("color", color);
    }
};

class ParticleSystem : public MonoBehaviour {
    RT_OBJECT(ParticleSystem, MonoBehaviour, "rt.ParticleSystem")
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    ParticleSystemMainModule main;
    ParticleSystemEmissionModule emission;
    ParticleSystemShapeModule shape;
    ParticleSystemColorOverLifetimeModule colorOverLifetime;
    uint32_t randomSeed = 0;

    // "withChildren": also every active particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once (at most maxParticles live).
    void Emit(int count);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    bool IsEmitting() const { return emitting_ && !paused_; }
    // Emitting or holding live particles (this system, or one below it).
    bool IsAlive(bool withChildren = true) const;
    int GetParticleCount() const { return static_cast<int>(particles_.size()); }

    // A live particle as drawn: position in the simulation space (the system's local space, or world).
    struct Particle {
        float age = 0;
        float lifetime = 0;
        Vector3 position;
        Vector3 velocity;
        Vector3 size{1, 1, 1};
        float rotation = 0;  // radians about z, as startRotation gives it
        Color startColor = Color::White();
        float random = 0;  // picks within colorOverLifetime's two colours
        // The colour now: start colour times colorOverLifetime at the particle's age.
        Color GetCurrentColor(const ParticleSystem& system) const;
    };
    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Seconds into the current cycle.
    float GetTime() const { return time_; }
    void SetTime(float seconds);

    // Advances by `seconds` of frame time (simulationSpeed is applied here).
    void Step(float seconds);
    static void UpdateAll(float scaledDelta, float unscaledDelta);

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("InitialModule", main);
        v("EmissionModule", emission);
        v("ShapeModule", shape);
        v("ColorModule", colorOverLifetime);
        v("randomSeed", randomSeed);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BurstState {
        int cyclesDone = 0;
        float nextTime = 0;
    };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    // The list that walks over the systems below one fill: kept between calls, so a walk allocates nothing.
    static ScratchList<ParticleSystem*>& BelowScratch();
    // The most particles the settings can keep alive at once, at most maxParticles.
    int MostAliveForSettings() const;
    void Spawn(int count);
    void EmitBetween(float from, float to);
    void ResetCycle();
    float Random01();
    float LookRandom01();
    void Place(Particle& p);

    std::vector<Particle> particles_;
    std::vector<BurstState> bursts_;
    std::mt19937 random_{0};
    std::mt19937 lookRandom_{0};
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
};

enum class ParticleSystemRenderMode : int32_t {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
    None = 5,
};

// Draws the particle system on the same object.
class ParticleSystemRenderer : public Renderer {
    RT_OBJECT(ParticleSystemRenderer, Renderer, "rt.ParticleSystemRenderer")
public:
    ParticleSystemRenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(ParticleSystemRenderMode mode) { renderMode_ = mode; }

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v("m_RenderMode", renderMode_);
    }

private:
    ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
};

}  // namespace rt
