/*
 * Keeps one entry per interface hash in _services and a sorted list of the same services for the
 * frame callbacks. A lookup that finds no entry runs the default creator, which normally comes
 * back through RegisterService; failing that, a null service is registered. RegisterService clears
 * out the old service, stores and lists the new one, then initializes it at once and starts it a
 * frame later. Awake turns the configured assets into live services through ServicesProvider.
 */
#include "ServicesManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Time.h"
#include "TypeInfo.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {
namespace {

// The reference is taken by value so that the suspended coroutine holds its own copy, which reads
// as null once the service is gone.
rt::Routine StartNextFrame(rt::Ref<BaseScriptableService> service) {
    co_yield nullptr;
    // A service replaced before its first frame is gone: it never starts.
    if (auto* s = service.Get(); s && !s->IsDestroyPending()) s->OnStart();
}

// Sorts highest order first, counting empty references as 0. Orders 0, 5, -3 become 5, 0, -3, and
// ForEachAscending walks that from the back: -3, 0, 5. The sort is stable, so among equal orders
// the service registered last is called first.
void SortByOrder(std::vector<rt::Ref<BaseScriptableService>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        int oa = a ? a->m_executionOrder : 0;
        int ob = b ? b->m_executionOrder : 0;
        return oa > ob;
    });
}

}  // namespace

// Removes every occurrence of the core prefix, then one leading character: "IStore" gives
// "NullStore", and an empty name gives "Null".
std::string ServicesManager::NullServiceName(std::string_view interfaceFullName) {
    std::string name(interfaceFullName);
    constexpr std::string_view core = "CobbalEngine.Core.";
    for (auto pos = name.find(core); pos != std::string::npos; pos = name.find(core))
        name.erase(pos, core.size());
    if (!name.empty()) name.erase(0, 1);
    return "Null" + name;
}

BaseScriptableService* ServicesManager::CreateNullService(std::string_view interfaceFullName) {
    const std::string name = NullServiceName(interfaceFullName);
    // The core namespace is tried first, then the bare name, so a null service may be declared in
    // either place.
    const rt::TypeInfo* type = rt::TypeRegistry::Find("CobbalEngine.Core." + name);
    if (!type) type = rt::TypeRegistry::Find(name);
    // The IsA test is what makes the static_cast below valid; a type that cannot be created or is
    // no service yields null.
    if (!type || !type->create || !type->IsA(BaseScriptableService::StaticType())) return nullptr;
    auto* made = static_cast<BaseScriptableService*>(
        rt::ObjectTable::Adopt(std::unique_ptr<rt::Object>(type->create())));
    made->SetName(name);
    made->OnEnable();
    return made;
}

BaseScriptableService* ServicesManager::Lookup(int32_t key, std::string_view interfaceFullName) {
    if (!_services.count(key)) {
        // A true result only says that a creator ran. Load registers nothing when its resource is
        // missing, so the entry is searched for again below and may still be absent.
        if (!ServicesProvider::CreateDefault(key))
            RegisterService(key, interfaceFullName, CreateNullService(interfaceFullName));
    }
    auto it = _services.find(key);
    if (it == _services.end()) return nullptr;
    // A service destroyed behind the container's back gives way to the null service.
    if (!it->second.service) RegisterService(key, interfaceFullName, CreateNullService(interfaceFullName));
    return it->second.service.Get();
}

void ServicesManager::RegisterService(int32_t key, std::string_view interfaceFullName,
                                      BaseScriptableService* service) {
    auto it = _services.find(key);
    // The service already registered for the interface stays as it is: unregistering it first would
    // destroy the very service being registered.
    if (it != _services.end() && service && it->second.service.Get() == service) return;
    // UnregisterService has already put a null service in the entry. A real service takes its
    // place, and the unused null one is destroyed without OnDispose because it was never
    // initialized. When service is null, the null one stays and is registered below.
    if (it != _services.end()) {
        UnregisterService(key);
        if (service) {
            if (auto* fresh = it->second.service.Get()) rt::DestroyImmediate(fresh);
            it->second.service = service;
        }
    } else {
        it = _services
                 .emplace(key, Entry{std::string(interfaceFullName), rt::Ref<BaseScriptableService>(service)})
                 .first;
        // The entry must exist before this call, which finds no old service to dispose and just
        // fills in the null one.
        if (!service) UnregisterService(key);
    }
    BaseScriptableService* registered = it->second.service.Get();
    // No null service class exists for the interface. The entry stays empty, so the next Lookup
    // tries again.
    if (!registered) return;

    m_scriptableServices.emplace_back(registered);
    SortByOrder(m_scriptableServices);
    // The entry and the list are already updated, so a lookup of this interface from within these
    // callbacks finds the new service.
    registered->OnInitialize();
    registered->OnRegister();
    StartCoroutine(StartNextFrame(rt::Ref<BaseScriptableService>(registered)));
}

