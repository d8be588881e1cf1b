// ScriptableSingleton<T>: a data-asset singleton held by the SingletonManager. Created on first use as a
// copy of the resource "Singletons/<class name>" when it exists, else as a fresh instance.
#pragma once

#include <string>

#include "BaseScriptableSingleton.h"
#include "Resources.h"
#include "SingletonManager.h"
#include "SingletonsProvider.h"

namespace CobbalEngine::Core {

template <class T>
class ScriptableSingleton : public BaseScriptableSingleton {
public:
    static T* Instance() {
        if (T* current = instance_.Get()) return current;
        const std::string path = "Singletons/" + T::StaticType().name;
        T* made = nullptr;
        if (rt::Resources::Exists(path)) made = rt::Instantiate(rt::Resources::Load<T>(path));
        if (!made) made = rt::CreateInstance<T>();
        instance_ = made;
        if (auto* manager = SingletonManager::Instance()) manager->RegisterSingleton(made);
        return made;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    // Registers with SingletonsProvider an accessor that returns Instance().
    static void RegisterResolveInstance() {
        SingletonsProvider::RegisterSingleton<T>([]() -> ISingleton* { return Instance(); });
    }

    // A singleton asset registered by other means becomes the instance.
    void OnInitialize() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }

private:
    static inline rt::Ref<T> instance_;
};

// Singleton<T>: a plain object created with T's parameterless constructor on first use, never released.
template <class T>
class Singleton : public ISingleton {
public:
    static T* Instance() {
        static T* instance = new T();
        return instance;
    }
};

}  // namespace CobbalEngine::Core
