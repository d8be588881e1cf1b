/*
 * Takes a product id through price, currency, balance and store record in that order, and stops at
 * the first step that settles the outcome. A successful run leaves the product in
 * GameOptionsManager and requests the caller's context.
 */
#include "menus/progression/chests/LobbyProductPurchase.h"

#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/store/StoreManager.h"

namespace ProgressionScreens {

bool StartLobbyProductPurchase(LobbyPurchasableId id, const std::string& purchaseContextTag) {
    auto* player = PlayerResources();
    int32_t price = 0, currency = 0;
    if (!player->TryGetLobbyPurchasablePrice(id, price) ||
        !player->TryGetLobbyPurchasableCurrencyId(id, currency))
        return false;
    // Tested before the store lookup, so a player short of currency takes this branch without the
    // product record being read.
    if (!StoreManager::HasEnoughCurrency(static_cast<CurrencyType>(currency), price)) {
        if (auto* panel = BuyCurrencyPanel::Instance()) panel->OpenPanel(currency);
        return true;
    }
    StoreData* store = Assets()->GetStoreData();
    std::shared_ptr<LobbyPurchasable> product;
    if (store == nullptr || !store->TryGetLobbyOnlyProduct(static_cast<int32_t>(id), product) || !product)
        return false;
    // Stored before the context change, so whatever that context opens can already read it.
    GameOptionsManager::Instance()->ItemToBuy = product;
    Contexts()->RequestContextChange(purchaseContextTag);
    return true;
}

}  // namespace ProgressionScreens