bool ServicesManager::UnregisterService(int32_t key) {
    auto it = _services.find(key);
    if (it == _services.end()) {
        Debug::LogError(fmt::format(
            "[ServicesManager] UnregisterService: no service registered for interface hash {}", key));
        return false;
    }
    BaseScriptableService* old = it->second.service.Get();
    auto pos = std::find_if(m_scriptableServices.begin(), m_scriptableServices.end(),
                            [&](const auto& r) { return r.Get() == old; });
    // The check on old matters: with a null old, the search above would match any emptied
    // reference in the list.
    if (old && pos != m_scriptableServices.end()) m_scriptableServices.erase(pos);
    if (old) {
        old->OnUnregister();
        old->OnDispose();
        rt::Destroy(old);
    }
    // Only stores the replacement; RegisterService is what lists and initializes a service.
    it->second.service = CreateNullService(it->second.interfaceName);
    return true;
}

void ServicesManager::Awake() {
    MonoSingleton<ServicesManager>::Awake();
    if (_isDuplicate || m_scriptableServices.empty()) return;
    // Creation functions append to m_scriptableServices through RegisterService, so the configured
    // assets are moved out before the loop.
    auto configured = std::move(m_scriptableServices);
    m_scriptableServices.clear();
    _services.clear();
    SortByOrder(configured);
    // One missing or failing service must not keep the rest of the list from being created.
    for (auto& asset : configured) {
        if (auto* a = asset.Get()) {
            try {
                // Only the class hash is used; the creation function makes the instance that gets
                // registered. A class without one is skipped.
                ServicesProvider::Create(a->GetType().hash);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
    }
}

// Walks the live list by index from the back. The size is checked again at each step because a
// callback may unregister services, and an exception is logged so that the remaining services
// still get their call.
template <class F>
void ServicesManager::ForEachAscending(F&& call) {
    for (int i = static_cast<int>(m_scriptableServices.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_scriptableServices.size())) continue;
        BaseScriptableService* s = m_scriptableServices[i].Get();
        if (!s) continue;
        try {
            call(s);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Task managers step after all services, so tasks see the state the services left in this frame.
void ServicesManager::Update() {
    float dt = rt::Time::GetDeltaTime();
    float udt = rt::Time::GetUnscaledDeltaTime();
    ForEachAscending([&](BaseScriptableService* s) { s->OnUpdate(dt, udt); });
    m_mainTasksManager.OnUpdate(dt, udt);
    m_bundlesInitialLoadingTasksManager.OnUpdate(dt, udt);
}

void ServicesManager::LateUpdate() {
    float dt = rt::Time::GetDeltaTime();
    float udt = rt::Time::GetUnscaledDeltaTime();
    ForEachAscending([&](BaseScriptableService* s) { s->OnLateUpdate(dt, udt); });
}

void ServicesManager::FixedUpdate() {
    float dt = rt::Time::GetFixedDeltaTime();
    ForEachAscending([&](BaseScriptableService* s) { s->OnFixedUpdate(dt); });
}

void ServicesManager::OnApplicationFocus(bool hasFocus) {
    ForEachAscending([&](BaseScriptableService* s) { s->OnApplicationFocus(hasFocus); });
}

void ServicesManager::OnApplicationPause(bool paused) {
    ForEachAscending([&](BaseScriptableService* s) { s->OnApplicationPause(paused); });
}

// Services are told before the base class does its own quit handling.
void ServicesManager::OnApplicationQuit() {
    ForEachAscending([&](BaseScriptableService* s) { s->OnApplicationQuit(); });
    MonoSingleton<ServicesManager>::OnApplicationQuit();
}

}  // namespace CobbalEngine::Core
