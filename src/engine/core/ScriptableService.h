// ScriptableService<T, S>: the base of every service class T serving interface S. A class registers one of
// its two creation functions at load time: Load (a copy of the resource "Services/<class name>") or Create
// (a fresh instance named "<class name>(Instance)"); either registers the result under S.
#pragma once

#include <string>

#include "BaseScriptableService.h"
#include "Resources.h"
#include "ServicesManager.h"
#include "ServicesProvider.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

// Writes from's saved fields and reads them into to (both of one type).
void CopySavedFields(const rt::Object& from, rt::Object& to);

template <class T, class S>
class ScriptableService : public BaseScriptableService, public S {
public:
    using ServiceInterface = S;

    static void Load() {
        const std::string path = "Services/" + T::StaticType().name;
        Debug::Log(path);
        T* asset = rt::Resources::Load<T>(path);
        if (!asset) {
            // Nothing is registered; the caller's creation pass goes on with its next entry.
            Debug::LogError("Service resource missing or unreadable: " + path);
            return;
        }
        T* copy = rt::Instantiate(asset);
        // A class that cannot be copied (it holds subscriptions or tasks) gets a fresh instance with the
        // asset's saved fields.
        if (!copy) copy = CopyOfSavedFields(*asset);
        if (auto* manager = ServicesManager::Instance()) manager->template RegisterService<S>(copy);
    }

    static void Create() {
        T* made = rt::CreateInstance<T>();
        made->SetName(T::StaticType().name + "(Instance)");
        if (auto* manager = ServicesManager::Instance()) manager->template RegisterService<S>(made);
    }

    static T* CopyOfSavedFields(const T& asset) {
        T* made = rt::CreateInstance<T>();
        CopySavedFields(asset, *made);
        made->SetName(asset.GetName());
        return made;
    }

    // Load-time registration helpers.
    static void RegisterLoad(bool asDefault = false) {
        ServicesProvider::RegisterCreateMethod<T>(&Load);
        if (asDefault) ServicesProvider::RegisterDefaultService<S>(&Load);
    }
    static void RegisterCreate(bool asDefault = false) {
        ServicesProvider::RegisterCreateMethod<T>(&Create);
        if (asDefault) ServicesProvider::RegisterDefaultService<S>(&Create);
    }
};

}  // namespace CobbalEngine::Core
