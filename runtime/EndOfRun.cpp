/*
 * Stores one callback per key in a process-wide sorted map and runs a snapshot of it. Entries stay
 * registered afterwards, so a second RunResets calls them again.
 */
#include "EndOfRun.h"

#include <map>
#include <utility>

namespace rt::EndOfRun {
namespace {

std::map<std::string, std::function<void()>>& Resets() {
    static auto* resets = new std::map<std::string, std::function<void()>>();
    return *resets;
}

}  // namespace

void Register(const std::string& key, std::function<void()> reset) {
    Resets()[key] = std::move(reset);
}

void RunResets() {
    // A copy: a reset may register again.
    const auto resets = Resets();
    for (const auto& [key, reset] : resets)
        if (reset) reset();
}

}  // namespace rt::EndOfRun
