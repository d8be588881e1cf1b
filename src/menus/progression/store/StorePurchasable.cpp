// StorePurchasable: prices, texts and the purchase flows of a store product. A fake-purchase product is
// paid from the offline lobby's balance, checked and debited on that same balance. A platform purchase
// turns the interface's input off until its completion, a lobby re-registration or a time-out (the input
// comes back and the confirmation popup closes); it drops only its own subscription to the shared
// completion event.
#include <fmt/format.h>

#include "Log.h"
#include "Time.h"
#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "playerrecord/Player.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/store/PurchaseCompletion.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "menus/progression/store/StoreServices.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/commerce/CatalogProduct.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"
#include "session/connections/KyLobbyConnectionController.h"

using Kyr::Mobile::Services::CatalogProduct;
using Kyr::Mobile::Services::KyTvkCatalogController;
using FulfillResult = Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult;

namespace {

// Does nothing when no popup panel exists, so callers log the failure themselves instead of
// relying on the player seeing it.
void ShowError(const std::string& text) {
    if (auto* popup = InfoPopupPanel::Instance()) popup->OpenPanel("Error", text, InfoPopupImage::None);
}

// Offers the player more of the given currency; without a panel the request is dropped.
void OpenBuyCurrency(int32_t currencyId) {
    if (auto* panel = BuyCurrencyPanel::Instance()) panel->OpenPanel(currencyId);
}

// Tells the reserved operation ids apart from real ones. A null result means the id is none of the
// four listed, which ConfirmCatalogPurchase takes as an accepted purchase; otherwise the name goes
// into the error text.
const char* OperationIdName(uint64_t id) {
    switch (id) {
        case StorePurchasable::NoOperationPendingOperationId:
            return "NoOperationPendingOperationId";
        case StorePurchasable::ErrorOperationId:
            return "ErrorOperationId";
        case StorePurchasable::InternalOperationId:
            return "InternalOperationId";
        case StorePurchasable::InvalidOperationId:
            return "InvalidOperationId";
        default:
            return nullptr;
    }
}

// Cuts blanks and line breaks from both ends and keeps those inside. For two spaces, "Gold pack"
// and a newline, first is 2 and last is 10, so the 9 characters from index 2 remain. Text made up
// of blanks alone gives an empty string, which also keeps npos out of the length sum.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string StorePurchasable::GetProductDescription() const {
    std::string text = Store::Localize(m_additionalData.m_descriptionKey.ToString());
    // Just the currency-only products take the currency's name in their text: "{0} pack" with the
    // name "Gems" becomes "Gems pack". Without store data or a matching currency the text stays
    // unformatted.
    if (m_additionalData.IsCurrencyOnly()) {
        CurrencyDef currency;
        auto* assets = Store::Assets();
        StoreData* data = assets ? assets->GetStoreData() : nullptr;
        if (data && data->TryGetCurrencyDef(m_additionalData.m_currencyId, currency)) {
            const std::string name = Store::Localize(currency.m_nameKey.ToString());
            try {
                // The text is localized data, not a compile-time literal, hence the runtime format
                // and the catch. If formatting throws, the assignment never happens and the raw
                // text is still returned.
                text = fmt::format(fmt::runtime(text), name);
            } catch (const fmt::format_error&) {
                rt::Log::Error("[StorePurchasable.GetProductDescription] The description of product " +
                               std::to_string(m_additionalData.m_id) +
                               " is not a format with one placeholder");
            }
        }
    }
    return Trim(std::move(text));
}

// Reads the first catalog price alone. Zero also stands for a missing catalog product, an empty
// price list or a null first entry, so it doesn't prove that the product is free.
int32_t StorePurchasable::GetPrice() const {
    if (!m_catalogProduct) return 0;
    const auto& prices = m_catalogProduct->GetPrices();
    if (prices.empty() || !prices.front()) return 0;
    return static_cast<int32_t>(prices.front()->Amount());
}

std::string StorePurchasable::GetPriceTag() const {
    // Tested before the catalog product, because a fake purchase takes its price from the
    // definition and can show a tag without any catalog entry.
    if (m_additionalData.m_fakePurchase)
        return StoreManager::GetPriceTagForCurrency(m_additionalData.m_fakePrice,
                                                    m_additionalData.m_fakeCurrencyId);
    if (!m_catalogProduct) return {};
    const auto& prices = m_catalogProduct->GetPrices();
    // A first-party product shows the first price's own amount string; the currency tags built
    // below are for the other products.
    if (m_catalogProduct->IsFirstPartyProduct())
        return prices.empty() || !prices.front() ? std::string() : prices.front()->AmountString();
    // Tags of several prices are joined in list order with no separator, and null entries are
    // skipped. No usable price leaves the tag empty.
    std::string tag;
    for (const auto& price : prices)
        if (price)
            tag += StoreManager::GetPriceTagForCurrency(static_cast<int32_t>(price->Amount()),
                                                        price->CurrencyType());
    return tag;
}

