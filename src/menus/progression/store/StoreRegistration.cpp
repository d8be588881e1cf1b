/*
 * Connects the store screens to the registries through which the rest of the program reaches them.
 * One call supplies the product maker, the runtime types, the store manager's create method, the
 * currency-to-category link, the tile pools and the named button methods. The work runs once per
 * process, however often it is requested. The two local structs implement interfaces, so callers
 * of those interfaces need not know the store's classes.
 */
#include "menus/progression/store/StoreRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "gamedata/StoreData.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/store/CampaignOfferPopup.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/PurchaseConfirmationPopup.h"
#include "menus/progression/store/RateAppMenu.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "menus/progression/store/StorePools.h"
#include "menus/progression/store/SupportMenu.h"
#include "services/device/GameCenterLocalPlayer.h"
#include "ui/MethodRegistry.h"

namespace {

// Makes each product as a new shared object with its own copy of the definition. Shared ownership
// is required for StorePurchasable, whose purchase flow takes weak references to itself. The
// catalog product isn't set here, so until it is, GetPrice returns 0.
struct StoreScreenProducts final : StoreProductMaker {
    std::shared_ptr<StorePurchasable> MakeStoreProduct(const CatalogProductDef& def) override {
        auto product = std::make_shared<StorePurchasable>();
        product->m_additionalData = def;
        return product;
    }
    std::shared_ptr<LobbyPurchasable> MakeLobbyProduct(const CatalogProductDef& def) override {
        auto product = std::make_shared<LobbyPurchasable>();
        product->m_data = def;
        return product;
    }
};

// The buy-currency prompt's yes leads to the store on the category that sells the currency. A prompt raised
// over the store (a purchase short of currency) goes back to the open store, which is not entered again, so
// that store turns to the category at once.
struct StoreMenuCategoryOfCurrency final : StoreCategoryOfCurrency {
    // Currency 3 leads to the soft-currency category and 2 to the hard-currency one. With id 3 and
    // the store open, the menu switches immediately; with it closed, the category is kept for the
    // next entry. Any other id returns early and leaves an earlier choice untouched.
    void ShowAtNextEntry(int32_t currencyId) override {
        CatalogCategory category = CatalogCategory::None;
        if (currencyId == 3) category = CatalogCategory::SoftCurrency;
        if (currencyId == 2) category = CatalogCategory::HardCurrency;
        if (category == CatalogCategory::None) return;
        if (StoreMenu* open = StoreMenu::CurrentOpenedMenu())
            open->ShowCategory(category);
        else
            StoreMenu::ShowCategoryAtNextEntry(category);
    }
};

}  // namespace

// Can be called again or from several threads: call_once runs the body a single time and makes
// concurrent callers wait until it has finished.
void RegisterMenusStoreTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        StoreProductMaker::Register<StoreScreenProducts>();
        for (const rt::TypeInfo* type :
             {&StoreManager::StaticType(), &StoreMenu::StaticType(), &StoreElement::StaticType(),
              &FeaturedProductElement::StaticType(), &PurchaseConfirmationPopup::StaticType(),
              &RateAppMenu::StaticType(), &RateAppDialogReceiver::StaticType(), &SupportMenu::StaticType(),
              &CampaignOfferPopup::StaticType(),
              &GameCenterLocalPlayerPlugin::GameCenterLocalPlayer::StaticType()})
            rt::TypeRegistry::Register(*type);
        StoreManager::RegisterCreateMethod();
        StoreCategoryOfCurrency::Register<StoreMenuCategoryOfCurrency>();
        ProjectVantor::Pooling::RegisterStorePools();
        // The names are looked up as text, so they must match the ones the buttons use exactly.
        // "Buy" is registered for three classes and the rate-app names for two; the class in the
        // method pointer tells them apart.
        rt::MethodRegistry::Register("ChangeCategory", &StoreMenu::ChangeCategory);
        rt::MethodRegistry::Register("Buy", &StoreElement::Buy);
        rt::MethodRegistry::Register("OpenContentPopup", &StoreElement::OpenContentPopup);
        rt::MethodRegistry::Register("Buy", &FeaturedProductElement::Buy);
        rt::MethodRegistry::Register("Confirm", &PurchaseConfirmationPopup::Confirm);
        rt::MethodRegistry::Register("RateButton", &RateAppMenu::RateButton);
        rt::MethodRegistry::Register("DontRateButton", &RateAppMenu::DontRateButton);
        rt::MethodRegistry::Register("GoToAndroidStore", &RateAppMenu::GoToAndroidStore);
        rt::MethodRegistry::Register("ExitAsRated", &RateAppMenu::ExitAsRated);
        rt::MethodRegistry::Register("ExitAsDeclined", &RateAppMenu::ExitAsDeclined);
        rt::MethodRegistry::Register("GoToAndroidStore", &RateAppDialogReceiver::GoToAndroidStore);
        rt::MethodRegistry::Register("ExitAsRated", &RateAppDialogReceiver::ExitAsRated);
        rt::MethodRegistry::Register("ExitAsDeclined", &RateAppDialogReceiver::ExitAsDeclined);
        rt::MethodRegistry::Register("ContactSupport", &SupportMenu::ContactSupport);
        rt::MethodRegistry::Register("SearchFaq", &SupportMenu::SearchFaq);
        rt::MethodRegistry::Register("ClosePopup", &SupportMenu::ClosePopup);
        rt::MethodRegistry::Register("Buy", &CampaignOfferPopup::Buy);
    });
}
