// Time: the frame clock every component reads. The frame driver (Application::Step) sets it; between frames
// it holds the last frame's values. Scaled values stop while the time scale is 0; unscaled and real time do
// not.
#pragma once

#include <cstdint>

namespace rt {

class Time {
public:
    // Scaled seconds of this frame (during a fixed step: the fixed step).
    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    // A smoothed scaled delta for displays of frame rate.
    static float GetSmoothDeltaTime();
    // Scaled game time since start; advances by the delta at the start of each frame.
    static float GetTime();
    static float GetUnscaledTime();
    // Real seconds since start-up, from the application's clock (moves during a frame, too).
    static double GetRealtimeSinceStartup();

    static float GetTimeScale();
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);

    static float GetFixedDeltaTime();
    // Values below 0.0001 s are raised to it.
    static void SetFixedDeltaTime(float seconds);
    // Scaled time of the current (or last) fixed step.
    static float GetFixedTime();
    // A frame's scaled delta never exceeds this (default 1/3 s), so a hitch cannot flood the fixed steps.
    static float GetMaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Frames begun since start; the first frame is 1.
    static int GetFrameCount();
    // True while the fixed steps of a frame run.
    static bool InFixedTimeStep();

private:
    friend class Application;
    static void Reset();
    // Starts a frame of `unscaled` seconds; returns how many fixed steps it holds.
    static int BeginFrame(float unscaled);
    static void BeginFixedStep();
    static void EndFixedSteps();
};

}  // namespace rt
