// LobbyPurchasable: the products the lobby prices and debits itself. The store only asks; the selling
// screens follow the player record's events.
#include "Log.h"
#include "playerrecord/Player.h"
#include "menus/progression/chests/PvpChest.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreServices.h"

namespace {

// Strips spaces, tabs and line breaks at both ends, so " a b " becomes "a b". Text made up of
// nothing else returns empty early; past that check find_last_not_of must find a character, which
// makes the length calculation valid.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string LobbyPurchasable::GetProductDescription() const {
    return Trim(Store::Localize(m_data.m_descriptionKey.ToString()));
}

// Gives an empty tag whenever no price can be shown: for an id other than the three listed,
// without a player record, or when the record has no currency or no price for the id.
std::string LobbyPurchasable::GetPriceTag() const {
    const auto id = static_cast<LobbyPurchasableId>(m_data.m_id);
    if (id != LobbyPurchasableId::PVPChest && id != LobbyPurchasableId::ExtraDailyQuests &&
        id != LobbyPurchasableId::MapSectionFogUnlock)
        return {};
    auto* player = Store::PlayerResources();
    int32_t currency = 0, price = 0;
    // The order of the tests matters: the null check guards both lookups, and the tag is built
    // only once currency and price have been filled in.
    if (!player || !player->TryGetLobbyPurchasableCurrencyId(id, currency) ||
        !player->TryGetLobbyPurchasablePrice(id, price))
        return {};
    return Trim(StoreManager::GetPriceTagForCurrency(price, currency));
}

// Asks to go back first, whatever the product, so the confirmation is left even on the paths that
// buy nothing. No outcome is returned; the quest and map purchases are requests made on the player
// record.
void LobbyPurchasable::ConfirmPurchaseAttempt() {
    Store::RequestContextBack();
    auto* player = Store::PlayerResources();
    switch (static_cast<LobbyPurchasableId>(m_data.m_id)) {
        case LobbyPurchasableId::PVPChest:
            PvpChest::UnlockPVPChests(false);
            return;
        case LobbyPurchasableId::ExtraDailyQuests:
            // Without a player record the request is dropped silently, unlike the map section
            // below, which logs.
            if (player) player->BuyExtraDailyQuests();
            return;
        case LobbyPurchasableId::MapSectionFogUnlock: {
            // A missing player and a missing current section both end up null here and share one
            // error path. The section is read at confirmation time, so the one current at that
            // moment is unlocked.
            auto* section = player ? player->GetCurrentMapSection() : nullptr;
            if (!section) {
                rt::Log::Error("[LobbyPurchasable.ConfirmPurchaseAttempt] No current map section to unlock");
                return;
            }
            player->UnlockMapSection(section->m_sectionId,
                                     ProjectVantor::Persistence::MapSectionUnlockType::Purchase);
            return;
        }
        // A free chest needs nothing beyond going back. An id without a case falls out of the
        // switch with the same effect.
        case LobbyPurchasableId::FreeChest:
            return;
    }
}
