// SingletonManager: the persistent scene component that holds the data-asset singletons and gives them the
// per-frame callbacks, lowest execution order first. A manager placed in a scene is normally a duplicate of
// the persistent one: it destroys itself, but its configured list still brings the listed singletons into
// existence (in the persistent manager).
#pragma once

#include <vector>

#include "BaseScriptableSingleton.h"
#include "MonoSingleton.h"

namespace CobbalEngine::Core {

class SingletonManager : public MonoSingleton<SingletonManager>, public ILazyInstantiatable {
    RT_OBJECT(SingletonManager, MonoSingleton<SingletonManager>, "CobbalEngine.Core.SingletonManager")
public:
    // In a scene document: the configured singleton assets. At run time: the registered singletons,
    // highest execution order first.
    std::vector<rt::Ref<BaseScriptableSingleton>> m_scriptableSingletons;

    // Calls OnInitialize and OnRegister now and OnStart one frame later. Registered twice, it is held twice.
    void RegisterSingleton(BaseScriptableSingleton* singleton);
    // Removes it, then OnUnregister, OnDispose, and destroys it.
    void UnregisterSingleton(BaseScriptableSingleton* singleton);

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("m_scriptableSingletons", m_scriptableSingletons);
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
    template <class F>
    void ForEachAscending(F&& call);
};

}  // namespace CobbalEngine::Core
