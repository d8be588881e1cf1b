/*
 * Supplies time from the running application's clock, or from a shared system clock while none
 * exists. Elapsed system time uses a steady clock, so wall-clock changes do not disturb it.
 */
#include "Clock.h"

#include <ctime>

#include "Application.h"

namespace rt {

Clock& Clock::Current() {
    if (Application* app = Application::Current()) return app->GetClock();
    // Its elapsed time starts at this first use.
    static SystemClock* fallback = new SystemClock();
    return *fallback;
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::minutes SystemClock::LocalUtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::chrono::minutes(0);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

ManualClock::ManualClock() : utcBase_(std::chrono::sys_days(std::chrono::year(2020) / 1 / 1)) {}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
    // With real_ at 90 and utcAt_ at 30, the result is utcBase_ plus 60 seconds.
    auto elapsed = std::chrono::duration<double>(real_ - utcAt_);
    return utcBase_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void ManualClock::Advance(double seconds) {
    // Negative and NaN amounts are ignored, so this call cannot move time backwards.
    if (seconds > 0) real_ += seconds;
}

}  // namespace rt
