/*
 * Turns each frame's real duration into scaled time, running totals and a count of fixed steps,
 * all kept in one shared state without locking. A frame calls BeginFrame, then BeginFixedStep once
 * for each step it returned, then EndFixedSteps. BeginFrame has already deducted those steps from
 * the accumulator, so skipping one loses its time.
 */
#include "Time.h"

#include <algorithm>
#include <cmath>

#include "Clock.h"

namespace rt {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float fixedAccumulator = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

// Fixed steps one frame may run at most, whatever the deltas.
constexpr int kMaxFixedStepsPerFrame = 50;

}  // namespace

float Time::GetDeltaTime() {
    auto& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::GetUnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::GetSmoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::GetTime() {
    auto& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::GetUnscaledTime() {
    return State().unscaledTime;
}
double Time::GetRealtimeSinceStartup() {
    return Clock::Current().RealtimeSinceStartup();
}
float Time::GetTimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN, infinity and negative scales all become 0, which keeps the running totals finite and
    // stops time from going backwards.
    State().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}
float Time::GetFixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The positive floor matters because BeginFrame divides by this value.
    State().fixedDeltaTime = std::isfinite(seconds) ? std::max(seconds, 0.0001f) : 0.02f;
}
float Time::GetFixedTime() {
    return State().fixedTime;
}
float Time::GetMaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime =
        std::isfinite(seconds) ? std::max(seconds, State().fixedDeltaTime) : 1.0f / 3.0f;
}
int Time::GetFrameCount() {
    return State().frameCount;
}
bool Time::InFixedTimeStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    State() = TimeState();
}

int Time::BeginFrame(float unscaled) {
    auto& s = State();
    if (!std::isfinite(unscaled) || unscaled < 0) unscaled = 0;
    ++s.frameCount;
    s.unscaledDeltaTime = unscaled;
    s.unscaledTime += unscaled;
    // The cap applies before the scale: a 0.5 s frame with the default cap and scale 0.5 advances
    // 1/3 * 0.5, about 0.167 s.
    s.deltaTime = std::min(unscaled, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by a delta of 0.03 gives 0.022.
    s.smoothDeltaTime =
        s.frameCount == 1 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * 0.2f;
    s.fixedAccumulator += s.deltaTime;
    // The remainder carries over: 0.05 s with 0.02 s steps gives 2 steps and leaves 0.01 s for the
    // next frame.
    int steps = static_cast<int>(s.fixedAccumulator / s.fixedDeltaTime);
    // Over the limit the whole backlog is dropped, so a slow frame does not burden the next one.
    if (steps > kMaxFixedStepsPerFrame) {
        steps = kMaxFixedStepsPerFrame;
        s.fixedAccumulator = 0;
    } else {
        s.fixedAccumulator -= static_cast<float>(steps) * s.fixedDeltaTime;
    }
    return steps;
}

void Time::BeginFixedStep() {
    auto& s = State();
    s.inFixedStep = true;
    s.fixedTime += s.fixedDeltaTime;
}

void Time::EndFixedSteps() {
    State().inFixedStep = false;
}

}  // namespace rt
