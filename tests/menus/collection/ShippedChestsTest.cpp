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
#include "SystemLanguage.h"
#include "gamedata/GameConstants.h"
#include "gamedata/StoreData.h"
#include "gamedata/UIEditableDataManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ILocalizationManager.h"
#include "menus/collection/ChestRewardContainer.h"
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
        // The extra daily quests and the fog's lifting have a picture but sell no chest.
        const auto sellsNoChest = [](const CatalogProductDef& product) {
            return product.m_id == static_cast<int32_t>(LobbyPurchasableId::ExtraDailyQuests) ||
                   product.m_id == static_cast<int32_t>(LobbyPurchasableId::MapSectionFogUnlock);
        };
        for (const auto* products : {&store->_catalogProductsDef, &store->_lobbyOnlyProductsDef})
            for (const CatalogProductDef& product : *products)
                if (!product.m_iconAndInventoryKey.empty() && !product.IsCurrencyOnly() && !sellsNoChest(product))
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

// What a chest holds is shown by its kind's picture and words, in each shipped language: a resource on the
// chest-opening screen (the kind its loot item names) and each line of a featured offer. A resource named
// by the loot's icon key had neither (a white square named "ResourceCard1").
TEST_F(ShippedChestsTest, EveryKindOfRewardAChestHoldsHasAPictureAndWordsInEachLanguage) {
    ASSERT_TRUE(StoreTest::LoadShippedLoot());
    auto* assets = ServicesManager::Get<IAssetManager>();
    auto* words = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(words, nullptr);
    std::set<std::string> pictured;
    for (const auto& [id, from] : GrantableChests()) {
        const InventoryItem* loot = InventoryItemLookUpTable::Find(id);
        const RewardInfos lines = loot ? loot->GetRewardInfos(1) : std::nullopt;
        if (lines)
            for (const RewardInfo& line : *lines) pictured.insert(line.ItemIcon);
    }
    for (const auto& [id, item] : InventoryItemLookUpTable::InventoryItems())
        if (item && (id.find("RESOURCE") != std::string::npos || id.find("CURRENCY") != std::string::npos))
            pictured.insert(item->ItemIcon);
    EXPECT_GT(pictured.size(), 4u);
    for (const std::string& kind : pictured) EXPECT_NE(assets->GetIcon(kind), nullptr) << kind;
    std::set<std::string> named = pictured;
    named.insert({ChestRewardContainer::CURRENCY_LOC_KEY, ChestRewardContainer::RESOURCE_LOC_KEY});
    for (rt::SystemLanguage language : {rt::SystemLanguage::English, rt::SystemLanguage::French}) {
        words->LoadLanguage(language);
        const std::vector<std::string> list = words->GetLocalizationKeys();
        const std::set<std::string> keys(list.begin(), list.end());
        for (const std::string& kind : named)
            EXPECT_TRUE(keys.count(kind)) << "no words for " << kind << " in language " << static_cast<int>(language);
    }
    words->LoadLanguage(rt::SystemLanguage::English);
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
