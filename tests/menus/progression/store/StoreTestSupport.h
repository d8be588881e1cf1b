// Test support for the store: the shipped store table and loot registry, an asset service that serves
// them, a tutorial service with the two store gates, and a player service with a chosen arena and
// completed tutorials.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "content/assets/ResourcesAssetManager.h"
#include "gamedata/StoreData.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullTutorialManager.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace StoreTest {

// Lets store tests run on fakes whose answers come from plain public fields that a test sets
// directly: the store table, the tutorial collection and the player's state. LoadShippedStoreData
// makes a table fit for StoreAssets::data, and Gates builds a collection fit for
// StoreGates::collection. LoadShippedLoot returns no object: it fills InventoryItemLookUpTable
// through static calls, so what it loads is shared by the whole test process. RegisterTestTypes
// adds the fakes' type info to the type registry.
class StoreAssets final : public ResourcesAssetManager {
    RT_OBJECT_INLINE_JSON(StoreAssets, ResourcesAssetManager, "Tests.Store.Assets")
public:
    rt::Ref<StoreData> data;
    StoreData* GetStoreData() override { return data.Get(); }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};

// The gates are tutorials 100 (real store products) and 200 (free chest).
class StoreGates final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT_INLINE_JSON(StoreGates, NullTutorialManager, "Tests.Store.Gates")
public:
    // Null until a test assigns it, and HasTutorialBeenLoaded reports false for as long as it is.
    rt::Ref<TutorialCollection> collection;
    bool HasTutorialBeenLoaded() override { return collection.Get() != nullptr; }
    TutorialCollection* GetCurrentTutorialCollection() override { return collection.Get(); }
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};

class StorePlayer : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT_INLINE_JSON(StorePlayer, NullPlayerResourcesManager, "Tests.Store.Player")
public:
    // Ids of finished tutorials. Empty by default, so no tutorial counts as completed; with {100}
    // in it, IsTutorialCompleted(100) is true and IsTutorialCompleted(200) is still false.
    std::set<int32_t> completed;
    int32_t arena = 1;
    int32_t soft = 0, hard = 0;
    bool IsTutorialCompleted(int32_t id) override { return completed.contains(id); }
    int32_t GetCurrentArena() override { return arena; }
    int32_t GetSoftCurrency() override { return soft; }
    int32_t GetHardCurrency() override { return hard; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};

inline void RegisterTestTypes() {
    for (const rt::TypeInfo* type :
         {&StoreAssets::StaticType(), &StoreGates::StaticType(), &StorePlayer::StaticType()})
        rt::TypeRegistry::Register(*type);
}

// The shipped store table (the content the client's bundles carry).
inline StoreData* LoadShippedStoreData() {
    std::ifstream file(rt::Paths::AssetsRoot() + "/resources/Catalogue/StoreData.json");
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns parse exceptions off. A missing file leaves the text empty, which is
    // not valid JSON, so it ends in the same nullptr as a malformed one; callers must check for
    // it.
    const rt::Json json = rt::Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return nullptr;
    auto* data = rt::CreateInstance<StoreData>();
    rt::JsonReadContext reading;
    data->ReadJson(json, reading);
    return data;
}

inline bool LoadShippedLoot() {
    auto* lobby = rt::Resources::Load<LobbyData>("Singletons/LobbyData");
    if (!lobby || !lobby->m_inventoryLookUpTable) return false;
    std::vector<const rt::TextAsset*> lists;
    for (const auto& list : lobby->m_leveledLists)
        if (list) lists.push_back(list.Get());
    // The table is static, so an earlier test may have filled it already; the reset has to come
    // before LoadAll.
    InventoryItemLookUpTable::Reset();
    InventoryItemLookUpTable::LoadAll(lobby->m_inventoryLookUpTable->text(), lists,
                                      lobby->m_stackDistributors.Get());
    // Success is judged by one item that must be found afterwards, so a load that ran through
    // without producing it still returns false.
    return InventoryItemLookUpTable::Find("Chest_Store_Epic") != nullptr;
}

// The tutorials carry nothing but their ids: Gates(100, 200) puts 100 on the real store products
// and 200 on the free chest.
inline TutorialCollection* Gates(int32_t realStoreTutorial, int32_t freeChestTutorial) {
    auto* collection = rt::CreateInstance<TutorialCollection>();
    auto* real = rt::CreateInstance<Tutorial>();
    real->m_tutorialId = realStoreTutorial;
    auto* free = rt::CreateInstance<Tutorial>();
    free->m_tutorialId = freeChestTutorial;
    collection->m_lastTutorialBeforeDisplayingRealStoreProducts = real;
    collection->m_lastTutorialBeforeDisplayingFreeChest = free;
    return collection;
}

}  // namespace StoreTest
