// The store screens on the offline lobby with the shipped content: from the main menu, open the store,
// choose a category, buy a soft-currency chest through the confirmation popup, see the balance drop and
// the chest opened; a one-time deal leaves the grid; an unaffordable one opens nothing; leaving the store
// gives its tiles back.
#include <set>

#include "../../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "StoreTestSupport.h"
#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/progression/store/PurchaseConfirmationPopup.h"
#include "menus/progression/store/RateAppMenu.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "ui/Text.h"
#include "menus/progression/store/StorePools.h"
#include "menus/progression/store/SupportMenu.h"
#include "services/Browser.h"
#include "services/DevicePlugins.h"
#include "rendering/Screen.h"
#include "ui/MethodRegistry.h"
#include "ui/framework/widgets/SelectableVisual.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

class StoreScreenTest : public ShippedMenusTest {
protected:
    void BeforeTheBootScene() override { StoreTest::RegisterTestTypes(); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        ASSERT_TRUE(StoreTest::LoadShippedLoot());
        auto* services = ServicesManager::Instance();
        auto* assets = rt::CreateInstance<StoreTest::StoreAssets>();
        assets->data = StoreTest::LoadShippedStoreData();
        ASSERT_TRUE(assets->data);
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        // A new player: the store still shows its fake products.
        auto* gates = rt::CreateInstance<StoreTest::StoreGates>();
        gates->collection = StoreTest::Gates(100, 100);
        services->RegisterService<CobbalEngine::Core::ITutorialManager>(gates);
        lootTable["Chest_Store_Epic"] = {{"HARD_CURRENCY", 7}};
        ASSERT_NE(dynamic_cast<FakeLobbyPlayerResourcesManager*>(resources), nullptr);
        ASSERT_NE(StoreManager::Current(), nullptr);  // the shipped service
    }
    // The names of the category tabs shown as chosen.
    static std::vector<std::string> MarkedTabs() {
        std::vector<std::string> names;
        rt::Transform* row =
            StoreMenu::CurrentOpenedMenu()->GetTransform()->Find("StoreMenuContent/Categories");
        for (int c = 0; row && c < row->GetChildCount(); ++c)
            if (row->GetChild(c)->Find("Selected")->GetGameObject()->IsActiveSelf())
                names.push_back(row->GetChild(c)->GetGameObject()->GetName());
        return names;
    }
    StoreElement* Tile(int32_t productId) {
        auto* menu = StoreMenu::CurrentOpenedMenu();
        for (auto& ref : menu ? menu->GridTiles() : std::vector<rt::Ref<StoreElement>>{})
            if (auto* tile = ref.Get(); tile && tile->StorePurchasableProduct() &&
                                        tile->StorePurchasableProduct()->GetProductDef().m_id == productId)
                return tile;
        return nullptr;
    }
};

TEST_F(StoreScreenTest, BuyingASoftCurrencyChestFromTheMainMenu) {
    Enter("Contexts/MainMenu");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    FakeMobileLobby::Instance().SetSoftCurrency(400);
    const int32_t hardBefore = resources->GetHardCurrency();
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_TRUE(menu->GridTiles().empty());  // no category chosen yet
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    StoreElement* tile = Tile(500);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetGameObject()->GetTag(), StoreMenu::TileTag);
    EXPECT_EQ(tile->_priceTagText->GetText(), " <sprite name=SC>150");
    EXPECT_EQ(tile->_nameText->GetText(), "Epic chest");
    ASSERT_TRUE(tile->_buyBtn);
    tile->_buyBtn->Press();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/PurchaseConfirmation");
    auto* popup = rt::FindObjectOfType<PurchaseConfirmationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_itemName->GetText(), "Do you want to buy\nAn epic chest?");
    EXPECT_EQ(popup->_itemPrice->GetText(), " <sprite name=SC>150");
    EXPECT_EQ(StoreMenu::CurrentOpenedMenu(), menu);  // the store stays under the popup
    rt::LogCapture log;
    popup->Confirm();
    Frames(40);
    EXPECT_EQ(resources->GetSoftCurrency(), 250);
    EXPECT_EQ(resources->GetHardCurrency(), hardBefore + 7);  // the chest's contents
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->ChestsOpened, (std::vector<std::string>{"Chest_Store_Epic"}));
    EXPECT_EQ(options->ChestTypeOpened, ChestType::Store);
    ASSERT_EQ(options->RewardsStacks.size(), 1u);
    EXPECT_FALSE(options->RewardsStacks[0].empty());
    EXPECT_TRUE(log.HasFragment("Contexts/OpenChest"));  // the chest-opening screen was asked for
}

