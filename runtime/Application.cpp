/*
 * Owns the life of the single running application and drives its frames. The constructor claims
 * the process-wide slot and resets the engine, Step runs one frame, Run repeats Step at a paced
 * rate, and Shutdown ends the run for good. The static members reach the instance through
 * g_current, and each query has a fallback answer for when none exists.
 */
#include "Application.h"

#include "animation/Animation.h"
#include "animation/Animator.h"
#include "audio/AudioEngine.h"
#include "input/Input.h"
#include "rendering/ParticleSystem.h"
#include "skeleton/SkeletonInstance.h"
#include "tween/TweenManager.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/GUI.h"
#include "ui/UiTypes.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "CoroutineRunner.h"
#include "EndOfRun.h"
#include "Object.h"
#include "PlayerLoop.h"
#include "Prefab.h"
#include "RuntimeTypes.h"
#include "SceneManager.h"
#include "Time.h"
#include "rendering/DebugLines.h"

namespace rt {
namespace {

Application* g_current = nullptr;
// Polled by Run. The constructor clears it, so a quit asked for before construction is lost.
std::atomic<bool> g_quitRequested{false};
// The thread that made the running application; the default id while none exists.
std::atomic<std::thread::id> g_mainThread{};

// Allocated once and never deleted, so handlers can subscribe before an application exists and the
// event outlives static destruction.
Event<>& QuittingEvent() {
    static auto* event = new Event<>();
    return *event;
}

}  // namespace

Application::Application() : Application(Options{}) {}

Application::Application(Options options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<ManualClock>()),
      platform_(options.platform) {
    // A throw here leaves the existing application registered, because g_current is untouched and
    // the destructor does not run for a failed construction.
    if (g_current) throw std::logic_error("only one rt::Application may exist at a time");
    RegisterRuntimeTypes();
    g_current = this;
    g_mainThread = std::this_thread::get_id();
    g_quitRequested = false;
    ResetEngine();
    // Run measures its first delta from here: constructed at 2.0 and first stepped at 2.5, the
    // frame gets 0.5 seconds.
    lastFrameTime_ = clock_->RealtimeSinceStartup();
}

Application::~Application() {
    Shutdown();
    // Cleared only after Shutdown, so quit and destroy callbacks still find the application and
    // its main thread. A default id matches no running thread.
    g_mainThread = std::thread::id();
    g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

ManualClock* Application::GetManualClock() {
    return dynamic_cast<ManualClock*>(clock_.get());
}

void Application::ResetEngine() {
    SceneManager::Reset();
    Prefab::UnloadAll();
    ObjectTable::FlushDestroyed();
    PlayerLoop::Reset();
    CoroutineRunner::Reset();
    Time::Reset();
    TweenManager::Main().KillAll();
    Input::Reset();
    AudioEngine::Reset();
    ResetUiState();
    GUI::Reset();
    DebugLines::Clear();
}

void Application::Step(float deltaSeconds) {
    // A Step called from inside a frame's callback does nothing, and neither does one after
    // shutdown.
    if (shutDown_ || inFrame_) return;
    inFrame_ = true;
    clock_->OnFrame(deltaSeconds > 0 ? deltaSeconds : 0);
    int fixedSteps = Time::BeginFrame(deltaSeconds);
    Input::BeginFrame();
    SceneManager::AdvanceOperations();
    PlayerLoop::RunStarts();
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        PlayerLoop::RunFixedUpdate();
        CoroutineRunner::Run(CoroutineRunner::Phase::FixedUpdate);
        // The fixed delta is passed as both the scaled and the unscaled time.
        TweenManager::Main().FixedUpdate(Time::GetFixedDeltaTime(), Time::GetFixedDeltaTime());
    }
    Time::EndFixedSteps();
    PlayerLoop::RunUpdate();
    CoroutineRunner::Run(CoroutineRunner::Phase::Frame);
    // Read once, so every system below advances by the same pair of values.
    const float scaled = Time::GetDeltaTime();
    const float unscaled = Time::GetUnscaledDeltaTime();
    TweenManager::Main().Update(scaled, unscaled);
    Animator::UpdateAll(scaled, unscaled);
    Animation::UpdateAll(scaled);
    // After the animators, so skeletons they drive see this frame's states.
    SkeletonInstance::UpdateAll(scaled, unscaled);
    ParticleSystem::UpdateAll(scaled, unscaled);
    PlayerLoop::RunLateUpdate();
    TweenManager::Main().LateUpdate(scaled, unscaled);
    // Layout and UI content settle once per frame, after every update of the frame.
    CanvasUpdateRegistry::PerformUpdate();
    GUI::RunFrame();
    CoroutineRunner::Run(CoroutineRunner::Phase::EndOfFrame);
    ObjectTable::FlushDestroyed();
    inFrame_ = false;
}

int Application::Run(long maxFrames) {
    using namespace std::chrono;
    auto next = steady_clock::now();
    for (long frame = 0; !g_quitRequested && (maxFrames < 0 || frame < maxFrames); ++frame) {
        if (backend_) {
            backend_->BeforeFrame();
            // Events handled in BeforeFrame may ask to quit; this avoids stepping one more frame.
            if (g_quitRequested) break;
        }
        double now = clock_->RealtimeSinceStartup();
        Step(static_cast<float>(now - lastFrameTime_));
        lastFrameTime_ = now;
        if (backend_) {
            backend_->AfterFrame();
            if (backend_->PacesFrames()) continue;
        }
        int fps = targetFrameRate_ > 0 ? targetFrameRate_ : 60;
        // The deadline advances from the previous deadline, so small oversleeps do not add up. At
        // 50 fps the deadlines are 20, 40 and 60 ms; if the frame due at 40 ends at 65, the next
        // is due at 85.
        next += duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
        auto current = steady_clock::now();
        if (next > current)
            std::this_thread::sleep_until(next);
        else
            next = current;  // late: do not try to catch up
    }
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    if (shutDown_) return;
    // Quit handlers run before shutDown_ is set, so IsPlaying is still true for them, but it is
    // false for objects destroyed by the reset below.
    PlayerLoop::SendQuit();
    QuittingEvent().Invoke();
    shutDown_ = true;
    ObjectTable::FlushDestroyed();
    ResetEngine();
    EndOfRun::RunResets();
}

void Application::Quit() {
    g_quitRequested = true;
}
bool Application::IsQuitRequested() {
    return g_quitRequested;
}
bool Application::IsMainThread() {
    return g_mainThread.load() == std::this_thread::get_id();
}
bool Application::IsPlaying() {
    return g_current && !g_current->shutDown_;
}
bool Application::IsInFrame() {
    return g_current && g_current->inFrame_;
}
RuntimePlatform Application::GetPlatform() {
    return g_current ? g_current->platform_ : RuntimePlatform::Android;
}

void Application::SetFocus(bool hasFocus) {
    // The flag is stored before the callbacks go out, so a handler that reads IsFocused sees the
    // new value. Without an application the change is dropped.
    if (!g_current || g_current->focused_ == hasFocus) return;
    g_current->focused_ = hasFocus;
    PlayerLoop::SendFocus(hasFocus);
}

bool Application::IsFocused() {
    return !g_current || g_current->focused_;
}

void Application::SetPaused(bool paused) {
    if (!g_current || g_current->paused_ == paused) return;
    g_current->paused_ = paused;
    PlayerLoop::SendPause(paused);
}

bool Application::IsPaused() {
    return g_current && g_current->paused_;
}

int Application::GetTargetFrameRate() {
    return g_current ? g_current->targetFrameRate_ : -1;
}

void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates are all stored as -1, which Run turns into 60.
    if (g_current) g_current->targetFrameRate_ = fps > 0 ? fps : -1;
}

Event<>& Application::Quitting() {
    return QuittingEvent();
}

}  // namespace rt