// Entry point of both flows. The definition's flag alone picks the path, so a fake purchase never
// reaches the catalog controller.
void StorePurchasable::ConfirmPurchaseAttempt() {
    if (m_additionalData.m_fakePurchase)
        ConfirmFakePurchase();
    else
        ConfirmCatalogPurchase();
}

void StorePurchasable::ConfirmFakePurchase() {
    using ProjectVantor::MobileLobby::FakeMobileLobby;
    // Leaves the confirmation first, so that the error, the currency panel or the success result
    // opens after the step back was requested.
    Store::RequestContextBack();
    const int32_t price = m_additionalData.m_fakePrice;
    const int32_t currency = m_additionalData.m_fakeCurrencyId;
    if (!FakeMobileLobby::HasInstance()) {
        // Only the offline balance pays a fake purchase; nothing else may be debited for it.
        rt::Log::Error("[StorePurchasable.ConfirmPurchaseAttempt] Product " +
                       std::to_string(m_additionalData.m_id) +
                       " is a fake purchase but no offline lobby holds a balance to pay it");
        ShowError("Purchase attempt error:\nTry again later\n");
        return;
    }
    auto& lobby = FakeMobileLobby::Instance();
    // A balance equal to the price is enough. With a price of 50 and a balance of 80 the lobby is
    // left with 30, while a price of 100 fails both tests and ends at the currency panel with
    // nothing debited.
    if (currency == static_cast<int32_t>(CurrencyType::HARD_CURRENCY) && lobby.GetHardCurrency() >= price) {
        lobby.SetHardCurrency(lobby.GetHardCurrency() - price);
        // There is no catalog product to pass on, so the success handler has to cope with null.
        OnPurchaseSuccessful(nullptr);
        return;
    }
    if (currency == static_cast<int32_t>(CurrencyType::SOFT_CURRENCY) && lobby.GetSoftCurrency() >= price) {
        lobby.SetSoftCurrency(lobby.GetSoftCurrency() - price);
        OnPurchaseSuccessful(nullptr);
        return;
    }
    // Reached when the balance is too low, and also when the currency is neither hard nor soft.
    OpenBuyCurrency(currency);
}