// The category row is a tab bar: a tapped tab shows its category and is the one marked; entering the
// store again shows no category and no mark.
TEST_F(StoreScreenTest, TheCategoryTabsChooseTheCategoryAndMarkTheChosenTab) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    const std::pair<const char*, CatalogCategory> tabs[] = {{"CategoryChests", CatalogCategory::Chests},
                                                            {"CategoryDailyDeals", CatalogCategory::DailyDeals},
                                                            {"CategoryHardCurrency", CatalogCategory::HardCurrency}};
    auto marked = [] {
        std::vector<std::string> names;
        rt::Transform* row =
            StoreMenu::CurrentOpenedMenu()->GetTransform()->Find("StoreMenuContent/Categories");
        for (int c = 0; c < row->GetChildCount(); ++c)
            if (row->GetChild(c)->Find("Selected")->GetGameObject()->IsActiveSelf())
                names.push_back(row->GetChild(c)->GetGameObject()->GetName());
        return names;
    };
    EXPECT_TRUE(marked().empty());
    for (const auto& [tab, category] : tabs) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(Tap(menu->GetGameObject(), std::string("StoreMenuContent/Categories/") + tab));
        EXPECT_EQ(StoreMenu::CurrentCategory(), category);
        EXPECT_EQ(marked(), std::vector<std::string>{tab});
    }
    EXPECT_FALSE(menu->GridTiles().empty());
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    ASSERT_NE(StoreMenu::CurrentOpenedMenu(), nullptr);
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::None);
    EXPECT_TRUE(marked().empty());
}

// A tile offers its contents button only where the contents popup has something to list: a chest whose
// loot is known, not a currency pack (its button opened nothing).
TEST_F(StoreScreenTest, OnlyATileWithKnownContentsOffersItsContentsButton) {
    ASSERT_TRUE(StoreTest::LoadShippedLoot());
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    for (const auto& [category, contents] :
         {std::pair{CatalogCategory::Chests, true}, std::pair{CatalogCategory::SoftCurrency, false},
          std::pair{CatalogCategory::HardCurrency, false}}) {
        SCOPED_TRACE(static_cast<int>(category));
        menu->ChangeCategory(static_cast<int>(category));
        for (int i = 0; i < 300 && menu->GridTiles().empty(); ++i) Frames(1);
        ASSERT_FALSE(menu->GridTiles().empty());
        for (const rt::Ref<StoreElement>& tile : menu->GridTiles()) {
            ASSERT_TRUE(tile && tile->_contentButton);
            EXPECT_EQ(tile->_contentButton->IsActiveSelf(), contents);
        }
    }
    InventoryItemLookUpTable::Reset();
}

// Every product the shipped store offers says what it costs: a tile with an empty price button opens a
// confirmation whose confirm button has no words and buys nothing. Only the free chest (its own words) and
// the out-of-stock tile carry no price.
TEST_F(StoreScreenTest, EveryShippedProductTileNamesItsPrice) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    int priced = 0;
    for (CatalogCategory category :
         {CatalogCategory::DailyDeals, CatalogCategory::Chests, CatalogCategory::Cosmetics,
          CatalogCategory::SoftCurrency, CatalogCategory::HardCurrency}) {
        SCOPED_TRACE(CatalogCategoryName(category, "?"));
        menu->ChangeCategory(static_cast<int>(category));
        for (int i = 0; i < 300 && menu->GridTiles().empty(); ++i) Frames(1);
        ASSERT_FALSE(menu->GridTiles().empty());
        for (const rt::Ref<StoreElement>& tile : menu->GridTiles()) {
            ASSERT_TRUE(tile && tile->_priceTagText && tile->_outOfStockSection);
            if (tile->_outOfStockSection->IsActiveSelf() || tile->IsFreeChest()) continue;
            const auto& product = tile->StorePurchasableProduct();
            ASSERT_NE(product, nullptr);
            EXPECT_NE(tile->_priceTagText->GetText(), "") << product->GetProductDef().m_id << " has no price";
            ++priced;
        }
    }
    EXPECT_GT(priced, 0);
}

