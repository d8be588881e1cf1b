// The purchase start every screen selling a lobby-only product shares: short of currency opens the
// buy-currency prompt; otherwise the product becomes the item to buy and the confirmation popup opens.
#pragma once

#include <string>

#include "gamedata/CatalogRecords.h"

namespace ProgressionScreens {

// False when nothing was opened (no price, no currency or the store data lacks the product).
bool StartLobbyProductPurchase(LobbyPurchasableId id, const std::string& purchaseContextTag);

}  // namespace ProgressionScreens
