// KyMonoSingleton<T>: the base of every controller of the platform-services group. Instance never answers
// none: it finds a live T in the loaded scenes or creates one on a new object named after T. A second T that
// wakes while one is cached destroys its whole object, so a duplicate group removes itself as a unit.
// Main thread only.
#pragma once

#include <string>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Object.h"
#include "Transform.h"

namespace Kyr::Mobile::Services {

template <class T>
class KyMonoSingleton : public rt::MonoBehaviour {
public:
    static T* Instance() {
        if (T* cached = s_instance.Get()) return cached;
        T* found = rt::FindObjectOfType<T>();
        if (!found) {
            auto* go = rt::GameObject::Create(ShortName());
            found = go->template AddComponent<T>();
        }
        Cache(found);
        return found;
    }
    static bool HasInstance() { return static_cast<bool>(s_instance); }

protected:
    // Each controller's own wake-up routine; run once, by the first instance only.
    virtual void OnAwake() = 0;

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (s_instance && s_instance.Get() != self) {
            rt::Destroy(GetGameObject());
            return;
        }
        // A controller found by Instance before it woke still runs its own wake-up here.
        Cache(self);
        OnAwake();
    }
    void OnApplicationQuit() override { rt::Destroy(GetGameObject()); }
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) s_instance.Reset();
    }

private:
    static std::string ShortName() {
        std::string name = T::StaticType().name;
        auto dot = name.find_last_of('.');
        return dot == std::string::npos ? name : name.substr(dot + 1);
    }
    static void Cache(T* component) {
        s_instance = component;
        if (component->GetTransform()->GetParent() == nullptr)
            rt::DontDestroyOnLoad(component->GetGameObject());
    }
    static inline rt::Ref<T> s_instance;
};

}  // namespace Kyr::Mobile::Services
