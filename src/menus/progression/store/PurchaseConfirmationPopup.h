// PurchaseConfirmationPopup: the one place where every purchase is confirmed. It shows the item stored in
// GameOptionsManager.ItemToBuy when it opens; its confirm button starts that item's purchase, which closes
// the popup itself when the purchase ends or cannot start.
#pragma once

#include <memory>
#include <string>

#include "gamedata/Purchasables.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

class PurchaseConfirmationPopup : public DOTweenMenu {
    RT_OBJECT(PurchaseConfirmationPopup, DOTweenMenu, "PurchaseConfirmationPopup")
public:
    static constexpr const char* ITEM_CONFIRMATION_KEY = "menu_shop_buy_item";

    rt::Ref<rt::Image> _itemImage;
    rt::Ref<rt::Text> _itemName;
    rt::Ref<rt::RichText> _itemPrice;  // the price tag draws its currency icons inline

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_itemImage", _itemImage);
        v("_itemName", _itemName);
        v("_itemPrice", _itemPrice);
    }

    void Confirm();
    const std::shared_ptr<IPurchasable>& PurchaseItem() const { return _purchaseItem; }

    // The confirmation text: the localized format with each "\n" sequence a line break, trimmed, {0} the
    // description. A format without a usable placeholder is shown as it is.
    static std::string ConfirmationText(std::string format, const std::string& description);

protected:
    void OnOpen(Callback onComplete) override;

private:
    std::shared_ptr<IPurchasable> _purchaseItem;
};
