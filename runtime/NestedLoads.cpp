/*
 * Holds the names of the loads in progress on one stack shared by the whole process, pushed by
 * Enter and popped by Leave.
 */
#include "NestedLoads.h"

#include <fmt/format.h>

#include "Log.h"

namespace rt {
namespace {

std::vector<std::string>& chain() {
    static std::vector<std::string> loads;
    return loads;
}

}  // namespace

bool NestedLoads::Enter(std::string_view where, std::string_view name) {
    auto& loads = chain();
    // Tested before the push: 64 names fit and the 65th is refused, so the entries printed here
    // exist.
    if (loads.size() >= kMaxDepth) {
        Log::Error(fmt::format("{}: references nested deeper than {} assets ({} -> {} -> ... -> {} -> {})",
                               where, kMaxDepth, loads[0], loads[1], loads.back(), name));
        return false;
    }
    loads.emplace_back(name);
    return true;
}

void NestedLoads::Leave() {
    if (!chain().empty()) chain().pop_back();
}

const std::vector<std::string>& NestedLoads::Chain() {
    return chain();
}

}  // namespace rt
