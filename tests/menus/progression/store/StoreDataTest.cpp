/*
 * Checks the lookups of StoreData, whose tables turn lists of definitions into shared product
 * objects, and then the defaults of two plain data types. The fixture fills the lists by hand and
 * leaves the tables unbuilt, so the first lookup of a test, or its call to Initialize, builds
 * them. Results are judged from two sides: the object handed back and the lines that LogCapture
 * collected, since a miss has to be logged as well as reported by the return value.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "gamedata/GameVariables.h"
#include "gamedata/StoreData.h"
#include "menus/progression/store/StoreRegistration.h"

namespace {

// The icon key is derived from the id, "item3" for id 3, so a test can tell from the object it
// gets back which list entry it was built from.
CatalogProductDef Product(int32_t id, CatalogCategory category = CatalogCategory::Chests, bool fake = false) {
    CatalogProductDef def;
    def.m_id = id;
    def.m_catalogCategory = category;
    def.m_fakePurchase = fake;
    def.m_iconAndInventoryKey = "item" + std::to_string(id);
    return def;
}

// The text lives in one static string, so the returned pointer is good only until the next call
// overwrites it. Compare it at once and don't keep two results.
const char* OrbitMiss(int id) {
    static std::string line;
    line = "[StoreData.TryGetOrbitProduct] Couldn't find product info for productId " + std::to_string(id) +
           " received from Orbit. Is it missing from the catalogProductsDef list?";
    return line.c_str();
}

class StoreDataTest : public testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before every test of the fixture, so registration has to bear being repeated
        // within one process.
        RegisterMenusStoreTypes();  // the products the tables build
        // Only ids 2 and 4 are fake purchases, which is why the fake list is expected to hold
        // exactly those two, in list order.
        store._catalogProductsDef = {Product(1), Product(2, CatalogCategory::HardCurrency, true), Product(3),
                                     Product(4, CatalogCategory::SoftCurrency, true)};
        store._lobbyOnlyProductsDef = {Product(200001), Product(200004)};
        CurrencyDef gems;
        gems.m_id = 9;
        gems.m_iconKey = "gems";
        store._currenciesDef = {gems};
    }
    StoreData store;
};

TEST_F(StoreDataTest, LookupsBuildOnFirstUseAndFindEachKind) {
    // The capture starts before the first lookup, so the empty log at the end covers the building
    // of the tables too.
    rt::LogCapture log;
    std::shared_ptr<StorePurchasable> product;
    ASSERT_TRUE(store.TryGetOrbitProduct(3, product));
    EXPECT_EQ(product->m_additionalData.m_iconAndInventoryKey, "item3");
    std::shared_ptr<LobbyPurchasable> lobby;
    ASSERT_TRUE(store.TryGetLobbyOnlyProduct(200001, lobby));
    EXPECT_EQ(lobby->m_data.m_id, 200001);
    CurrencyDef currency;
    ASSERT_TRUE(store.TryGetCurrencyDef(9, currency));
    EXPECT_EQ(currency.m_iconKey, "gems");
    ASSERT_EQ(store.GetFakePurchaseProductsDef().size(), 2u);
    EXPECT_EQ(store.GetFakePurchaseProductsDef()[0].m_id, 2);
    EXPECT_EQ(store.GetFakePurchaseProductsDef()[1].m_id, 4);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreDataTest, ALobbyProductIsFoundAfterOnePlatformWarning) {
    rt::LogCapture log;
    std::shared_ptr<IPurchasable> purchasable;
    // The Orbit table is asked first and logs its miss, then the lobby table answers. The one
    // warning is therefore expected even though the call succeeds.
    ASSERT_TRUE(store.TryGetProduct(200001, purchasable));
    auto* lobby = dynamic_cast<LobbyPurchasable*>(purchasable.get());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->m_data.m_id, 200001);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, rt::LogType::Warning);
    EXPECT_EQ(log.Lines()[0].text, OrbitMiss(200001));
}

TEST_F(StoreDataTest, AnIdThatIsNoLobbyProductIdIsNotAskedOfTheLobbyList) {
    rt::LogCapture log;
    std::shared_ptr<IPurchasable> purchasable;
    // Had the lobby list been asked, the product would have been found. The false result and the
    // single Orbit line show that the id itself decides whether the second lookup happens.
    EXPECT_FALSE(store.TryGetProduct(200004, purchasable));  // listed, but not a lobby product id
    EXPECT_EQ(purchasable, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, OrbitMiss(200004));

    ASSERT_TRUE(store.TryGetProduct(1, purchasable));
    EXPECT_NE(dynamic_cast<StorePurchasable*>(purchasable.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(StoreDataTest, MissesLogAndGiveEmptyValues) {
    rt::LogCapture log;
    // Starts as a real object, so the null check below proves that a miss clears the output
    // instead of leaving the old value.
    std::shared_ptr<LobbyPurchasable> lobby = std::make_shared<LobbyPurchasable>();
    EXPECT_FALSE(store.TryGetLobbyOnlyProduct(200003, lobby));
    EXPECT_EQ(lobby, nullptr);
    EXPECT_TRUE(
        log.Has("[StoreData.TryGetLobbyOnlyProduct] Couldn't find product info for productId 200003 "
                "received from Lobby. Is it missing from the lobbyOnlyProductsDef list?"));
    CurrencyDef currency;
    currency.m_iconKey = "stale";
    EXPECT_FALSE(store.TryGetCurrencyDef(8, currency));
    EXPECT_TRUE(currency.m_iconKey.empty());
    EXPECT_EQ(currency.m_id, 0);
    EXPECT_EQ(log.Count("[StoreData.TryGetCurrencyDef] Couldn't find currencyId 8. Is it missing from the "
                        "currenciesDef list?"),
              1);
    // Two lookups missed, yet just one of them counts as an error.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
}

TEST_F(StoreDataTest, InitializeReplacesTheSharedObjects) {
    std::shared_ptr<StorePurchasable> before, after;
    ASSERT_TRUE(store.TryGetOrbitProduct(1, before));
    store.Initialize();
    ASSERT_TRUE(store.TryGetOrbitProduct(1, after));
    // Both pointers are still held here, so the old object can't have been freed and its address
    // reused. Different addresses therefore mean different objects.
    EXPECT_NE(before, after);
    std::shared_ptr<StorePurchasable> again;
    store.TryGetOrbitProduct(1, again);
    EXPECT_EQ(after, again);
    // A copy of the asset builds its own objects.
    StoreData copy(store);
    std::shared_ptr<StorePurchasable> copied;
    ASSERT_TRUE(copy.TryGetOrbitProduct(1, copied));
    // The copy was taken after the tables of the source were built, so copying must not carry the
    // built objects along.
    EXPECT_NE(copied, after);
}

TEST_F(StoreDataTest, ADuplicateIdKeepsTheFirstEntry) {
    // The fixture already lists id 3, so the ids become 1, 2, 3, 4, 3. The changed icon key shows
    // which of the two entries survived.
    auto second = Product(3);
    second.m_iconAndInventoryKey = "second";
    store._catalogProductsDef.push_back(second);
    rt::LogCapture log;
    store.Initialize();
    EXPECT_EQ(
        log.Count("[StoreData.Initialize] The id 3 is listed twice in catalogProductsDef; the later entry "
                  "is ignored"),
        1);
    std::shared_ptr<StorePurchasable> product;
    ASSERT_TRUE(store.TryGetOrbitProduct(3, product));
    EXPECT_EQ(product->m_additionalData.m_iconAndInventoryKey, "item3");
}

// Runs through the category values as numbers: 4 is soft currency, 5 is hard currency, and
// currency-only is true for exactly these two. The streamed number names the category that failed.
TEST(CatalogProductDef, CurrencyOnlyCategories) {
    for (int c = 0; c <= 6; ++c) {
        CatalogProductDef def;
        def.m_catalogCategory = static_cast<CatalogCategory>(c);
        EXPECT_EQ(def.IsCurrencyOnly(), c == 4 || c == 5) << c;
        EXPECT_EQ(def.IsHardCurrencyOnly(), c == 5) << c;
        EXPECT_EQ(def.IsSoftCurrencyOnly(), c == 4) << c;
    }
}

TEST(GameVariables, NewAssetDefaults) {
    GameVariables v;
    EXPECT_FLOAT_EQ(v.m_manaPerSecond, 0.45f);
    EXPECT_FLOAT_EQ(v.m_manaPerSecondUpdateValue, 0.45f);
    EXPECT_TRUE(v.m_useArmor);
    EXPECT_FLOAT_EQ(v.m_iceSlideSpeedMultiplier, 1.25f);
    EXPECT_FLOAT_EQ(v.m_pvpAiLevel13MinTimeBetweenCards, 0.6f);
    EXPECT_EQ(v.m_minMouseToBottomOfCardOffset, rt::Vector2(0, 1));
    EXPECT_EQ(v.m_elasticManaMaxCurvature, 2);
    EXPECT_EQ(v.m_nodesProcessingOrder, NodeUtils::NodesProcessingOrder::HealthFirst);
    EXPECT_EQ(v.m_armorColor, rt::Color(0, 0, 0, 0));
    EXPECT_FALSE(v.m_criticalBlowSettings);
    EXPECT_FALSE(v.m_pvpOvertimeData);
}

}  // namespace