// While no category is chosen the empty grid asks for one; a chosen category takes the words away, and they
// come back with the next entry, which chooses none.
TEST_F(StoreScreenTest, AStoreWithNoCategoryChosenAsksForOne) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        Enter("Contexts/MainMenu");
        Enter("Contexts/MainMenu/Store");
        auto* menu = StoreMenu::CurrentOpenedMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->_chooseCategoryHint);
        EXPECT_TRUE(menu->_chooseCategoryHint->IsActiveInHierarchy());
        EXPECT_FALSE(menu->_chooseCategoryHint->GetComponent<rt::Text>()->GetText().empty());
        ASSERT_NO_FATAL_FAILURE(Tap(menu->GetGameObject(), "StoreMenuContent/Categories/CategoryChests"));
        EXPECT_FALSE(menu->_chooseCategoryHint->IsActiveSelf());
    }
}

// On a phone narrower than the category row the row shrinks to stay on the screen; where it fits it keeps
// its size.
TEST_F(StoreScreenTest, TheCategoryRowShrinksToFitNarrowScreens) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(height);
        rt::Screen::SetResolution(width, height);
        Enter("Contexts/MainMenu");
        Enter("Contexts/MainMenu/Store");
        auto* menu = StoreMenu::CurrentOpenedMenu();
        ASSERT_NE(menu, nullptr);
        rt::Transform* row = menu->GetTransform()->Find("StoreMenuContent/Categories");
        ASSERT_NE(row, nullptr);
        const bool narrow = height == 2400;
        EXPECT_EQ(row->GetLocalScale().x < 1, narrow);
        // The outer tabs stay inside the screen.
        for (const char* tab : {"CategoryDailyDeals", "CategoryHardCurrency"}) {
            std::array<rt::Vector3, 4> corners{};
            dynamic_cast<rt::RectTransform*>(row->Find(tab))->GetWorldCorners(corners);
            const rt::Vector2 left = rt::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
            const rt::Vector2 right = rt::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
            EXPECT_GE(left.x, 0.0f) << tab;
            EXPECT_LE(right.x, static_cast<float>(width)) << tab;
        }
        Enter("Contexts/MainMenu");
    }
    rt::Screen::Reset();
}

TEST_F(StoreScreenTest, AOneTimeDealLeavesTheGridAndAShortBalanceOpensNoPurchase) {
    Enter("Contexts/MainMenu");
    FakeMobileLobby::Instance().SetHardCurrency(25);
    FakeMobileLobby::Instance().SetSoftCurrency(0);
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    menu->ChangeCategory(static_cast<int>(CatalogCategory::DailyDeals));
    ASSERT_NE(Tile(501), nullptr);
    auto* options = GameOptionsManager::Instance();
    Tile(501)->Buy();
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/PurchaseConfirmation");
    rt::FindObjectOfType<PurchaseConfirmationPopup>()->Confirm();
    EXPECT_EQ(resources->GetHardCurrency(), 5);
    EXPECT_TRUE(StoreManager::IsProductIgnored(501));
    // The open store redraws at once: the single out-of-stock tile.
    ASSERT_EQ(menu->GridTiles().size(), 1u);
    EXPECT_TRUE(menu->GridTiles()[0]->StorePurchasableProduct()->GetProductDef().m_isOutOfStock);
    EXPECT_TRUE(menu->GridTiles()[0]->_outOfStockSection->IsActiveSelf());
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/InfoPopup");  // "An epic chest bought!"
    // The notice is over the store: closing it goes back there.
    contexts->RequestContextBack();
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu/Store");
    menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    // 150 coins with none: the buy-currency prompt, no debit.
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    ASSERT_NE(Tile(500), nullptr);
    Tile(500)->Buy();
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/PurchaseConfirmation");
    ASSERT_TRUE(options->ItemToBuy);
    rt::FindObjectOfType<PurchaseConfirmationPopup>()->Confirm();
    Frames(40);
    EXPECT_EQ(resources->GetSoftCurrency(), 0);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
}

