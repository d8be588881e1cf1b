// Application: the frame driver and the application-level engine state (quit, focus, pause, platform).
//
// One application runs at a time. Step(delta) runs one frame, in this order:
//   scene loads and unloads -> Start of new behaviours -> fixed steps (FixedUpdate, then routines waiting for
//   a fixed step) -> Update -> routines -> tweens, animators, skeletons, particle systems -> LateUpdate ->
//   the canvas update (UI layout) -> the immediate-mode interface passes -> routines waiting for the end of
//   the frame -> deferred destruction.
// Tests construct an Application (with a ManualClock by default) and call Step with chosen deltas; the
// client's main calls Run, which steps frames from the wall clock until Quit.
// Construction resets the engine state (scenes, time, behaviour lists); destruction shuts down: quit
// callbacks, the Quitting event, then every scene object destroyed (OnDisable, OnDestroy), then the resets of
// the run's process-wide state (EndOfRun.h).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "Clock.h"
#include "Event.h"

namespace rt {

// What a platform backend (a window, an offscreen picture) does around each frame Run steps: BeforeFrame
// before the Step (events in), AfterFrame after it (the picture out). A backend that paces frames itself
// (vsync) replaces Run's sleep. Tests that call Step drive no backend.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
    virtual bool PacesFrames() const { return false; }
};

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, WebGLPlayer };

class Application {
public:
    struct Options {
        std::unique_ptr<Clock> clock;  // null: a ManualClock
        RuntimePlatform platform = RuntimePlatform::Android;
    };

    Application();
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The running application, or null.
    static Application* Current();

    // Runs one frame of `deltaSeconds` unscaled seconds (negative or non-finite counts as 0); the clock is
    // told the frame's length (a ManualClock advances by it).
    void Step(float deltaSeconds);
    // Steps frames from the clock until Quit is called or `maxFrames` frames ran (-1: no limit), sleeping to
    // keep to the target frame rate; then shuts down. Returns the exit code (0).
    int Run(long maxFrames = -1);
    // Quit callbacks (OnApplicationQuit, then Quitting), then destroys every scene object. Once; the
    // destructor calls it when nobody did.
    void Shutdown();

    // Not owned; null (the default) runs with none. Set before Run.
    void SetBackend(FrameBackend* backend) { backend_ = backend; }
    FrameBackend* GetBackend() const { return backend_; }

    Clock& GetClock() { return *clock_; }
    // The clock as a ManualClock, or null when it is another kind.
    ManualClock* GetManualClock();

    // Asks the loop to stop after the current frame. Safe from a signal handler.
    static void Quit();
    static bool IsQuitRequested();
    // True while an application exists and has not shut down. Main thread only.
    static bool IsPlaying();
    // True on the thread that made the running application; false everywhere while none exists. Any thread.
    static bool IsMainThread();
    // True while Step runs.
    static bool IsInFrame();
    static RuntimePlatform GetPlatform();

    // Focus and pause changes from the platform: each change reaches OnApplicationFocus / OnApplicationPause
    // of the enabled behaviours, in execution order; no change, no call.
    static void SetFocus(bool hasFocus);
    static bool IsFocused();
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Frames per second Run aims at; -1 (default) means the platform default, 60 here.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Raised once while the application shuts down, after OnApplicationQuit.
    static Event<>& Quitting();

private:
    void ResetEngine();

    std::unique_ptr<Clock> clock_;
    FrameBackend* backend_ = nullptr;
    RuntimePlatform platform_;
    bool inFrame_ = false;
    bool shutDown_ = false;
    bool focused_ = true;
    bool paused_ = false;
    int targetFrameRate_ = -1;
    double lastFrameTime_ = 0;
};

}  // namespace rt
