// CampaignOfferPopup: shows an in-game campaign message delivered as analytics game parameters (title,
// description, image, button text and action) and optionally a store product to buy through the purchase
// confirmation. The popup object persists: each opening replaces the listeners the previous one added.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamedata/Purchasables.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/XButton.h"

class CampaignOfferPopup : public DOTweenMenu {
    RT_OBJECT(CampaignOfferPopup, DOTweenMenu, "CampaignOfferPopup")
public:
    rt::Ref<rt::Text> _title, _description, _buttonText;
    rt::Ref<rt::Image> _itemImage;
    rt::Ref<XButton> _button;
    std::string _purchaseContextTag = "Contexts/PurchaseConfirmation";
    // What a campaign may open and sell.
    std::vector<std::string> _allowedContexts;
    std::vector<int32_t> _allowedProductIds;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_title", _title);
        v("_description", _description);
        v("_buttonText", _buttonText);
        v("_itemImage", _itemImage);
        v("_button", _button);
        v("_purchaseContextTag", _purchaseContextTag);
        v("_allowedContexts", _allowedContexts);
        v("_allowedProductIds", _allowedProductIds);
    }

    void PopulateMessagesFromCampaign();
    void Buy();
    const std::shared_ptr<IPurchasable>& PurchasableInfo() const { return purchasableInfo; }

protected:
    void OnOpen(Callback onComplete) override;

private:
    std::shared_ptr<IPurchasable> purchasableInfo;
    std::map<std::string, rt::Json> _gameParameters;
    std::vector<uint64_t> _listeners;
    std::vector<std::shared_ptr<IPurchasable>> _bindingList;
};