TEST_F(StoreScreenTest, LeavingTheStoreGivesItsTilesBackAndForgetsTheCategory) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    EXPECT_FALSE(menu->GridTiles().empty());
    Enter("Contexts/MainMenu");
    EXPECT_EQ(StoreMenu::CurrentOpenedMenu(), nullptr);
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::None);
}

TEST_F(StoreScreenTest, TilesGivenBackAreResetAndHandedOutAgainWithoutGrowth) {
    using ProjectVantor::Pooling::FeaturedProductElementPool;
    using ProjectVantor::Pooling::PooledFeaturedProductElement;
    using ProjectVantor::Pooling::PooledStoreElement;
    using ProjectVantor::Pooling::StoreElementPool;
    // A special offer the new player is shown, so that a featured tile is out when the screen goes.
    StoreData* table = ServicesManager::Get<CobbalEngine::Core::IAssetManager>()->GetStoreData();
    ASSERT_NE(table, nullptr);
    CatalogProductDef offer;
    offer.m_id = 900;
    offer.m_nameKey._key = "STORE_STARTER_BUNDLE";
    offer.m_catalogCategory = CatalogCategory::SpecialOffers;
    offer.m_iconAndInventoryKey = "Chest_Store_Epic";
    offer.m_fakePurchase = true;
    offer.m_fakePrice = 10;
    offer.m_fakeCurrencyId = 3;
    table->_catalogProductsDef.push_back(offer);
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->FeaturedTiles().size(), 1u);
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    auto* manager = dynamic_cast<CobbalEngine::Pooling::ObjectPoolManager*>(
        ServicesManager::Get<CobbalEngine::Core::IObjectPoolManager>());
    ASSERT_NE(manager, nullptr);
    rt::Ref<StoreElementPool> grid(
        dynamic_cast<StoreElementPool*>(manager->GetPool(PooledStoreElement::StaticType().hash)));
    rt::Ref<FeaturedProductElementPool> featured(dynamic_cast<FeaturedProductElementPool*>(
        manager->GetPool(PooledFeaturedProductElement::StaticType().hash)));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(featured);
    const auto handles = menu->GridHandles();
    ASSERT_GE(handles.size(), 2u);
    EXPECT_EQ(grid->ActiveCount(), static_cast<int>(handles.size()));
    EXPECT_EQ(featured->ActiveCount(), static_cast<int>(menu->FeaturedTiles().size()));
    const int gridSize = grid->PoolSize(), featuredSize = featured->PoolSize();
    std::set<StoreElement*> shown;
    for (const auto& handle : handles) shown.insert(handle.component());

    Enter("Contexts/MainMenu");
    ASSERT_EQ(manager->GetPool(PooledStoreElement::StaticType().hash), grid.Get());
    EXPECT_EQ(grid->ActiveCount(), 0);
    EXPECT_EQ(featured->ActiveCount(), 0);  // the featured tiles went back with their screen
    for (const auto& handle : handles) {
        EXPECT_FALSE(handle.IsLive());  // a kept handle can no longer touch the tile
        EXPECT_EQ(handle.component(), nullptr);
    }
    size_t found = 0;  // the shown tiles, now free copies of the pool: inactive, home, without product
    for (int i = 0; i < grid->PoolSize(); ++i) {
        PooledStoreElement* copy = grid->At(i);
        ASSERT_NE(copy, nullptr);
        if (!shown.count(copy->Component())) continue;
        ++found;
        EXPECT_FALSE(copy->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform()->GetParent(), grid->PoolContainer());
        EXPECT_EQ(copy->Component()->StorePurchasableProduct(), nullptr);
    }
    EXPECT_EQ(found, shown.size());

    Enter("Contexts/MainMenu/Store");
    menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    ASSERT_EQ(menu->GridHandles().size(), handles.size());
    std::set<StoreElement*> again;
    for (const auto& handle : menu->GridHandles()) {
        again.insert(handle.component());
        EXPECT_TRUE(handle.component()->GetGameObject()->IsActiveSelf());
        EXPECT_NE(handle.component()->StorePurchasableProduct(), nullptr);
    }
    EXPECT_EQ(again, shown);  // the same copies, handed out again
    EXPECT_EQ(grid->PoolSize(), gridSize);
    EXPECT_EQ(featured->PoolSize(), featuredSize);
}

