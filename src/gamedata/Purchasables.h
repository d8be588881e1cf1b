// What the player can buy. The store data creates one shared object per authored product and hands it out;
// the behaviour lives with the store (src/menus/progression/store/StorePurchasable.cpp and
// LobbyPurchasable.cpp). Held through shared pointers: the store data's lookups, the store lists and
// GameOptionsManager.ItemToBuy share them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Event.h"
#include "gamedata/CatalogRecords.h"
#include "engine/core/DelayedActionHandle.h"
#include "ui/EventSystem.h"

namespace Kyr::Mobile::Services {
class CatalogProduct;
}
namespace Kyr::Ulm::UlmMessageEnums {
enum class FulfillStorePurchaseResult : int32_t;
}
namespace orbit {
enum class OrbitError : uint64_t;
}

class IPurchasable {
public:
    virtual ~IPurchasable() = default;
    virtual CatalogProductDef GetProductDef() const = 0;
    virtual std::string GetProductDescription() const = 0;
    // Used to sort the store lists.
    virtual int32_t GetPrice() const = 0;
    // The price text with inline currency sprites.
    virtual std::string GetPriceTag() const = 0;
    virtual std::string GetIconName() const = 0;
    // Starts the purchase; the confirmation popup calls it.
    virtual void ConfirmPurchaseAttempt() = 0;
};

// A product of the authored store table, bound to a platform catalog product, or a fake-purchase product
// paid from the offline balance.
class StorePurchasable : public IPurchasable, public std::enable_shared_from_this<StorePurchasable> {
public:
    static constexpr const char* OPEN_CHEST_CONTEXT = "Contexts/OpenChest";
    static constexpr uint64_t InvalidOperationId = 18446744073709551615ull;
    static constexpr uint64_t InternalOperationId = 18446744073709551614ull;
    static constexpr uint64_t ErrorOperationId = 18446744073709551613ull;
    static constexpr uint64_t NoOperationPendingOperationId = 0;

    std::shared_ptr<Kyr::Mobile::Services::CatalogProduct> m_catalogProduct;  // null for fake products
    CatalogProductDef m_additionalData;

    CatalogProductDef GetProductDef() const override { return m_additionalData; }
    std::string GetProductDescription() const override;
    int32_t GetPrice() const override;
    std::string GetPriceTag() const override;
    std::string GetIconName() const override { return m_additionalData.m_iconAndInventoryKey; }
    void ConfirmPurchaseAttempt() override;

    // True from a started platform purchase until its completion (or its time-out).
    bool IsWaitingForCompletion() const { return _waiting; }

private:
    void OnCatalogPurchaseComplete(const std::shared_ptr<Kyr::Mobile::Services::CatalogProduct>& product,
                                   Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult result,
                                   std::optional<orbit::OrbitError> error,
                                   const std::optional<std::string>& transactionId);
    void ConfirmFakePurchase();
    void ConfirmCatalogPurchase();
    void OnPurchaseSuccessful(const std::shared_ptr<Kyr::Mobile::Services::CatalogProduct>& product);
    void DisablePlayerInputs();
    void RestorePlayerInputs();
    void EndWaiting();
    void OnPurchaseTimedOut();

    rt::Ref<rt::EventSystem> _eventSystem;  // captured when a platform purchase starts
    rt::Subscription _completionToken, _authenticatedToken, _storeChestToken;
    CobbalEngine::Core::DelayedActionHandle _timeout;
    bool _waiting = false;
    bool _inputDisabled = false;
};

// A product the lobby sells and prices itself: the free chest, the PvP chests opened early, extra daily
// quests, the fog of the current map section.
class LobbyPurchasable : public IPurchasable {
public:
    CatalogProductDef m_data;

    CatalogProductDef GetProductDef() const override { return m_data; }
    std::string GetProductDescription() const override;
    int32_t GetPrice() const override { return 0; }
    std::string GetPriceTag() const override;
    std::string GetIconName() const override { return m_data.m_iconAndInventoryKey; }
    void ConfirmPurchaseAttempt() override;
};
