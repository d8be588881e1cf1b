// FeaturedProductElement: one tile of the featured row: a special-offer chest with its reward lines. A
// product that is not a chest with rewards in the current arena hides its tile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "gamedata/Purchasables.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/Text.h"

class StoreData;

class FeaturedProductElement : public rt::MonoBehaviour {
    RT_OBJECT(FeaturedProductElement, rt::MonoBehaviour, "FeaturedProductElement")
public:
    struct ChestContent {
        rt::Ref<rt::GameObject> m_contentObject;
        rt::Ref<rt::Text> m_resourceName, m_resourceQuantity;
        rt::Ref<rt::Image> m_resourceImage;
        RT_FIELDS(m_contentObject, m_resourceName, m_resourceQuantity, m_resourceImage)
    };

    rt::Ref<rt::Text> _nameText;
    rt::Ref<rt::RichText> _priceText;  // the price with its currency inline
    rt::Ref<rt::Image> _elementImage;
    std::vector<ChestContent> _chestTopContent;
    std::string _purchaseContextTag = "Contexts/PurchaseConfirmation";

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
        v("_priceText", _priceText);
        v("_elementImage", _elementImage);
        v("_chestTopContent", _chestTopContent);
        v("_purchaseContextTag", _purchaseContextTag);
    }

    const std::shared_ptr<IPurchasable>& StorePurchasableProduct() const { return _storePurchasableProduct; }
    void SetStorePurchasableProduct(std::shared_ptr<IPurchasable> product);
    void Initialize(StoreData* storeData, rt::Transform* parent);
    void Refresh();
    void Buy();
    // Back in its pool: no product.
    void ResetForPool() { _storePurchasableProduct.reset(); }

    // A reward line's quantity: "min - max" when the maximum is set and differs, else the minimum.
    static std::string QuantityText(int32_t minimum, int32_t maximum);

private:
    std::shared_ptr<IPurchasable> _storePurchasableProduct;
    StoreData* _storeData = nullptr;
};