// Runs all refusals first, then attempts the purchase, and only after it is accepted subscribes,
// turns the input off and starts the timer. A refused attempt therefore leaves no subscription or
// disabled input behind.
void StorePurchasable::ConfirmCatalogPurchase() {
    using ProjectVantor::Session::KyLobbyConnectionController;
    // Remembered now so that the input is later given back to the same event system that lost it,
    // even if another one has become current.
    _eventSystem = rt::EventSystem::GetCurrent();
    auto* catalogs = KyTvkCatalogController::HasInstance() ? KyTvkCatalogController::Instance() : nullptr;
    if (!catalogs || !m_catalogProduct) {
        Store::RequestContextBack();
        ShowError("Purchase attempt error:\nTry again later\n");
        rt::Log::Error("[PurchaseConfirmationPopup.Confirm] The product is not in a platform catalog");
        return;
    }
    // One platform purchase at a time: the completion event is shared by all products, and a
    // second attempt stops here before it subscribes to anything.
    if (catalogs->IsOperationPending()) {
        ShowError("Purchase attempt error:\nA purchase attempt is already pending");
        rt::Log::Error("[PurchaseConfirmationPopup.Confirm] A purchase attempt operation is already pending");
        return;
    }
    // First-party products are paid in real money and keep this value; the others replace it with
    // the currency of their first price.
    int32_t currencyType = static_cast<int32_t>(CurrencyType::REAL_MONEY);
    const bool connected = KyLobbyConnectionController::HasInstance() &&
                           KyLobbyConnectionController::Instance()->IsConnectedToLobby();
    // The lobby grants what a store purchase brings: without it the store would take the payment and the
    // player would wait for a fulfilment nobody sends.
    if (m_catalogProduct->IsFirstPartyProduct() && !connected) {
        Store::RequestContextBack();
        ShowError(Store::Localize("menu_purchase_needs_connection"));
        rt::Log::Error(
            "[PurchaseConfirmationPopup.Confirm] A store purchase needs the lobby, which is not connected");
        return;
    }
    if (!m_catalogProduct->IsFirstPartyProduct()) {
        if (!connected) {
            Store::RequestContextBack();
            ShowError("Purchase attempt error:\nNot connected to the lobby");
            rt::Log::Error(
                "[PurchaseConfirmationPopup.Confirm] Trying to buy a non first party product but "
                "Client<->Lobby connection is inactive");
            return;
        }
        const auto& prices = m_catalogProduct->GetPrices();
        // The largest int32 marks a missing price here, and the next line stops before such a
        // value can reach AttemptPurchase.
        currencyType = prices.empty() || !prices.front() ? 2147483647 : prices.front()->CurrencyType();
        if (currencyType == 2147483647) return;
    }
    const uint64_t operation = m_catalogProduct->AttemptPurchase(currencyType);
    // The attempt reports failure through reserved ids rather than an exception, so the id must be
    // checked before waiting for a completion.
    if (const char* name = OperationIdName(operation)) {
        Store::RequestContextBack();
        ShowError(std::string("Purchase attempt error:\nTry again later\n") + name);
        rt::Log::Error(std::string("[PurchaseConfirmationPopup.Confirm] Attempt purchase failed - ") + name);
        return;
    }
    // The callbacks below hold the product weakly: neither the event nor the timer keeps it alive,
    // and a callback that arrives after its destruction does nothing. This needs the product to be
    // owned by a shared_ptr.
    std::weak_ptr<StorePurchasable> weak = weak_from_this();
    _completionToken = catalogs->OnCatalogPurchaseComplete.Subscribe(
        [weak](std::shared_ptr<CatalogProduct> product, FulfillResult result,
               std::optional<orbit::OrbitError> error, std::optional<std::string> transactionId) {
            if (auto self = weak.lock())
                self->OnCatalogPurchaseComplete(product, result, error, transactionId);
        });
    DisablePlayerInputs();
    // A new authentication with the lobby gives the input back but doesn't end the wait. The
    // completion subscription and the timer stay active, so a late result is still handled.
    if (Kyr::Mobile::Services::KyTvkAuthController::HasInstance())
        _authenticatedToken =
            Kyr::Mobile::Services::KyTvkAuthController::Instance()->OnAuthenticatedWithLobby().Subscribe(
                [weak] {
                    if (auto self = weak.lock()) self->RestorePlayerInputs();
                });
    _waiting = true;
    // One minute is the fallback for when no store manager is current; otherwise its configured
    // time-out applies.
    float timeout = 60.0f;
    if (auto* store = StoreManager::Current()) timeout = store->m_purchaseCompletionTimeoutSeconds;
    // A timer left from an earlier attempt would otherwise end the new wait too early.
    _timeout.Cancel();
    _timeout = CobbalEngine::Core::DelayedActionPool::AddUnscaled(
        [weak] {
            if (auto self = weak.lock()) self->OnPurchaseTimedOut();
        },
        timeout);
}

// The flag is set only if an event system was really switched off, which is what allows
// RestorePlayerInputs to switch it on again.
void StorePurchasable::DisablePlayerInputs() {
    if (auto* events = _eventSystem.Get()) {
        events->SetEnabled(false);
        _inputDisabled = true;
    }
    rt::Log::Info("[SotrePurchasable] DisablePlayerInputs");
}

// Can be called repeatedly. Once the flag is cleared, a further call doesn't touch the event
// system, so input disabled later by other code isn't enabled by mistake.
void StorePurchasable::RestorePlayerInputs() {
    if (_inputDisabled)
        if (auto* events = _eventSystem.Get()) events->SetEnabled(true);
    _inputDisabled = false;
    rt::Log::Info("[SotrePurchasable] RestorePlayerInputs");
}

// Common end of the wait for both completion and time-out. Dropping the token matters because the
// event is shared: a later purchase of another product would otherwise be handled here as well.
// The input is restored even if re-authentication has already done so.
void StorePurchasable::EndWaiting() {
    _completionToken.Reset();
    _authenticatedToken.Reset();
    _timeout.Cancel();
    _waiting = false;
    RestorePlayerInputs();
}

void StorePurchasable::OnPurchaseTimedOut() {
    // A timer that fires after the wait has ended must not show an error over a finished purchase.
    if (!_waiting) return;
    rt::Log::Error("[StorePurchasable] No purchase completion arrived for product " +
                   std::to_string(m_additionalData.m_id) + "; giving the input back");
    EndWaiting();
    Store::RequestContextBack();
    ShowError("Purchase attempt error:\nTry again later\n");
}

