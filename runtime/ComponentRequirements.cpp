/*
 * Keeps a process-wide table from a class's TypeInfo address to the requirements declared on it.
 * Declare filters and appends; DeclaredOn only looks up, so asking about an unknown class adds no
 * entry.
 */
#include "ComponentRequirements.h"

#include <algorithm>
#include <unordered_map>

namespace rt {
namespace {

std::unordered_map<const TypeInfo*, std::vector<ComponentRequirements::Requirement>>& Table() {
    static auto* table =
        new std::unordered_map<const TypeInfo*, std::vector<ComponentRequirements::Requirement>>();
    return *table;
}

}  // namespace

void ComponentRequirements::Declare(const TypeInfo& component, Requirement required) {
    required.erase(std::remove(required.begin(), required.end(), nullptr), required.end());
    if (required.empty()) return;
    auto& declared = Table()[&component];
    // Equality depends on order: a second {A, B} is dropped, but {B, A} is kept as another
    // requirement.
    if (std::find(declared.begin(), declared.end(), required) == declared.end())
        declared.push_back(std::move(required));
}

const std::vector<ComponentRequirements::Requirement>& ComponentRequirements::DeclaredOn(
    const TypeInfo& component) {
    static const std::vector<Requirement> none;
    auto it = Table().find(&component);
    return it == Table().end() ? none : it->second;
}

}  // namespace rt