// On a screen smaller than the layout's (the canvas scaled down), the grid's tiles handed out again at the
// next visit are as large as the first time: the pool kept their size on the screen as it took them back,
// so each visit drew them smaller.
TEST_F(StoreScreenTest, TilesHandedOutAgainOnASmallScreenKeepTheirSize) {
    rt::Screen::SetResolution(1280, 720);
    const auto tileScales = [&] {
        std::vector<float> scales;
        for (const auto& handle : StoreMenu::CurrentOpenedMenu()->GridHandles())
            scales.push_back(handle.component()->GetTransform()->GetLossyScale().x);
        return scales;
    };
    Enter("Contexts/MainMenu");
    std::vector<std::vector<float>> visits;
    for (int visit = 0; visit < 3; ++visit) {
        Enter("Contexts/MainMenu/Store");
        ASSERT_NE(StoreMenu::CurrentOpenedMenu(), nullptr);
        StoreMenu::CurrentOpenedMenu()->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
        Frames(2);
        visits.push_back(tileScales());
        ASSERT_FALSE(visits.back().empty());
        Enter("Contexts/MainMenu");
    }
    rt::Screen::Reset();
    for (size_t v = 1; v < visits.size(); ++v) {
        ASSERT_EQ(visits[v].size(), visits[0].size());
        for (size_t i = 0; i < visits[v].size(); ++i)
            EXPECT_NEAR(visits[v][i], visits[0][i], 1e-4f) << "visit " << v << ", tile " << i;
    }
    EXPECT_LT(visits[0][0], 0.99f) << "the canvas is scaled down at 1280 x 720";
}

TEST_F(StoreScreenTest, TheRatingDialogsAnswerIsRecordedAfterThePopupHasGone) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/RateApp");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/RateApp");
    auto* rate = rt::FindObjectOfType<RateAppMenu>();
    ASSERT_NE(rate, nullptr);
    auto& calls = rt::services::AndroidUtilitiesPlugin::Calls();
    calls.clear();
    rate->RateButton();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "displayDialogPopup");
    ASSERT_EQ(calls[0].arguments.size(), 8u);
    EXPECT_EQ(calls[0].arguments[0], "Enjoying the game?");
    EXPECT_EQ(calls[0].arguments[5], "GoToAndroidStore");
    EXPECT_EQ(calls[0].arguments[6], "ExitAsDeclined");
    EXPECT_EQ(calls[0].arguments[7], "ExitAsDeclined");
    // The player declines: the plug-in calls the named method on the named object.
    auto* receiver = rt::GameObject::Find(calls[0].arguments[4]);
    ASSERT_NE(receiver, nullptr);
    EXPECT_FALSE(FakeMobileLobby::Instance().GetPlayer().m_hasDeclinedRating);
    bool called = false;
    std::vector<rt::Component*> components;
    receiver->GetComponents(components);
    for (auto* component : components)
        called = rt::MethodRegistry::Invoke<>(component, calls[0].arguments[6]) || called;
    EXPECT_TRUE(called);
    Frames(5);
    EXPECT_TRUE(FakeMobileLobby::Instance().GetPlayer().m_hasDeclinedRating);
}

// Offline the balances are the record's: the status bar shows them, and the level it names, also once the
// platform's wallets (which hold other amounts) have answered.
TEST_F(StoreScreenTest, OfflineTheStatusBarShowsTheRecordsBalancesAndTheLevel) {
    FakeMobileLobby::Instance().SetSoftCurrency(1234);
    FakeMobileLobby::Instance().SetHardCurrency(56);
    Enter("Contexts/MainMenu");
    auto* bar = rt::FindObjectOfType<StatusBarManager>();
    ASSERT_NE(bar, nullptr);
    Frames(120);  // the wallets' balances have come back meanwhile
    EXPECT_EQ(bar->_softCurrencyText->GetText(), "1234");
    EXPECT_EQ(bar->_hardCurrencyText->GetText(), "56");
    EXPECT_EQ(bar->_levelText->GetText(), std::to_string(resources->GetCurrentPlayerLevel()));
    FakeMobileLobby::Instance().AddSoftCurrency(-34);
    Frames(2);
    EXPECT_EQ(bar->_softCurrencyText->GetText(), "1200");
    // The store shows the same balances over its own screen.
    Enter("Contexts/MainMenu/Store");
    Frames(30);
    StatusBarManager* inStore = nullptr;
    for (auto* b : rt::FindObjectsOfType<StatusBarManager>())
        if (b != bar) inStore = b;
    ASSERT_NE(inStore, nullptr);
    EXPECT_EQ(inStore->_softCurrencyText->GetText(), "1200");
    EXPECT_EQ(inStore->_hardCurrencyText->GetText(), "56");
}

