// Clock: where the engine reads real time. The application owns one; tests use ManualClock, which moves only
// when told (each frame the frame driver advances it by the frame's delta), so nothing in a test depends on
// the wall clock. SystemClock reads the machine's clocks.
#pragma once

#include <chrono>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made, never decreasing.
    virtual double RealtimeSinceStartup() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Local time minus UTC, at this moment.
    virtual std::chrono::minutes LocalUtcOffset() const = 0;
    // The frame driver ran a frame of this many seconds; only manual clocks move on it.
    virtual void OnFrame(double seconds) {}

    // The running application's clock, or a process-wide system clock when no application runs.
    static Clock& Current();
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealtimeSinceStartup() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes LocalUtcOffset() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
public:
    // Starts at real time 0 and at 2020-01-01T00:00:00Z, offset 0.
    ManualClock();
    double RealtimeSinceStartup() const override { return real_; }
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes LocalUtcOffset() const override { return offset_; }
    void OnFrame(double seconds) override { Advance(seconds); }

    // Moves real time and UTC forward together; negative amounts are ignored.
    void Advance(double seconds);
    void SetUtcNow(std::chrono::system_clock::time_point now) { utcBase_ = now, utcAt_ = real_; }
    void SetLocalUtcOffset(std::chrono::minutes offset) { offset_ = offset; }

private:
    double real_ = 0;
    std::chrono::system_clock::time_point utcBase_;
    double utcAt_ = 0;
    std::chrono::minutes offset_{0};
};

}  // namespace rt
