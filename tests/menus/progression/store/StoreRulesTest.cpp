// The store's rules as plain functions: price tags, the price sort, the purchase completion table, the
// campaign allow-lists, the support search address, the tile texts, the bought-once list across a restart
// and the identity-verification listener lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "menus/progression/store/CampaignOffer.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/PurchaseCompletion.h"
#include "menus/progression/store/PurchaseConfirmationPopup.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/SupportMenu.h"
#include "services/device/GameCenterLocalPlayer.h"

namespace {

// The fields run from tier 3 down to soft currency, but the text comes out the other way round:
// SC, HC, then tiers 1, 2 and 3. Each part brings its own leading space, so a text that isn't
// empty starts with one.
TEST(StorePriceTags, CostTextsListEachPositiveAmountInOrder) {
    struct Case {
        int32_t t3, t2, t1, hc, sc;
        bool card;
        std::string expected;
    };
    // Zero and negative amounts are both left out, so -5 and -1 give an empty text. The card flag
    // only picks the sprite family: 4 of tier 2 without it becomes " <sprite
    // name=HeroResourceTier2>4", with it the name would begin with CardResourceTier.
    const Case cases[] = {
        {0, 0, 0, 0, 120, false, " <sprite name=SC>120"},
        {0, 0, 0, 120, 0, false, " <sprite name=HC>120"},
        {0, 0, 0, 0, 0, false, ""},
        {0, 0, 0, -5, -1, true, ""},
        {3, 2, 1, 10, 20, true,
         " <sprite name=SC>20 <sprite name=HC>10 <sprite name=CardResourceTier1>1 <sprite "
         "name=CardResourceTier2>2"
         " <sprite name=CardResourceTier3>3"},
        {0, 4, 0, 0, 0, false, " <sprite name=HeroResourceTier2>4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreManager::CostToStringWithIcons(c.t3, c.t2, c.t1, c.hc, c.sc, c.card), c.expected)
            << c.expected;
}

TEST(StorePriceTags, OneAmountInACurrencyAndAnUnknownCurrency) {
    rt::LogCapture log;
    // Currency id 2 maps to the HC sprite and 3 to SC. An id outside the mapping, such as 1, gives
    // an empty tag and a log line instead of a bare number.
    EXPECT_EQ(StoreManager::GetPriceTagForCurrency(120, 2), " <sprite name=HC>120");
    EXPECT_EQ(StoreManager::GetPriceTagForCurrency(75, 3), " <sprite name=SC>75");
    EXPECT_EQ(StoreManager::GetPriceTagForCurrency(75, 1), "");
    EXPECT_TRUE(log.Has("[StoreManager.GetPriceTagForCurrency] Couldn't find currency of currency id 1"));
}

TEST(StorePriceTags, FakeProductsShowTheirFakePrice) {
    // The fake flag makes the tag come from the fake price and currency id: 150 in currency 3
    // reads as SC 150. Without the flag the price depends on a platform product, and until one is
    // bound the tag is empty and the price 0.
    StorePurchasable fake;
    fake.m_additionalData.m_fakePurchase = true;
    fake.m_additionalData.m_fakePrice = 150;
    fake.m_additionalData.m_fakeCurrencyId = 3;
    EXPECT_EQ(fake.GetPriceTag(), " <sprite name=SC>150");
    StorePurchasable unbound;  // no platform product yet
    EXPECT_EQ(unbound.GetPriceTag(), "");
    EXPECT_EQ(unbound.GetPrice(), 0);
}

// The fake flag is what makes the given price count. An unbound product without it would cost 0,
// and every list would look already sorted.
std::shared_ptr<IPurchasable> Fake(int32_t id, int32_t price) {
    auto p = std::make_shared<StorePurchasable>();
    p->m_additionalData.m_id = id;
    p->m_additionalData.m_fakePurchase = true;
    p->m_additionalData.m_fakePrice = price;
    return p;
}

// Equal prices must keep their order, so the sort has to be stable. In the second row the prices
// are 10, 10, 5, 10: id 3 moves to the front and 1, 2, 4 follow as they stood.
TEST(StoreSorting, AscendingByEffectivePriceKeepingTheOrderOfEqualPrices) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> idAndPrice;
        std::vector<int32_t> expectedIds;
    };
    const Case cases[] = {
        {{{1, 30}, {2, 10}, {3, 20}}, {2, 3, 1}},
        {{{1, 10}, {2, 10}, {3, 5}, {4, 10}}, {3, 1, 2, 4}},
        {{{1, 0}, {2, 0}}, {1, 2}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<IPurchasable>> list;
        for (auto [id, price] : c.idAndPrice) list.push_back(Fake(id, price));
        StoreManager::SortByAscendingOrderPrices(list);
        std::vector<int32_t> ids;
        for (auto& p : list) ids.push_back(p->GetProductDef().m_id);
        EXPECT_EQ(ids, c.expectedIds);
    }
    // A lobby-only product costs 0 for the sort.
    std::vector<std::shared_ptr<IPurchasable>> mixed{Fake(1, 5), std::make_shared<LobbyPurchasable>()};
    // The lobby product starts behind one that costs 5, so finding it in front proves that it was
    // moved there by its price of 0.
    StoreManager::SortByAscendingOrderPrices(mixed);
    EXPECT_NE(dynamic_cast<LobbyPurchasable*>(mixed.front().get()), nullptr);
}

// Describe only turns a result and an optional error code into data: what to do next, the popup
// text and the log line. That is why the whole table can be checked without opening a popup.
TEST(StorePurchaseCompletion, EachResultHasItsOutcome) {
    using R = Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult;
    using A = PurchaseCompletion::Action;
    using orbit::OrbitError;
    const std::string prefix =
        "[PurchaseConfirmationPopup.OnCatalogPurchaseComplete] FulfillStorePurchaseResult: ";
    struct Case {
        R result;
        std::optional<OrbitError> error;
        A action;
        std::string text;
        bool localized;
        // Empty means that no log line is expected, and logSuffix is then ignored.
        std::optional<rt::LogType> log;
        std::string logSuffix;
    };
    // ORBIT_ERROR is split by its code: insufficient balance leads to buying currency without a
    // popup, while another code is named on the third line of the popup. FIRST_PARTY_ERROR alone
    // gives a localization key, hence its true flag. The value 9 matches none of the handled
    // results and still ends in an error popup, but with no text and no log.
    const Case cases[] = {
        {R::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED, std::nullopt, A::Success, "", false, rt::LogType::Info,
         "SUCCESS_ENTITLEMENT_CHANGES_PROCESSED"},
        {R::SUCCESS_NO_ENTITLEMENTS_CHANGES, std::nullopt, A::Success, "", false, rt::LogType::Info,
         "SUCCESS_NO_ENTITLEMENTS_CHANGES"},
        {R::ORBIT_ERROR, OrbitError::QuessaMTXUserWalletInsufficientBalance, A::BuyCurrency, "", false,
         rt::LogType::Warning, "ORBIT_ERROR"},
        {R::ORBIT_ERROR, OrbitError::QuessaMTXCatalogItemNotFound, A::ErrorPopup,
         "Purchase attempt error:\n[ORBIT_ERROR]\n" +
             orbit::OrbitErrorName(OrbitError::QuessaMTXCatalogItemNotFound),
         false, rt::LogType::Warning, "ORBIT_ERROR"},
        // Without a code the failure is still shown.
        {R::ORBIT_ERROR, std::nullopt, A::ErrorPopup, "Purchase attempt error:\n[ORBIT_ERROR]", false,
         rt::LogType::Warning, "ORBIT_ERROR"},
        {R::FIRST_PARTY_ERROR, std::nullopt, A::ErrorPopup, "menu_purchase_cancelled", true,
         rt::LogType::Warning, "FIRST_PARTY_ERROR"},
        {R::GENERAL_ERROR, std::nullopt, A::ErrorPopup, "Purchase attempt error:\n[GENERAL_ERROR]", false,
         rt::LogType::Warning, "GENERAL_ERROR"},
        {static_cast<R>(9), std::nullopt, A::ErrorPopup, "", false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const PurchaseCompletion got = PurchaseCompletion::Describe(c.result, c.error);
        // Adds the numeric result to each failure message in this pass, since the checks are
        // shared by all rows.
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.popupText, c.text);
        EXPECT_EQ(got.localizePopupText, c.localized);
        EXPECT_EQ(got.logType, c.log);
        EXPECT_EQ(got.logLine, c.log ? prefix + c.logSuffix : "");
    }
}

// Parameter names are matched without regard to case, and a value may be text or a JSON number:
// "500" and 200 both count as ids. ButtonInteraction with "Buy" sets the buy flag and the button
// text together.
TEST(StoreCampaignOffer, ParametersPickTextsButtonAndProductWithinTheAllowLists) {
    const std::vector<std::string> contexts{"Contexts/MainMenu/Store"};
    const std::vector<int32_t> products{200, 500};
    // idGiven and productId together tell three cases apart. Id 500 is allowed, so both are set.
    // Id 300 is a valid number outside the list, so idGiven is true and productId stays empty.
    // "12x" is no number, so neither is set.
    struct Case {
        std::map<std::string, rt::Json> parameters;
        bool buy;
        std::optional<std::string> context;
        bool idGiven;
        std::optional<int32_t> productId;
        std::optional<std::string> buttonText;
    };
    const Case cases[] = {
        {{{"ButtonInteraction", "Buy"}, {"ProductId", "500"}}, true, std::nullopt, true, 500, "Buy"},
        {{{"ButtonContextChange", "Contexts/MainMenu/Store"}},
         false,
         "Contexts/MainMenu/Store",
         false,
         std::nullopt,
         std::nullopt},
        // Outside the allow-lists: refused.
        {{{"ButtonContextChange", "Contexts/Boot"}}, false, std::nullopt, false, std::nullopt, std::nullopt},
        {{{"productId", "300"}}, false, std::nullopt, true, std::nullopt, std::nullopt},
        {{{"productId", 200}}, false, std::nullopt, true, 200, std::nullopt},
        // Not a 32-bit number: ignored.
        {{{"productId", "12x"}, {"PRODUCTID2", "99999999999"}},
         false,
         std::nullopt,
         false,
         std::nullopt,
         std::nullopt},
        {{{"buttonText", "Later"}}, false, std::nullopt, false, std::nullopt, "Later"},
    };
    // One capture spans all rows, so the two refusals are looked up after the loop.
    rt::LogCapture log;
    for (const Case& c : cases) {
        const CampaignOffer offer = CampaignOffer::FromParameters(c.parameters, contexts, products);
        // Reads the first key of the map, so a row needs at least one parameter. Keys are sorted
        // with capitals first, so the row with two keys is traced as PRODUCTID2.
        SCOPED_TRACE(c.parameters.begin()->first);
        EXPECT_EQ(offer.buy, c.buy);
        EXPECT_EQ(offer.contextChange, c.context);
        EXPECT_EQ(offer.productIdGiven, c.idGiven);
        EXPECT_EQ(offer.productId, c.productId);
        // Only the text is compared. The conditional keeps a missing button text apart from an
        // empty one.
        EXPECT_EQ(offer.buttonText ? std::optional<std::string>(offer.buttonText->text) : std::nullopt,
                  c.buttonText);
    }
    EXPECT_TRUE(log.HasFragment("Refused campaign context \"Contexts/Boot\""));
    EXPECT_TRUE(log.HasFragment("Refused campaign product 300"));
}

TEST(StoreCampaignOffer, TitleAndDescriptionAreLocalizedOnlyByName) {
    // The marker in the parameter's name, not the look of its value, makes a text a localization
    // key. Both allow-lists are empty here, which shows that texts and the image key don't depend
    // on them.
    const CampaignOffer offer = CampaignOffer::FromParameters({{"TITLE_LocalizedKey", "STORE_CHEST_EPIC"},
                                                               {"description", "As sent"},
                                                               {"image_icon", "Chest_Free"}},
                                                              {}, {});
    // Stops the test if either text is missing, because the checks below dereference both.
    ASSERT_TRUE(offer.title && offer.description);
    EXPECT_TRUE(offer.title->localized);
    EXPECT_EQ(offer.title->text, "STORE_CHEST_EPIC");
    EXPECT_FALSE(offer.description->localized);
    EXPECT_EQ(offer.description->text, "As sent");
    EXPECT_EQ(offer.imageKey, "Chest_Free");
}

// The text replaces {0} in percent-encoded form. Left raw, an & would start another parameter and
// a # would cut off the rest of the address. A space becomes %20, and a character outside ASCII is
// encoded byte by byte in UTF-8, so the two bytes C3 A9 give %C3%A9.
TEST(StoreSupport, SearchTextIsEscapedBeforeItEntersTheAddress) {
    const std::string search = "https://help.example/search?q={0}&lang=en";
    const std::string home = "https://help.example/";
    const std::pair<std::string, std::string> cases[] = {
        {"", home},
        {"refund", "https://help.example/search?q=refund&lang=en"},
        {"a&b#c?d", "https://help.example/search?q=a%26b%23c%3Fd&lang=en"},
        {"gem pack/100%", "https://help.example/search?q=gem%20pack%2F100%25&lang=en"},
        {"caf\xC3\xA9", "https://help.example/search?q=caf%C3%A9&lang=en"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SupportMenu::SearchAddress(search, home, text), expected);
    // A template without the {0} placeholder has no place for the text, so the home address is
    // used here too.
    EXPECT_EQ(SupportMenu::SearchAddress("https://help.example/nothing", home, "x"), home);
}

TEST(StoreTexts, TimerQuantityAndConfirmationTexts) {
    // Two units are shown, and the switch from minutes and seconds to hours and minutes comes at
    // 3600. 7322 seconds are 2 hours, 2 minutes and 2 seconds, and the last 2 are dropped. Hours
    // don't roll over into days, so 90000 gives 25h.
    const std::pair<int64_t, std::string> timers[] = {{59, "0m 59s"},  {61, "1m 1s"},   {3599, "59m 59s"},
                                                      {3600, "1h 0m"}, {7322, "2h 2m"}, {90000, "25h 0m"}};
    for (const auto& [seconds, text] : timers) EXPECT_EQ(StoreElement::FreeChestTimerText(seconds), text);
    // A range is written for 3 and 5. An upper bound of 0 or one equal to the lower leaves a
    // single number.
    EXPECT_EQ(FeaturedProductElement::QuantityText(3, 5), "3 - 5");
    EXPECT_EQ(FeaturedProductElement::QuantityText(3, 0), "3");
    EXPECT_EQ(FeaturedProductElement::QuantityText(4, 4), "4");
    // The doubled backslash puts a backslash and an n into the input, as two characters. They must
    // come out as one real line break, and the spaces at both ends are trimmed.
    EXPECT_EQ(PurchaseConfirmationPopup::ConfirmationText(" Buy\\n{0}? ", "An epic chest"),
              "Buy\nAn epic chest?");
    rt::LogCapture log;
    // Only one argument is supplied, so {1} can't be filled. The text comes back unchanged with
    // one error logged, and nothing is thrown.
    EXPECT_EQ(PurchaseConfirmationPopup::ConfirmationText("Buy {1}", "x"), "Buy {1}");
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
}

// The default key-value store is shared by the whole process, so each test points it at a file in
// its own directory and starts with no stored ids.
class BoughtOnce : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Such ids get
        // reused, so leftovers of an earlier run are deleted before the directory is created.
        dir_ = std::filesystem::temp_directory_path() / ("store-bought-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
    }
    void TearDown() override {
        // The default store outlives the fixture, so it is moved off prefs.json before the
        // directory is deleted. Later tests then don't see the ids stored here.
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(BoughtOnce, TheListSurvivesARestartAndAnIdIsKeptOnce) {
    EXPECT_FALSE(StoreManager::IsProductIgnored(300));
    // With nothing stored the list is absent, which is not the same as present and empty. The
    // query above must not have created it either.
    EXPECT_FALSE(StoreManager::GetIgnoredProducts().m_productsIds.has_value());
    StoreManager::AddProductToIgnoredProductsIds(300);
    StoreManager::AddProductToIgnoredProductsIds(501);
    // Begins after the first two adds, so the message found below comes from adding 300 a second
    // time.
    rt::LogCapture log;
    StoreManager::AddProductToIgnoredProductsIds(300);
    EXPECT_TRUE(
        log.Has("[StoreManager.AddProductToAlreadyBoughtProducts] Product of Id 300 is already contained in "
                "IgnoredProductsIds list"));
    // Both sides are parsed, so spacing doesn't matter, but the key, the field name and the order
    // of the ids do. This is the stored form that a later start has to read.
    EXPECT_EQ(rt::Json::parse(rt::KeyValueStore::Default().GetString("BOUGHT_PRODUCTS_IDS")),
              rt::Json::parse(R"({"m_productsIds": [300, 501]})"));
    // A new start reads the same file.
    rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
    // Resetting the store on the same path stands in for a restart. The ids can now come only from
    // the file, so the adds above must have reached it without a separate save step in this test.
    EXPECT_TRUE(StoreManager::IsProductIgnored(300));
    EXPECT_TRUE(StoreManager::IsProductIgnored(501));
    EXPECT_FALSE(StoreManager::IsProductIgnored(100));
    // Another device (another store) lists it again.
    rt::KeyValueStore::ResetDefault((dir_ / "other.json").string());
    EXPECT_FALSE(StoreManager::IsProductIgnored(300));
}

// Broken text must not block the feature: reading it logs one error and counts as an empty list.
// The add that follows then replaces it with a valid list, so id 300 is found afterwards.
TEST_F(BoughtOnce, AnUnreadableStoredListReadsAsEmpty) {
    rt::KeyValueStore::Default().SetString("BOUGHT_PRODUCTS_IDS", "{not json");
    rt::LogCapture log;
    EXPECT_FALSE(StoreManager::IsProductIgnored(300));
    // Counted before the add, so that whatever the add may log stays out of the number.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    StoreManager::AddProductToIgnoredProductsIds(300);
    EXPECT_TRUE(StoreManager::IsProductIgnored(300));
}

TEST(GameCenterLocalPlayer, ListenersHearTheCallbacksUntilRemovedAndSecretsStayOutOfTheLog) {
    using GameCenterLocalPlayerPlugin::GameCenterLocalPlayer;
    // The listeners write to these local vectors by reference, and the listener lists are static.
    // Each listener therefore has to be removed before the test returns, or a later callback would
    // write to vectors that no longer exist.
    std::vector<std::string> errors, successes;
    // The returned handle is the only way to name a listener for removal, since two std::function
    // objects can't be compared with each other.
    const auto e1 = GameCenterLocalPlayer::AddIdentityVerificationErrorEventListener(
        [&](const std::string& m) { errors.push_back("1:" + m); });
    const auto e2 = GameCenterLocalPlayer::AddIdentityVerificationErrorEventListener(
        [&](const std::string& m) { errors.push_back("2:" + m); });
    const auto s1 = GameCenterLocalPlayer::AddIdentityVerificationSuccessEventListener(
        [&](const std::string& key, const std::string& sig, const std::string& salt, int64_t t) {
            successes.push_back(key + "|" + sig + "|" + salt + "|" + std::to_string(t));
        });
    rt::LogCapture log;
    GameCenterLocalPlayer::_OnIdentityVerificationError("denied");
    GameCenterLocalPlayer::RemoveIdentityVerificationErrorEventListener(e1);
    // Removing a handle twice must do nothing. In particular it must not take out the second
    // listener, which still has to hear "again".
    GameCenterLocalPlayer::RemoveIdentityVerificationErrorEventListener(e1);  // already gone
    GameCenterLocalPlayer::_OnIdentityVerificationError("again");
    GameCenterLocalPlayer::_OnIdentityVerificationSuccess("https://keys.example/k", "SIGNATURE-1", "SALT-1",
                                                          1700000000);
    // "denied" reaches both listeners in the order they were added, and "again" reaches only the
    // second.
    EXPECT_EQ(errors, (std::vector<std::string>{"1:denied", "2:denied", "2:again"}));
    EXPECT_EQ(successes, (std::vector<std::string>{"https://keys.example/k|SIGNATURE-1|SALT-1|1700000000"}));
    EXPECT_TRUE(log.Has("[GameCenterLocalPlayer::_OnIdentityVerificationError] denied"));
    // The listener gets all four values, but of these three only the key address may appear in the
    // log. The signature and the salt are searched for as fragments, so they would be noticed
    // inside a longer line as well.
    EXPECT_TRUE(log.HasFragment("https://keys.example/k"));
    EXPECT_FALSE(log.HasFragment("SIGNATURE-1"));
    EXPECT_FALSE(log.HasFragment("SALT-1"));
    GameCenterLocalPlayer::RemoveIdentityVerificationErrorEventListener(e2);
    GameCenterLocalPlayer::RemoveIdentityVerificationSuccessEventListener(s1);
    GameCenterLocalPlayer::_OnIdentityVerificationError("unheard");
    // Still three entries: with both error listeners gone, the last callback finds nobody to call
    // and must cope with an empty list.
    EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