// Handles the platform's answer. The wait ends before the result is examined, so the input is back
// on whichever branch follows, including the early returns.
void StorePurchasable::OnCatalogPurchaseComplete(const std::shared_ptr<CatalogProduct>& product,
                                                 FulfillResult result, std::optional<orbit::OrbitError> error,
                                                 const std::optional<std::string>& transactionId) {
    EndWaiting();
    Store::RequestContextBack();
    // Describe turns the result and optional error into one action plus its log line and popup
    // text; the switch below only carries it out.
    const PurchaseCompletion outcome = PurchaseCompletion::Describe(result, error);
    if (outcome.logType) rt::Log::Write(*outcome.logType, outcome.logLine);
    switch (outcome.action) {
        case PurchaseCompletion::Action::BuyCurrency: {
            const auto& prices =
                product ? product->GetPrices()
                        : std::vector<std::shared_ptr<Kyr::Mobile::Services::CatalogProductPrice>>{};
            // Without a usable first price the panel is opened with currency id 0.
            OpenBuyCurrency(prices.empty() || !prices.front() ? 0 : prices.front()->CurrencyType());
            return;
        }
        case PurchaseCompletion::Action::ErrorPopup:
            // The popup text is either a localization key or ready text, and the outcome says
            // which.
            ShowError(outcome.localizePopupText ? Store::Localize(outcome.popupText) : outcome.popupText);
            return;
        case PurchaseCompletion::Action::Success:
            break;
    }
    // Only purchases of non-first-party products with a transaction id and at least one price are
    // reported to analytics. Skipping the report doesn't hold up the success handling below.
    if (product && transactionId && !product->IsFirstPartyProduct() && !product->GetPrices().empty()) {
        auto* analytics =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>();
        const auto& price = product->GetPrices().front();
        if (analytics && price) {
            analytics->SendTransactionEventLog(
                static_cast<CurrencyType>(price->CurrencyType()), m_additionalData.m_catalogCategory,
                *transactionId, static_cast<int32_t>(price->Amount()), price->AmountString(),
                CobbalEngine::Core::TransactionType::purchase, product->OrbitItem, {}, {}, {});
            analytics->SendPurchaseEventLog(false, product->LinkedGameId(), product->GetPrices(),
                                            m_additionalData.m_catalogCategory, *transactionId,
                                            product->OrbitItem, {});
        }
    }
    OnPurchaseSuccessful(product);
}

// Shared by both flows; product is null after a fake purchase. The order matters: the ignored list
// is updated before the menu refreshes at the end, so the refresh already sees the new entry.
void StorePurchasable::OnPurchaseSuccessful(const std::shared_ptr<CatalogProduct>& product) {
    // A fake purchase changes just the offline lobby's balance, so there are no wallet balances to
    // fetch again.
    if (!m_additionalData.m_fakePurchase && Kyr::Mobile::Services::KyTvkWalletController::HasInstance())
        Kyr::Mobile::Services::KyTvkWalletController::Instance()->RefreshAllWalletBalances();
    // The definition's once-only flag decides first; IsRepeatable is asked only when it is unset,
    // and gets null after a fake purchase.
    if (m_additionalData.m_canBePurchasedOnce || !StoreManager::IsRepeatable(product))
        StoreManager::AddProductToIgnoredProductsIds(m_additionalData.m_id);
    auto* player = Store::PlayerResources();
    if (m_additionalData.m_catalogCategory == CatalogCategory::Chests) {
        // Has to run before OpenChests, since the unlocked cards are to be kept as they were
        // before the chest.
        if (auto* options = GameOptionsManager::Instance()) options->KeepAllUnlockedCardsBeforeChest();
        if (player) {
            std::weak_ptr<StorePurchasable> weak = weak_from_this();
            // Subscribed before OpenChests is called, so that rewards announced during that call
            // aren't missed.
            _storeChestToken = player->onOpenStoreChest().Subscribe(
                [weak](const std::string& chestId,
                       const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
                    auto self = weak.lock();
                    if (!self) return;
                    // One chest per purchase: dropping the token keeps later store chests from
                    // being handled by this product again.
                    self->_storeChestToken.Reset();
                    if (auto* options = GameOptionsManager::Instance()) {
                        // The rewards, chest id and type are stored before the context change is
                        // requested, so they are in place when the chest screen is entered.
                        options->RewardsStacks = {rewards};
                        options->ChestsOpened = {chestId};
                        options->ChestTypeOpened = ChestType::Store;
                    }
                    Store::RequestContext(OPEN_CHEST_CONTEXT);
                });
            player->OpenChests({m_additionalData.m_iconAndInventoryKey}, ChestType::Store);
        }
    } else if (auto* popup = InfoPopupPanel::Instance()) {
        // Products other than chests have no opening screen and are confirmed by a popup, such as
        // "Gems pack bought!".
        popup->OpenPanel("Success", GetProductDescription() + " bought!", InfoPopupImage::None);
    }
    if (auto* events =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>()) {
        CobbalEngine::Core::GameplayEventData data;
        // Listeners receive the definition's id, not a catalog id, so the event has the same form
        // for fake and platform purchases.
        data.m_intData = m_additionalData.m_id;
        events->FireEvent(CobbalEngine::Core::GameplayEvent::ProductBought, data);
    }
    // Without an open store menu there is nothing to redraw.
    if (auto* menu = StoreMenu::CurrentOpenedMenu()) menu->RefreshCurrentCategory();
}
