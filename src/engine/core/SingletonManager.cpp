/*
 * Runs the life cycle of data-asset singletons from one list sorted highest order first and walked
 * from the back. Awake resolves the configured classes through SingletonsProvider, whose accessors
 * call Instance(); that creates a missing singleton and hands it to RegisterSingleton, which
 * initializes it at once and starts it a frame later.
 */
#include "SingletonManager.h"

#include <algorithm>
#include <exception>

#include "SingletonsProvider.h"
#include "Time.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {
namespace {

// Holds its own reference, so a singleton destroyed before the next frame is never started.
rt::Routine StartNextFrame(rt::Ref<BaseScriptableSingleton> singleton) {
    co_yield nullptr;
    if (auto* s = singleton.Get(); s && !s->IsDestroyPending()) s->OnStart();
}

}  // namespace

// An exception from one singleton is logged and the walk goes on with the next.
template <class F>
void SingletonManager::ForEachAscending(F&& call) {
    // Live list, by index, last to first: the list may change while we walk it.
    for (int i = static_cast<int>(m_scriptableSingletons.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_scriptableSingletons.size())) continue;
        BaseScriptableSingleton* s = m_scriptableSingletons[i].Get();
        if (!s) continue;
        try {
            call(s);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void SingletonManager::Awake() {
    MonoSingleton<SingletonManager>::Awake();
    if (m_scriptableSingletons.empty()) return;
    // RegisterSingleton appends to the member list while this loop runs, so the configured list is
    // moved out first.
    auto configured = std::move(m_scriptableSingletons);
    m_scriptableSingletons.clear();
    // Only the asset's class matters. A singleton that already exists is returned by Instance()
    // without being registered again.
    for (auto& asset : configured)
        if (auto* a = asset.Get()) SingletonsProvider::ForceResolveInstance(a->GetType().hash);
}

void SingletonManager::RegisterSingleton(BaseScriptableSingleton* singleton) {
    if (!singleton) return;
    // Emptied references must go first because the sort below dereferences every entry. Going from
    // the back keeps the indexes still to be visited valid after an erase.
    for (int i = static_cast<int>(m_scriptableSingletons.size()) - 1; i >= 0; --i)
        if (!m_scriptableSingletons[i]) m_scriptableSingletons.erase(m_scriptableSingletons.begin() + i);
    m_scriptableSingletons.emplace_back(singleton);
    // Orders 0 and 5 are stored as 5, 0 and called as 0, 5; with equal orders, the latest
    // registered is called first.
    std::stable_sort(m_scriptableSingletons.begin(), m_scriptableSingletons.end(),
                     [](const auto& a, const auto& b) { return a->m_executionOrder > b->m_executionOrder; });
    singleton->OnInitialize();
    singleton->OnRegister();
    StartCoroutine(StartNextFrame(rt::Ref<BaseScriptableSingleton>(singleton)));
}

void SingletonManager::UnregisterSingleton(BaseScriptableSingleton* singleton) {
    if (!singleton) return;
    auto it = std::find_if(m_scriptableSingletons.begin(), m_scriptableSingletons.end(),
                           [&](const auto& r) { return r.Get() == singleton; });
    // Removes one entry at most. A singleton that is not listed still gets the callbacks below and
    // is destroyed.
    if (it != m_scriptableSingletons.end()) m_scriptableSingletons.erase(it);
    singleton->OnUnregister();
    singleton->OnDispose();
    rt::Destroy(singleton);
}

void SingletonManager::Update() {
    float dt = rt::Time::GetDeltaTime();
    float udt = rt::Time::GetUnscaledDeltaTime();
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnUpdate(dt, udt); });
}

void SingletonManager::LateUpdate() {
    float dt = rt::Time::GetDeltaTime();
    float udt = rt::Time::GetUnscaledDeltaTime();
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnLateUpdate(dt, udt); });
}

void SingletonManager::FixedUpdate() {
    float dt = rt::Time::GetFixedDeltaTime();
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnFixedUpdate(dt); });
}

void SingletonManager::OnApplicationFocus(bool hasFocus) {
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnApplicationFocus(hasFocus); });
}

void SingletonManager::OnApplicationPause(bool paused) {
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnApplicationPause(paused); });
}

// Singletons are told before the base class handles the quit.
void SingletonManager::OnApplicationQuit() {
    ForEachAscending([&](BaseScriptableSingleton* s) { s->OnApplicationQuit(); });
    MonoSingleton<SingletonManager>::OnApplicationQuit();
}

}  // namespace CobbalEngine::Core
