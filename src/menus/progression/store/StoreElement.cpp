/*
 * Drives one pooled store tile from the product it holds. Refresh chooses between out of stock,
 * locked free chest, claimable free chest and regular product, and Update runs the countdown while
 * the chest is locked, calling Refresh when the time is up. Buy either claims the free chest and
 * waits for its rewards, or stores the product in GameOptionsManager and requests the confirmation
 * context. Initialize must supply the store data before a product is set, since IsFreeChest is
 * false without it.
 */
#include "menus/progression/store/StoreElement.h"

#include <chrono>

#include "Clock.h"
#include "Log.h"
#include "Time.h"
#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "playerrecord/SerializableDateTime.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/progression/store/StoreServices.h"
#include "services/commerce/CatalogProduct.h"
#include "services/notifications/PushNotificationsManager.h"

// Drops the seconds once there is a whole hour: 3725 gives "1h 2m", while 125 gives "2m 5s".
std::string StoreElement::FreeChestTimerText(int64_t remainingSeconds) {
    const int64_t hours = remainingSeconds / 3600;
    const int64_t minutes = (remainingSeconds % 3600) / 60;
    const int64_t seconds = remainingSeconds % 60;
    if (hours >= 1) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

void StoreElement::SetStorePurchasableProduct(std::shared_ptr<IPurchasable> product) {
    _storePurchasableProduct = std::move(product);
    Refresh();
}

// Dropping the subscription matters as much as dropping the product: a late claim answer would
// otherwise open a chest from a tile already reused for something else. The store data stays.
void StoreElement::ResetForPool() {
    _storePurchasableProduct.reset();
    _isLockedFreeChest = false;
    _lastFreeChestRefreshTime = -1.0f;
    _freeChestToken.Reset();
}

namespace {
// An empty key, or one the loot table does not know, means there is nothing for the contents popup
// to list.
bool HasContents(const CatalogProductDef& def) {
    return !def.m_iconAndInventoryKey.empty() && InventoryItemLookUpTable::Find(def.m_iconAndInventoryKey);
}
}  // namespace

void StoreElement::Initialize(rt::Transform* grid, StoreData* storeData) {
    _storeData = storeData;
    if (!grid) return;
    GetTransform()->SetParent(grid, false);
    // The pool kept the tile's size on the screen when it took it back: under a scaled canvas that is not 1.
    GetTransform()->SetLocalScale({1, 1, 1});
}

// Compares pointers, not ids: the tile must hold the very object StoreData returns, which is what
// StoreManager::UpdateProductsData puts at the front of the daily deals.
bool StoreElement::IsFreeChest() const {
    if (!_storeData || !_storePurchasableProduct) return false;
    std::shared_ptr<LobbyPurchasable> freeChest;
    return _storeData->TryGetLobbyOnlyProduct(static_cast<int32_t>(LobbyPurchasableId::FreeChest),
                                              freeChest) &&
           freeChest == _storePurchasableProduct;
}

void StoreElement::Refresh() {
    if (!_storePurchasableProduct) return;
    const CatalogProductDef def = _storePurchasableProduct->GetProductDef();
    if (auto* g = _outOfStockSection.Get()) g->SetActive(def.m_isOutOfStock);
    if (auto* g = _regularSection.Get()) g->SetActive(!def.m_isOutOfStock);
    // Cleared before the out-of-stock return so that Update stops counting for a tile that no
    // longer shows a locked chest.
    _isLockedFreeChest = false;
    if (def.m_isOutOfStock) return;
    // A button that would open nothing (a currency pack, a product whose loot is not known) is not offered.
    if (auto* g = _contentButton.Get()) g->SetActive(HasContents(def));
    if (auto* g = _currencySection.Get()) g->SetActive(def.IsCurrencyOnly());
    auto* player = Store::PlayerResources();
    if (IsFreeChest()) {
        // Without player resources the chest shows as claimable, but Buy then returns without
        // claiming.
        const bool locked = player && player->IsFreeChestLocked();
        _isLockedFreeChest = locked;
        if (auto* t = _priceTagText.Get()) t->GetGameObject()->SetActive(!locked);
        if (auto* b = _buyBtn.Get()) b->SetInteractable(!locked);
        if (auto* g = _timer.Get()) g->SetActive(locked);
        if (auto* image = _buyBtnImage.Get()) image->SetMaterial(locked ? _grayScaleMaterial.Get() : nullptr);
        if (locked) {
            rt::Log::Info("[StoreElement.Refresh] Item is free chest, locked");
            if (auto* icon = _icon.Get()) icon->SetSprite(_lockedSprite.Get());
            if (auto* t = _nameText.Get()) t->SetText(Store::Localize(def.m_nameKey.ToString()));
            // A negative time makes the next Update write the countdown at once instead of waiting
            // a second. Returning here keeps FillInfoFromCatalogProductDef from replacing the
            // locked sprite.
            _lastFreeChestRefreshTime = -1.0f;
            return;
        }
        rt::Log::Info("[StoreElement.Refresh] Item is free chest, unlocked");
        if (auto* t = _priceTagText.Get()) t->SetText(Store::Localize(_freeChestOpenLocalizationKey));
        FillInfoFromCatalogProductDef(def);
        return;
    }
    if (auto* t = _priceTagText.Get()) t->GetGameObject()->SetActive(true);
    if (auto* b = _buyBtn.Get()) b->SetInteractable(true);
    if (auto* g = _timer.Get()) g->SetActive(false);
    FillInfoFromCatalogProductDef(def);
    if (auto* store = dynamic_cast<StorePurchasable*>(_storePurchasableProduct.get());
        store && !def.m_fakePurchase) {
        std::string quantity = "To be implemented";
        if (def.IsCurrencyOnly() && store->m_catalogProduct && store->m_catalogProduct->OrbitItem) {
            // The amount of a currency pack is the quantity of its first fulfilment; the list and
            // its first entry may both be missing.
            auto fulfillments = store->m_catalogProduct->OrbitItem->Fulfillments();
            if (fulfillments && !fulfillments->empty() && fulfillments->front())
                quantity = std::to_string(fulfillments->front()->Quantity());
        }
        if (auto* t = _currencyText.Get()) t->SetText(quantity);
    }
    if (auto* g = _hardCurrencyIcon.Get()) g->SetActive(def.IsHardCurrencyOnly());
    if (auto* g = _softCurrencyIcon.Get()) g->SetActive(def.IsSoftCurrencyOnly());
    if (auto* t = _priceTagText.Get()) t->SetText(_storePurchasableProduct->GetPriceTag());
}

void StoreElement::FillInfoFromCatalogProductDef(const CatalogProductDef& def) {
    if (auto* icon = _icon.Get())
        if (auto* assets = Store::Assets()) icon->SetSprite(assets->GetIcon(def.m_iconAndInventoryKey));
    if (auto* t = _nameText.Get()) t->SetText(Store::Localize(def.m_nameKey.ToString()));
    if (auto* t = _descriptionText.Get()) t->SetText(_storePurchasableProduct->GetProductDescription());
    if (auto* bg = _backgroundImage.Get())
        bg->SetSprite(def.m_isPromoted ? _promotedProductBg.Get() : _regularProductBg.Get());
}

void StoreElement::Update() {
    if (!_isLockedFreeChest) return;
    const float now = rt::Time::GetTime();
    // Limits the work to about once a second; a negative last time means no update has been made
    // yet, and passes.
    if (_lastFreeChestRefreshTime >= 0.0f && now - _lastFreeChestRefreshTime <= 1.0f) return;
    _lastFreeChestRefreshTime = now;
    auto* player = Store::PlayerResources();
    const auto* next = player ? player->GetNextFreeChestTime() : nullptr;
    const auto at = next ? next->ToDateTime() : std::nullopt;
    // The current time is cut to whole seconds: with the chest due at 12:00:10 and the clock at
    // 12:00:08.7, 2 seconds remain.
    const auto nowUtc = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    // A missing player or time counts as zero remaining, which leads to Refresh.
    const int64_t remaining = at ? (*at - nowUtc).count() : 0;
    if (remaining <= 0) {
        Refresh();
        return;
    }
    if (auto* t = _timerText.Get()) t->SetText(FreeChestTimerText(remaining));
}

void StoreElement::Buy() {
    if (!_storePurchasableProduct) return;
    const CatalogProductDef def = _storePurchasableProduct->GetProductDef();
    rt::Log::Info("[StoreElement.Buy] Pressed buy btn for item " + def.m_nameKey.ToString());
    auto* options = GameOptionsManager::Instance();
    if (IsFreeChest()) {
        auto* player = Store::PlayerResources();
        if (!player) return;
        if (options) options->KeepAllUnlockedCardsBeforeChest();
        rt::Log::Info("[StoreElement.Buy] Item is free chest, register event to onOpenFreeChest");
        // Subscribed before the claim is sent, so an answer arriving during ClaimFreeChest is
        // still heard. The handler holds a Ref and checks it, as the tile may be gone by then.
        _freeChestToken = player->onOpenFreeChest().Subscribe(
            [self =
                 rt::Ref<StoreElement>(this)](const CobbalEngine::Core::IPlayerResourcesManager::Rewards& r) {
                if (auto* element = self.Get()) element->OnOpenFreeChest(r);
            });
        player->ClaimFreeChest();
        return;
    }
    // The confirmation popup reads ItemToBuy when it opens, so it is set before the context is
    // requested.
    if (options) options->ItemToBuy = _storePurchasableProduct;
    Store::RequestContext(_purchaseContextTag);
}

void StoreElement::OnOpenFreeChest(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
    rt::Log::Info("[StoreElement.OnOpenFreeChest] Item is free chest, unregister event from onOpenFreeChest");
    // One claim, one answer: later chest openings must not run this tile's handler again.
    _freeChestToken.Reset();
    auto* player = Store::PlayerResources();
    if (player && !player->HasSentFreeChestNotifToday()) {
        player->SetFreeChestNotifDate();
        const auto* next = player->GetNextFreeChestTime();
        const auto at = next ? next->ToDateTime() : std::nullopt;
        if (at) {
            const auto delay =
                std::chrono::duration_cast<std::chrono::milliseconds>(*at - rt::Clock::Current().UtcNow());
            // A time already past gives a negative delay, which is raised to 0.
            Kyr::Mobile::Services::PushNotificationsManager::Instance().FreeChestIsReadyToClaim(
                std::max<int64_t>(0, delay.count()));
        }
    }
    if (auto* options = GameOptionsManager::Instance()) {
        // Filled before the chest context is requested, so the rewards are there when it opens.
        options->RewardsStacks = {rewards};
        options->ChestsOpened = {"Chest_Free"};
        options->ChestTypeOpened = ChestType::Free;
    }
    Store::RequestContext(_openChestContextTag);
    rt::Log::Info("[StoreElement.OnOpenFreeChest] Refresh");
    // Reads the lock again, so the tile moves from claimable to countdown if the claim locked the
    // chest.
    Refresh();
}

void StoreElement::OpenContentPopup() {
    if (!_storePurchasableProduct) return;
    const CatalogProductDef def = _storePurchasableProduct->GetProductDef();
    // Same test as the one that hides the button, for calls that reach here another way.
    if (!HasContents(def)) return;
    if (auto* options = GameOptionsManager::Instance()) {
        options->CurrentChestId = def.m_iconAndInventoryKey;
        options->CurrentChestNameKey = def.m_nameKey.ToString();
    }
    Store::RequestContext(_chestInfoTag);
}
