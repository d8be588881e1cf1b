// ServicesManager: the persistent scene component that owns the registered services, finds them by
// interface and calls them each frame, lowest execution order first, then steps the "main" and "bundles"
// task managers. An interface asked for while nothing serves it gets its default service, else its "Null"
// service, else nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BaseScriptableService.h"
#include "MonoSingleton.h"
#include "ServicesProvider.h"
#include "engine/tasks/TasksManager.h"

namespace CobbalEngine::Core {

class ServicesManager : public MonoSingleton<ServicesManager>, public ILazyInstantiatable {
    RT_OBJECT(ServicesManager, MonoSingleton<ServicesManager>, "CobbalEngine.Core.ServicesManager")
public:
    // In a scene document: the configured service assets (only their classes matter). At run time: the
    // registered services, highest execution order first.
    std::vector<rt::Ref<BaseScriptableService>> m_scriptableServices;
    // Stepped each frame after the services: "main" (scenes, resources, downloads, later bundles) and
    // "bundles" (the bundles of the initial content load).
    Tasks::TasksManager m_mainTasksManager{"main"};
    Tasks::TasksManager m_bundlesInitialLoadingTasksManager{"bundles"};

    // The service every subsystem reaches: Instance()->GetService<T>(). Null only for an interface with no
    // default creator and no null service.
    template <class T>
    static T* Get() {
        ServicesManager* manager = Instance();
        return manager ? manager->GetService<T>() : nullptr;
    }

    template <class T>
    T* GetService() {
        BaseScriptableService* s = Lookup(T::InterfaceHash(), T::InterfaceFullName());
        return s ? dynamic_cast<T*>(s) : nullptr;
    }

    // Registers service under S (null installs S's null service), replacing and disposing any current one.
    template <class S>
    void RegisterService(BaseScriptableService* service) {
        RegisterService(S::InterfaceHash(), S::InterfaceFullName(), service);
    }
    void RegisterService(int32_t interfaceHash, std::string_view interfaceFullName,
                         BaseScriptableService* service);

    // Disposes and destroys the service of S and puts a fresh null service in its place. An interface never
    // looked up or registered is an error line and changes nothing (false).
    template <class S>
    bool UnregisterService() {
        return UnregisterService(S::InterfaceHash());
    }
    bool UnregisterService(int32_t interfaceHash);

    // The null-service class name of an interface: "Null" + the name without "CobbalEngine.Core." and its
    // first character ("CobbalEngine.Core.IContextManager" -> "NullContextManager").
    static std::string NullServiceName(std::string_view interfaceFullName);

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("m_scriptableServices", m_scriptableServices);
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Entry {
        std::string interfaceName;
        rt::Ref<BaseScriptableService> service;
    };
    BaseScriptableService* Lookup(int32_t interfaceHash, std::string_view interfaceFullName);
    static BaseScriptableService* CreateNullService(std::string_view interfaceFullName);
    template <class F>
    void ForEachAscending(F&& call);

    std::unordered_map<int32_t, Entry> _services;
};

}  // namespace CobbalEngine::Core