// The prompt for a currency the player lacks leads to the store on the category that sells it.
TEST_F(StoreScreenTest, TheBuyCurrencyPromptOpensTheStoreOnTheCurrencysCategory) {
    struct Case {
        int32_t currency;
        CatalogCategory category;
        bool shippedProducts;  // the shipped store data sells both currencies
    };
    for (const Case& c :
         {Case{3, CatalogCategory::SoftCurrency, true}, Case{2, CatalogCategory::HardCurrency, true}}) {
        SCOPED_TRACE(c.currency);
        Enter("Contexts/MainMenu");
        auto* buy = BuyCurrencyPanel::Instance();
        ASSERT_NE(buy, nullptr);
        buy->OpenPanel(c.currency);
        Frames(40);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
        buy->YesBtnClicked();
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu/Store");
        EXPECT_EQ(StoreMenu::CurrentCategory(), c.category);
        ASSERT_NE(StoreMenu::CurrentOpenedMenu(), nullptr);
        EXPECT_EQ(MarkedTabs(),
                  std::vector<std::string>{std::string("Category") + CatalogCategoryName(c.category, "")});
        // The platform's catalogs answer over a few of the platform's pumps.
        for (int i = 0; i < 300 && c.shippedProducts; ++i) {
            if (!StoreMenu::CurrentOpenedMenu()->GridTiles().empty()) break;
            Frames(1);
        }
        EXPECT_EQ(StoreMenu::CurrentOpenedMenu()->GridTiles().empty(), !c.shippedProducts);
    }
    // The store's own button still opens it on no category.
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::None);
}

// Raised from the store, the prompt lies over it (the store stays open beneath, its category kept), says
// what each of its buttons does, and its Cancel goes back to the store.
// A purchase short of gems raises the prompt over the open store: its yes turns that store to the gems.
TEST_F(StoreScreenTest, TheBuyCurrencyPromptOverTheStoreTurnsItToTheCurrencysCategory) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    auto* menu = StoreMenu::CurrentOpenedMenu();
    ASSERT_NE(menu, nullptr);
    menu->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    Frames(10);
    auto* buy = BuyCurrencyPanel::Instance();
    ASSERT_NE(buy, nullptr);
    buy->OpenPanel(2);
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
    buy->YesBtnClicked();
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu/Store");
    ASSERT_EQ(StoreMenu::CurrentOpenedMenu(), menu);
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::HardCurrency);
    EXPECT_EQ(MarkedTabs(), std::vector<std::string>{"CategoryHardCurrency"});
    for (int i = 0; i < 300 && menu->GridTiles().empty(); ++i) Frames(1);
    ASSERT_FALSE(menu->GridTiles().empty());
    for (const rt::Ref<StoreElement>& tile : menu->GridTiles()) {
        ASSERT_TRUE(tile && tile->StorePurchasableProduct());
        EXPECT_EQ(tile->StorePurchasableProduct()->GetProductDef().m_catalogCategory,
                  CatalogCategory::HardCurrency);
    }
    // The next entry from the menu chooses no category again.
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::None);
}

TEST_F(StoreScreenTest, TheBuyCurrencyPromptLiesOverTheStoreAndItsButtonsHaveWords) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/MainMenu/Store");
    ASSERT_NE(StoreMenu::CurrentOpenedMenu(), nullptr);
    StoreMenu::CurrentOpenedMenu()->ChangeCategory(static_cast<int>(CatalogCategory::Chests));
    auto* buy = BuyCurrencyPanel::Instance();
    ASSERT_NE(buy, nullptr);
    buy->OpenPanel(2);
    Frames(40);
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/BuyCurrency");
    EXPECT_NE(StoreMenu::CurrentOpenedMenu(), nullptr) << "the store left the screen";
    EXPECT_EQ(StoreMenu::CurrentCategory(), CatalogCategory::Chests);
    rt::GameObject* prompt = buy->GetGameObject();
    for (const char* button : {"BuyCurrencyContent/YesButton", "BuyCurrencyContent/CancelButton"}) {
        rt::Transform* found = prompt->GetTransform()->Find(button);
        ASSERT_NE(found, nullptr) << button;
        auto* words = found->GetGameObject()->GetComponentInChildren<rt::Text>();
        ASSERT_NE(words, nullptr) << button;
        EXPECT_FALSE(words->GetText().empty()) << button;
    }
    Tap(prompt, "BuyCurrencyContent/CancelButton");
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu/Store");
}

