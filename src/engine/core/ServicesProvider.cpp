/*
 * Holds two separate tables of creation functions, one for service classes and one for interface
 * defaults. The functions return nothing: they register their result with ServicesManager
 * themselves.
 */
#include "ServicesProvider.h"

#include <unordered_map>

namespace CobbalEngine::Core {
namespace {

struct Tables {
    std::unordered_map<int32_t, ServicesProvider::CreateDelegate> createDelegates;
    std::unordered_map<int32_t, ServicesProvider::CreateDelegate> defaultCreateDelegates;
};

Tables& tables() {
    // Built on first use, so registration works during static initialization, and never deleted,
    // so it outlives static destruction.
    static Tables* t = new Tables();
    return *t;
}

}  // namespace

void ServicesProvider::RegisterCreateMethod(int32_t key, CreateDelegate createDelegate) {
    // A later registration under the same key replaces the earlier one.
    tables().createDelegates[key] = std::move(createDelegate);
}

void ServicesProvider::RegisterDefaultService(int32_t key, CreateDelegate createDelegate) {
    tables().defaultCreateDelegates[key] = std::move(createDelegate);
}

void ServicesProvider::Create(int32_t key) {
    auto& t = tables().createDelegates;
    auto it = t.find(key);
    if (it == t.end()) return;
    auto create = it->second;  // a creation function may register more functions
    create();
}

bool ServicesProvider::CreateDefault(int32_t key) {
    auto& t = tables().defaultCreateDelegates;
    auto it = t.find(key);
    if (it == t.end()) return false;
    // Copied before the call for the same reason as in Create.
    auto create = it->second;
    create();
    return true;
}

bool ServicesProvider::HasCreateMethod(int32_t key) {
    return tables().createDelegates.count(key) != 0;
}

}  // namespace CobbalEngine::Core
