/*
 * Maps class hashes to accessors in a table built on first use and never deleted, so registration
 * during static initialization works.
 */
#include "SingletonsProvider.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace CobbalEngine::Core {
namespace {

std::unordered_map<int32_t, SingletonsProvider::Accessor>& accessors() {
    static auto* table = new std::unordered_map<int32_t, SingletonsProvider::Accessor>();
    return *table;
}

}  // namespace

void SingletonsProvider::RegisterSingleton(int32_t key, Accessor instanceAccessor) {
    // emplace leaves an existing entry untouched, so the first accessor stays in force when this
    // throws.
    if (!accessors().emplace(key, std::move(instanceAccessor)).second)
        throw std::invalid_argument("SingletonsProvider: an accessor is already registered for type hash " +
                                    std::to_string(key));
}

bool SingletonsProvider::IsRegistered(int32_t key) {
    return accessors().count(key) != 0;
}

void SingletonsProvider::ForceResolveInstance(int32_t key) {
    auto it = accessors().find(key);
    if (it == accessors().end()) return;
    // Calls a copy, so the accessor may itself register others without disturbing the running one.
    auto accessor = it->second;
    accessor();
}

}  // namespace CobbalEngine::Core