// The desktop client has no device dialog: the game's own popup asks, and its answer is recorded.
class DesktopStoreScreenTest : public StoreScreenTest {
protected:
    DesktopStoreScreenTest() { platform_ = rt::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopStoreScreenTest, TheRatingIsAskedInTheGamesOwnPopupAndItsAnswerRecorded) {
    for (const bool rate : {false, true}) {
        SCOPED_TRACE(rate);
        Enter("Contexts/MainMenu");
        Enter("Contexts/RateApp");
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/RateApp");
        auto& calls = rt::services::AndroidUtilitiesPlugin::Calls();
        calls.clear();
        rt::FindObjectOfType<RateAppMenu>()->RateButton();
        Frames(40);
        EXPECT_TRUE(calls.empty());
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/Popup");
        EXPECT_EQ(rt::GameObject::Find("PopupTitle")->GetComponent<rt::Text>()->GetText(),
                  "Enjoying the game?");
        rt::GameObject::Find(rate ? "LeftButton" : "RightButton")->GetComponent<XButton>()->Press();
        Frames(40);
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
        if (rate)
            EXPECT_TRUE(Record().m_hasRatedTheApp);
        else
            EXPECT_TRUE(Record().m_hasDeclinedRating);
    }
}

TEST_F(StoreScreenTest, SupportOpensTheMailAndTheEscapedSearchAndCountsAsDeclining) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Support");
    auto* support = rt::FindObjectOfType<SupportMenu>();
    ASSERT_NE(support, nullptr);
    ASSERT_TRUE(support->_searchField);
    auto& opened = rt::services::Browser::Opened();
    opened.clear();
    support->_searchField->SetText("chest & gems?");
    support->SearchFaq();
    Frames(40);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://help.vantor.invalid/search?query=chest%20%26%20gems%3F");
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    EXPECT_TRUE(FakeMobileLobby::Instance().GetPlayer().m_hasDeclinedRating);
}

// The search is typed into the field: hovering it lights its frame, a tap focuses it, the keys spell the
// words over the hint, Return ends the editing and the search button looks the words up.
TEST_F(StoreScreenTest, TheSupportSearchIsTypedIntoItsField) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Support");
    auto* support = rt::FindObjectOfType<SupportMenu>();
    ASSERT_NE(support, nullptr);
    auto* field = dynamic_cast<XInputField*>(support->_searchField.Get());
    ASSERT_NE(field, nullptr);
    auto* visual = field->GetGameObject()->GetComponent<SelectableVisual>();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(field->GetPlaceholder(), nullptr);
    auto* hint = dynamic_cast<rt::Text*>(field->GetPlaceholder());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetText(), "Search the help pages");
    EXPECT_TRUE(hint->GetGameObject()->IsActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(support->GetGameObject(), "SupportContent/SearchField"));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(visual->CurrentState(), SelectionState::Highlighted) << "the pointer rests on the field";
    for (rt::KeyCode key : {rt::KeyCode::C, rt::KeyCode::H, rt::KeyCode::E, rt::KeyCode::S, rt::KeyCode::T,
                            rt::KeyCode::Return}) {
        rt::Input::InjectKey(key, true);
        Frames(1);
        rt::Input::InjectKey(key, false);
        Frames(1);
    }
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "chest");
    ASSERT_NE(field->GetTextComponent(), nullptr);
    EXPECT_EQ(field->GetTextComponent()->GetText(), "chest");
    EXPECT_FALSE(hint->IsEnabled()) << "the hint goes once there is text";
    auto& opened = rt::services::Browser::Opened();
    opened.clear();
    ASSERT_NO_FATAL_FAILURE(Tap(support->GetGameObject(), "SupportContent/SearchButton"));
    Frames(40);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://help.vantor.invalid/search?query=chest");
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
