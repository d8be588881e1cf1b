/*
 * Shows the item waiting in GameOptionsManager and starts its purchase on confirmation. OnOpen
 * takes its own shared reference to the item and Confirm works from that, so a later change of
 * ItemToBuy does not alter what is bought. The item must therefore be stored before the popup
 * opens.
 */
#include "menus/progression/store/PurchaseConfirmationPopup.h"

#include <fmt/format.h>

#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/store/StoreServices.h"

std::string PurchaseConfirmationPopup::ConfirmationText(std::string format, const std::string& description) {
    // Replaces the two characters backslash and n by one line break; the search resumes just after
    // it.
    for (size_t at = format.find("\\n"); at != std::string::npos; at = format.find("\\n", at + 1))
        format.replace(at, 2, "\n");
    const auto first = format.find_first_not_of(" \t\r\n");
    const auto last = format.find_last_not_of(" \t\r\n");
    format = first == std::string::npos ? std::string() : format.substr(first, last - first + 1);
    try {
        // The format is runtime data, so a bad one throws here instead of failing to compile, and
        // the catch returns it trimmed.
        return fmt::format(fmt::runtime(format), description);
    } catch (const fmt::format_error&) {
        rt::Log::Error("[PurchaseConfirmationPopup.OnOpen] \"" + std::string(ITEM_CONFIRMATION_KEY) +
                       "\" is not a format with one placeholder");
        return format;
    }
}

void PurchaseConfirmationPopup::OnOpen(Callback onComplete) {
    auto* options = GameOptionsManager::Instance();
    _purchaseItem = options ? options->ItemToBuy : nullptr;
    if (_purchaseItem) {
        if (auto* t = _itemName.Get())
            t->SetText(ConfirmationText(Store::Localize(ITEM_CONFIRMATION_KEY),
                                        _purchaseItem->GetProductDescription()));
        if (auto* t = _itemPrice.Get()) t->SetText(_purchaseItem->GetPriceTag());
        if (auto* image = _itemImage.Get())
            if (auto* assets = Store::Assets())
                image->SetSprite(assets->GetIcon(_purchaseItem->GetIconName()));
    } else {
        rt::Log::Error("[PurchaseConfirmationPopup.OnOpen] No item to buy");
    }
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PurchaseConfirmationPopup::Confirm() {
    // Without an item there is nothing to buy, so confirming just goes back.
    if (!_purchaseItem) {
        Store::RequestContextBack();
        return;
    }
    // The purchase may drop the last other reference to the item.
    std::shared_ptr<IPurchasable> item = _purchaseItem;
    item->ConfirmPurchaseAttempt();
}
