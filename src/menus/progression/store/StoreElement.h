// StoreElement: one tile of the store grid: out of stock, the free chest (locked with its countdown, or
// claimable without confirmation), or a regular product that opens the purchase confirmation.
#pragma once

#include <memory>
#include <string>

#include "MonoBehaviour.h"
#include "gamedata/Purchasables.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "rendering/Material.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/widgets/XButton.h"

class StoreData;

class StoreElement : public rt::MonoBehaviour {
    RT_OBJECT(StoreElement, rt::MonoBehaviour, "StoreElement")
public:
    // Prices show their currency inline (<sprite name=HC>).
    rt::Ref<rt::RichText> _priceTagText;
    rt::Ref<rt::Text> _nameText, _descriptionText, _currencyText, _timerText;
    rt::Ref<rt::GameObject> _softCurrencyIcon, _hardCurrencyIcon, _currencySection, _regularSection,
        _outOfStockSection, _timer;
    rt::Ref<rt::GameObject> _contentButton;  // shown only for a product whose contents the popup can list
    rt::Ref<rt::Image> _icon, _backgroundImage, _buyBtnImage;
    rt::Ref<rt::Sprite> _regularProductBg, _promotedProductBg, _lockedSprite;
    rt::Ref<rt::Material> _grayScaleMaterial;
    rt::Ref<XButton> _buyBtn;
    std::string _chestInfoTag = "Contexts/ChestInfo";
    std::string _purchaseContextTag = "Contexts/PurchaseConfirmation";
    std::string _openChestContextTag = "Contexts/OpenChest";
    std::string _freeChestOpenLocalizationKey = "menu_shop_free_chest_open";

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_priceTagText", _priceTagText);
        v("_nameText", _nameText);
        v("_descriptionText", _descriptionText);
        v("_currencyText", _currencyText);
        v("_timerText", _timerText);
        v("_softCurrencyIcon", _softCurrencyIcon);
        v("_hardCurrencyIcon", _hardCurrencyIcon);
        v("_currencySection", _currencySection);
        v("_regularSection", _regularSection);
        v("_outOfStockSection", _outOfStockSection);
        v("_timer", _timer);
        v("_contentButton", _contentButton);
        v("_icon", _icon);
        v("_backgroundImage", _backgroundImage);
        v("_buyBtnImage", _buyBtnImage);
        v("_regularProductBg", _regularProductBg);
        v("_promotedProductBg", _promotedProductBg);
        v("_lockedSprite", _lockedSprite);
        v("_grayScaleMaterial", _grayScaleMaterial);
        v("_buyBtn", _buyBtn);
        v("_chestInfoTag", _chestInfoTag);
        v("_purchaseContextTag", _purchaseContextTag);
        v("_openChestContextTag", _openChestContextTag);
        v("_freeChestOpenLocalizationKey", _freeChestOpenLocalizationKey);
    }

    const std::shared_ptr<IPurchasable>& StorePurchasableProduct() const { return _storePurchasableProduct; }
    // Shows the product (refreshes the tile).
    void SetStorePurchasableProduct(std::shared_ptr<IPurchasable> product);

    void Initialize(rt::Transform* grid, StoreData* storeData);
    void Refresh();
    void Buy();
    void OpenContentPopup();
    bool IsFreeChest() const;
    void FillInfoFromCatalogProductDef(const CatalogProductDef& def);
    void OnOpenFreeChest(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards);
    bool IsLockedFreeChest() const { return _isLockedFreeChest; }
    // Back in its pool: no product, no countdown, no pending free-chest claim.
    void ResetForPool();

    // The countdown text: "Hh Mm" from one whole hour on, else "Mm Ss".
    static std::string FreeChestTimerText(int64_t remainingSeconds);

protected:
    void Update() override;

private:
    std::shared_ptr<IPurchasable> _storePurchasableProduct;
    StoreData* _storeData = nullptr;
    bool _isLockedFreeChest = false;
    float _lastFreeChestRefreshTime = -1.0f;
    rt::Subscription _freeChestToken;
};
