// KyMonoSingleton<T>: the base of the connection and platform-services controllers, a scene singleton
// (MonoSingleton) that is created on demand. Instance never answers none: it finds a live T in the loaded
// scenes or creates one on a new root object named after T's short name. The first instance wins and a root
// one survives scene loads; a later copy destroys its whole object and never runs its wake-up (OnAwake), so
// a duplicate group removes itself as a unit. Main thread only.
#pragma once

#include <string>

#include "GameObject.h"
#include "engine/core/ISingleton.h"
#include "engine/core/MonoSingleton.h"

namespace Kyr::Mobile::Services {

template <class T>
class KyMonoSingleton : public CobbalEngine::Core::MonoSingleton<T>,
                        public CobbalEngine::Core::ILazyInstantiatable {
    using Base = CobbalEngine::Core::MonoSingleton<T>;

public:
    static T* Instance() {
        if (!Base::HasInstance() && !rt::FindObjectOfType<T>())
            rt::GameObject::Create(ShortName())->template AddComponent<T>();
        return Base::Instance();
    }

protected:
    // The controller's own wake-up; run once, by the first instance only.
    virtual void OnAwake() {}

    // A subclass that overrides Awake calls this first and stops when _isDuplicate is set.
    void Awake() override {
        Base::Awake();
        if (this->_isDuplicate) return;
        OnAwake();
    }

private:
    static std::string ShortName() {
        std::string name = T::StaticType().name;
        auto dot = name.find_last_of('.');
        return dot == std::string::npos ? name : name.substr(dot + 1);
    }
};

}  // namespace Kyr::Mobile::Services
