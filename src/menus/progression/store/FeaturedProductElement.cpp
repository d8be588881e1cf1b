/*
 * Fills one store tile from a purchasable product. Setting the product triggers Refresh, which
 * writes the name, price and icon, then follows the product's inventory key to an item and that
 * item's rewards for the player's arena. A tile whose item or rewards cannot be found deactivates
 * itself, and a later Refresh that finds them turns it on again. Buy hands the product to the
 * purchase context through GameOptionsManager.
 */
#include "menus/progression/store/FeaturedProductElement.h"

#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/progression/store/StoreServices.h"

// 5 and 10 give "5 - 10"; 5 and 5, or 5 and an unset maximum of 0, give "5".
std::string FeaturedProductElement::QuantityText(int32_t minimum, int32_t maximum) {
    if (maximum != 0 && maximum != minimum) return std::to_string(minimum) + " - " + std::to_string(maximum);
    return std::to_string(minimum);
}

void FeaturedProductElement::SetStorePurchasableProduct(std::shared_ptr<IPurchasable> product) {
    _storePurchasableProduct = std::move(product);
    // With a null product Refresh returns at once, and the tile keeps what it last showed.
    Refresh();
}

void FeaturedProductElement::Initialize(StoreData* storeData, rt::Transform* parent) {
    _storeData = storeData;
    // The store data is kept even without a parent; only the placement is skipped.
    if (!parent) return;
    GetTransform()->SetParent(parent, false);
    // Each tile goes in front of its siblings, so initializing A and then B under one parent shows
    // B first.
    GetTransform()->SetSiblingIndex(0);
    GetTransform()->SetLocalScale({1, 1, 1});
}

void FeaturedProductElement::Refresh() {
    if (!_storePurchasableProduct) return;
    const CatalogProductDef def = _storePurchasableProduct->GetProductDef();
    auto* assets = Store::Assets();
    if (auto* t = _nameText.Get()) t->SetText(Store::Localize(def.m_nameKey.ToString()));
    if (auto* t = _priceText.Get()) t->SetText(_storePurchasableProduct->GetPriceTag());
    if (auto* image = _elementImage.Get(); image && assets)
        image->SetSprite(assets->GetIcon(_storePurchasableProduct->GetIconName()));
    // The same key names the inventory item here and appears in the log when the lookup fails.
    const InventoryItem* item = InventoryItemLookUpTable::Find(def.m_iconAndInventoryKey);
    if (!item) {
        rt::Log::Error(def.m_iconAndInventoryKey + " not in InventoryItemLookUpTable");
        GetGameObject()->SetActive(false);
        return;
    }
    auto* player = Store::PlayerResources();
    // Without a player record the rewards are those of arena 0.
    const RewardInfos rewards = item->GetRewardInfos(player ? player->GetCurrentArena() : 0);
    // The result is optional, so a missing list and an empty one both count as no rewards.
    if (!rewards || rewards->empty()) {
        rt::Log::Error(def.m_iconAndInventoryKey + " has no reward info.");
        GetGameObject()->SetActive(false);
        return;
    }
    // Needed because an earlier Refresh may have switched this tile off for another product.
    GetGameObject()->SetActive(true);
    // Runs over the tile's lines, not the rewards: with three lines and two rewards the third line
    // is hidden, and with five rewards the last two are not listed. The skip for hidden lines
    // comes before the list is indexed.
    for (size_t i = 0; i < _chestTopContent.size(); ++i) {
        const ChestContent& line = _chestTopContent[i];
        const bool shown = i < rewards->size();
        if (auto* g = line.m_contentObject.Get()) g->SetActive(shown);
        if (!shown) continue;
        const RewardInfo& reward = (*rewards)[i];
        if (auto* t = line.m_resourceQuantity.Get())
            t->SetText(QuantityText(reward.AmountMin, reward.AmountMax));
        if (auto* image = line.m_resourceImage.Get(); image && assets)
            image->SetSprite(assets->GetIcon(reward.ItemIcon));
        // ItemIcon serves both as the icon name and as the localization key of the reward's name.
        if (auto* t = line.m_resourceName.Get()) t->SetText(Store::Localize(reward.ItemIcon));
    }
}

void FeaturedProductElement::Buy() {
    // A tile without a product, as after ResetForPool, ignores the click.
    if (!_storePurchasableProduct) return;
    if (auto* options = GameOptionsManager::Instance()) options->ItemToBuy = _storePurchasableProduct;
    Store::RequestContext(_purchaseContextTag);
}
