/*
 * Registers the asset types that content bundles work with, then their creation or
 * instance-resolving methods, and last the bundle loaders that build cards and heroes from JSON.
 */
#include "bundles/ContentBundlesRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "bundles/AssetBundle.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/Hero.h"
#include "content/assets/LevelArtSprites.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "bundles/DeviceHardwareAnalyser.h"
#include "lobby/resources/LobbyData.h"

namespace CobbalEngine::AssetBundles {

void RegisterContentBundleTypes() {
    // A concurrent caller waits until the first run has ended, so the registration is complete on
    // return; a run that throws leaves the flag unset and the next call starts over.
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type :
             {&AssetBundleManager::StaticType(), &BundlesAssetManager::StaticType(), &LobbyData::StaticType(),
              &LevelArtSprites::StaticType(), &DeviceHardwareAnalyser::StaticType()})
            rt::TypeRegistry::Register(*type);
        AssetBundleManager::RegisterCreateMethod();
        BundlesAssetManager::RegisterCreateMethod();
        LobbyData::RegisterResolveInstance();
        DeviceHardwareAnalyser::RegisterResolveInstanceMethod();
        // Cards and heroes in bundles read the way the card model reads them from the resources.
        using ProjectVantor::CardModel::CardModelAssets;
        for (const rt::TypeInfo* type :
             {&ProjectVantor::CardModel::Card::StaticType(), &ProjectVantor::CardModel::Hero::StaticType()}) {
            // The pointer is captured by copy because the loader runs after the loop variable is
            // gone.
            rt::AssetBundle::RegisterLoader(
                *type,
                [type](std::string_view name, const rt::Json& document) -> rt::Object* {
                    std::unique_ptr<rt::Object> asset = CardModelAssets::Read(document, *type, name, name);
                    // Ownership moves to the object table and the caller gets a plain pointer,
                    // null when no asset could be read.
                    return asset ? rt::ObjectTable::Adopt(std::move(asset)) : nullptr;
                })
                .Release();
        }
    });
}

}  // namespace CobbalEngine::AssetBundles
