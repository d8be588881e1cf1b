// MonoSingleton<T>: a component of which the first instance wins. A root instance survives scene loads; a
// later instance marks itself a duplicate and destroys its object (at the end of the frame, so the rest of
// the subclass's Awake still runs and can test _isDuplicate). Asked for while absent, it is looked up in the
// loaded scenes, and created on a new root object when T is also ILazyInstantiatable.
#pragma once

#include <type_traits>

#include "GameObject.h"
#include "ISingleton.h"
#include "NamedMonoBehaviour.h"
#include "SceneManager.h"
#include "Transform.h"

namespace CobbalEngine::Core {

template <class T>
class MonoSingleton : public NamedMonoBehaviour, public ISingleton {
public:
    // The instance; null when there is none and T is not lazily created.
    static T* Instance() {
        if (T* current = instance_.Get()) return current;
        T* found = rt::FindObjectOfType<T>();
        if (!found) {
            if constexpr (std::is_base_of_v<ILazyInstantiatable, T>) {
                auto* go = rt::GameObject::Create(T::StaticType().name);
                found = go->template AddComponent<T>();
            } else {
                return nullptr;
            }
        }
        instance_ = found;
        if (found->GetTransform()->GetParent() == nullptr) rt::DontDestroyOnLoad(found->GetGameObject());
        return found;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            if (GetTransform()->GetParent() == nullptr) rt::DontDestroyOnLoad(GetGameObject());
        } else if (instance_.Get() != self) {
            _isDuplicate = true;
            rt::Destroy(GetGameObject());
        }
    }
    void OnApplicationQuit() override { rt::Destroy(GetGameObject()); }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

    bool _isDuplicate = false;

private:
    static inline rt::Ref<T> instance_;
};

}  // namespace CobbalEngine::Core
