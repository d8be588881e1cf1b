// Every chest the shipped store and rewards can grant opens with the shipped content: the chest-opening
// screen finds its look (skin, burst, icon) through the booted asset service, the delivered UI bundle carries
// that icon too, and the shipped loot tables hold what the chest gives.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "../ShippedMenusFixture.h"
#include "../progression/store/StoreTestSupport.h"
#include "LogCapture.h"
#include "Paths.h"
#include "gamedata/GameConstants.h"
#include "gamedata/StoreData.h"
#include "gamedata/UIEditableDataManager.h"
#include "engine/core/IAssetManager.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItem.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using CobbalEngine::Core::IAssetManager;

// The asset names of the delivered bundle that holds the UI data.
std::set<std::string> DeliveredUiBundle() {
    std::ifstream in(std::filesystem::path(rt::Paths::AssetsRoot()) / "delivery" / "bundles.json");
    rt::Json description = rt::Json::parse(in, nullptr, false);
    std::set<std::string> names;
    if (!description.is_object() || !description["bundles"].is_array()) return names;
    for (auto& bundle : description["bundles"])
        if (bundle.value("id", "") == "ui_data" && bundle["assets"].is_object())
            for (const auto& asset : bundle["assets"].items()) names.insert(asset.key());
    return names;
}

class ShippedChestsTest : public ShippedMenusTest {
protected:
    // Each chest id with where it comes from.
    std::map<std::string, std::string> GrantableChests() {
        std::map<std::string, std::string> chests;
        StoreData* store = ServicesManager::Get<IAssetManager>()->GetStoreData();
        EXPECT_NE(store, nullptr);
        for (const auto* products : {&store->_catalogProductsDef, &store->_lobbyOnlyProductsDef})
            for (const CatalogProductDef& product : *products)
                if (!product.m_iconAndInventoryKey.empty() && !product.IsCurrencyOnly())
                    chests.emplace(product.m_iconAndInventoryKey,
                                   "store product " + std::to_string(product.m_id));
        chests.emplace(GameConstants::CHEST_FREE, "the free chest");
        chests.emplace(GameConstants::CHEST_PARTICIPANT_ID, "the participant chest");
        chests.emplace(GameConstants::CHEST_TUTORIAL, "the tutorial's chest");
        RewardsManager& rewards = FakeMobileLobby::Instance().GetRewardsManager();
        // The offline PvP wins' cycle wraps long before 64 chests.
        for (int32_t won = 0; won < 64; ++won)
            chests.emplace(rewards.GetPvPChestId(won), "the offline PvP cycle, chest " + std::to_string(won));
        for (const std::string& id : rewards.ChestList()) chests.emplace(id, "the offline chest list");
        auto* lobby = rt::Resources::Load<LobbyData>("Singletons/LobbyData");
        EXPECT_NE(lobby, nullptr);
        if (lobby)
            for (const std::string& id : lobby->ChestList) chests.emplace(id, "the lobby's chest list");
        chests.erase("");
        return chests;
    }
};

TEST_F(ShippedChestsTest, EveryChestTheStoreAndTheRewardsCanGrantOpensWithShippedData) {
    ASSERT_TRUE(StoreTest::LoadShippedLoot());
    auto* assets = ServicesManager::Get<IAssetManager>();
    ASSERT_NE(assets, nullptr);
    const std::set<std::string> delivered = DeliveredUiBundle();
    ASSERT_TRUE(delivered.count("ui_data")) << "no delivered bundle holds the UI data";
    for (const auto& [id, from] : GrantableChests()) {
        SCOPED_TRACE(id + " (" + from + ")");
        rt::LogCapture log;
        // Never null: a chest without a look gets an empty one.
        const UIEditableDataManagerChestOpeningData* look = assets->GetChestOpeningData(id);
        EXPECT_EQ(look->m_key, id) << "the opening screen has no look for the chest";
        EXPECT_FALSE(look->m_skin.empty());
        rt::Sprite* icon = assets->GetIcon(id);
        EXPECT_NE(icon, nullptr);
        EXPECT_EQ(icon, look->m_chestIcon.Get());
        const std::string iconName = icon ? icon->GetName() : std::string();
        EXPECT_TRUE(delivered.count(iconName)) << "the delivered UI bundle lacks the icon " << iconName;
        EXPECT_FALSE(log.HasFragment("Could not find"));

        const InventoryItem* loot = InventoryItemLookUpTable::Find(id);
        EXPECT_NE(loot, nullptr) << "no loot table opens the chest";
        const RewardInfos contents = loot ? loot->GetAllRewardInfosWithOdds(1) : std::nullopt;
        EXPECT_TRUE(contents && !contents->empty()) << "the chest gives nothing";
    }
    InventoryItemLookUpTable::Reset();
}

// A featured offer's tile shows one line per reward line of its loot: each kind of reward once, so that the
// player reads what the offer holds (an offer holding three lines of epic cards read as one thing thrice).
TEST_F(ShippedChestsTest, EveryFeaturedOfferNamesEachKindOfItsRewardsOnce) {
    ASSERT_TRUE(StoreTest::LoadShippedLoot());
    StoreData* store = ServicesManager::Get<IAssetManager>()->GetStoreData();
    ASSERT_NE(store, nullptr);
    int offers = 0;
    for (const CatalogProductDef& product : store->_catalogProductsDef) {
        if (product.m_catalogCategory != CatalogCategory::SpecialOffers) continue;
        SCOPED_TRACE(product.m_id);
        ++offers;
        const InventoryItem* loot = InventoryItemLookUpTable::Find(product.m_iconAndInventoryKey);
        ASSERT_NE(loot, nullptr);
        const RewardInfos lines = loot->GetRewardInfos(1);
        ASSERT_TRUE(lines && !lines->empty());
        std::set<std::string> kinds;
        for (const RewardInfo& line : *lines) EXPECT_TRUE(kinds.insert(line.ItemIcon).second) << line.ItemIcon;
    }
    EXPECT_GT(offers, 0);
    InventoryItemLookUpTable::Reset();
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
