// Offline, no lobby grants what the device's store sells: the founder pack's purchase is refused at its
// confirmation with words that say why, the store takes no payment, and the store answers again at once.
#include <gtest/gtest.h>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreMenu.h"
#include "services/PurchasingKit.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/commerce/CatalogProduct.h"
#include "services/commerce/KyTvkCatalogController.h"

namespace {

using namespace Journeys;
using namespace Kyr::Mobile::Services;
using rt::services::PurchasingKit;

// Puts one priced product in the device's store, signs in on the platform with no lobby to reach,
// and buys the product through the real menus. The checks then follow the refusal: its words, no
// payment, no pending purchase, and a store that still takes taps.
TEST(Journeys, OfflineADeviceStoreProductIsRefusedPlainlyAndNothingIsCharged) {
    JourneyDriver d("store-offline-device");
    // PurchasingKit is reached through static calls, so its products and payments outlive a
    // journey. The reset at the end is skipped when an ASSERT leaves the test early, which is why
    // the start clears too.
    PurchasingKit::Reset();
    PurchasingKit::Product founder;
    founder.id = "founder_pack";
    founder.localizedTitle = "Founder pack";
    founder.isoCurrencyCode = "EUR";
    founder.localizedPrice = 0.99;
    founder.localizedPriceString = "0,99 EUR";
    PurchasingKit::SetStoreProducts({founder});
    // Signed in on the platform as `make run` is, with no lobby behind the address its title storage names.
    ASSERT_TRUE(WriteTheSdkWorld(d, 1));
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(
        d.WaitFor([] { return KyTvkAuthController::IsAuthenticated(); }, "signed in on the platform"));
    ASSERT_TRUE(OpenTheStore(d));
    ASSERT_TRUE(d.Tap(kStore + "Categories/CategoryHardCurrency"));
    auto* catalogs = KyTvkCatalogController::Instance();
    // The catalog and the grid are filled separately, so both are awaited. Without this, at()
    // below would throw on a missing id and front() would be undefined on an empty grid.
    ASSERT_TRUE(d.WaitFor(
        [&] {
            return catalogs->FirstPartyCatalog &&
                   catalogs->FirstPartyCatalog->CatalogProducts.count("founder_pack") &&
                   StoreMenu::CurrentOpenedMenu() && !StoreMenu::CurrentOpenedMenu()->GridTiles().empty();
        },
        "the device store's pack in the grid"));
    const auto pack = catalogs->FirstPartyCatalog->CatalogProducts.at("founder_pack");
    const auto& tiles = StoreMenu::CurrentOpenedMenu()->GridTiles();
    ASSERT_TRUE(tiles.front().Get());
    // The tap below names its tile by the template's clone name, which says nothing about the
    // product. Comparing the front tile's id with the pack's linked id ties that tile to the
    // founder pack.
    ASSERT_EQ(tiles.front()->StorePurchasableProduct()->GetProductDef().m_id, pack->LinkedGameId())
        << "the device store's pack leads the gem packs";
    ASSERT_TRUE(d.Tap(kStore + "Grid/StoreElementTemplate(Clone)/Regular/BuyButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PurchaseConfirmation"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the confirmation popup open"));
    ASSERT_TRUE(d.Tap("PurchaseConfirmation/PurchaseConfirmationContent/ConfirmButton"));

    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    const std::string words = localization->GetLocalizedText("menu_purchase_needs_connection");
    // Relies on a missing entry coming back as its own key. Without this check the wait below
    // could be satisfied by a raw key shown on screen.
    ASSERT_NE(words, "menu_purchase_needs_connection") << "the refusal's words are in the language file";
    EXPECT_TRUE(d.WaitForText(words.substr(0, 30), 120)) << "no words said why the purchase was refused";
    // Read after the refusal's words have been waited for, so the confirm tap has had its effect
    // and an empty list means something.
    EXPECT_TRUE(PurchasingKit::Confirmed().empty()) << "the store took a payment";
    EXPECT_FALSE(catalogs->IsOperationPending()) << "a purchase is left waiting";
    ASSERT_TRUE(d.WaitForContext("Contexts/InfoPopup"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the notice open"));
    ASSERT_TRUE(d.Tap("StatusBar/InfoPopup/InfoPopupContent/CloseButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu/Store"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the store again"));
    // Switching category needs the store to handle input again, so a leftover popup or lock would
    // show here.
    EXPECT_TRUE(d.Tap(kStore + "Categories/CategoryChests")) << "the store does not answer";
    PurchasingKit::Reset();
}

}  // namespace
