/*
 * Keeps the currency and level texts current and, in a second component, a free chest badge. On
 * enable the status bar subscribes to the wallets, the player record and chest currency, then
 * draws from the player resources. BalancesAreTheRecords selects the source of balances for both
 * registering and refreshing, so the two stay in step. The badge redraws on a chest event and also
 * by polling. Callbacks hold a Ref to their component and test it before use.
 */
#include "menus/collection/StatusBarManager.h"

#include "Clock.h"
#include "Time.h"
#include "playerrecord/SerializableDateTime.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/StatusBarRules.h"
#include "services/commerce/KyTvkWalletController.h"

using namespace Collection;

namespace {

using Kyr::Mobile::Services::KyTvkWalletController;
using Kyr::Mobile::Services::QuessaWallet;

constexpr int32_t kHardCurrency = 2, kSoftCurrency = 3;

// The wallet controller when one exists; the bar never creates it.
KyTvkWalletController* Wallets() {
    return KyTvkWalletController::HasInstance() ? KyTvkWalletController::Instance()
                                                : rt::FindObjectOfType<KyTvkWalletController>();
}

QuessaWallet* WalletOf(int32_t currencyType) {
    // Starts as null so that a missing controller gives null, which callers test for.
    QuessaWallet* wallet = nullptr;
    if (auto* controller = Wallets()) controller->TryGetWallet(currencyType, wallet);
    return wallet;
}

bool BalancesAreTheRecords() {
    // Both must hold: with local currency on but no lobby instance, the wallets are still used.
    return PlayerResources()->UseLocalCurrency() && ProjectVantor::MobileLobby::FakeMobileLobby::HasInstance();
}

}  // namespace

void StatusBarManager::RegisterWallets() {
    // A player whose balances live in the offline record is shown the record's, not the platform's
    // wallets, which hold other amounts.
    if (BalancesAreTheRecords()) return;
    RegisterWallet(WalletOf(kHardCurrency), _hardWallet);
    RegisterWallet(WalletOf(kSoftCurrency), _softWallet);
}

void StatusBarManager::RegisterWallet(QuessaWallet* wallet, FreshSubscription& token) {
    if (!wallet) return;
    // Dropping the old subscription first keeps a single one when the bar is enabled again after a
    // disable that kept it.
    token.Reset();
    rt::Ref<StatusBarManager> self(this);
    token = wallet->OnBalanceChanged.Subscribe([self](QuessaWallet& changed) {
        if (auto* s = self.Get()) s->UIRefreshWallet(changed);
    });
    // Subscribing comes before this call so that a change it raises reaches the handler; the
    // direct draw below shows the balance already held even if no event comes.
    wallet->RefreshBalance();
    UIRefreshWallet(*wallet);
}

void StatusBarManager::UnRegisterWallets() {
    _hardWallet.Reset();
    _softWallet.Reset();
}

void StatusBarManager::UIRefreshWallet(const QuessaWallet& wallet) {
    // A wallet of any other currency selects no text and is ignored.
    rt::Text* text = wallet.CurrencyType() == kHardCurrency   ? _hardCurrencyText.Get()
                     : wallet.CurrencyType() == kSoftCurrency ? _softCurrencyText.Get()
                                                              : nullptr;
    if (text) text->SetText(std::to_string(wallet.Balance()));
}

void StatusBarManager::RefreshWallets() {
    if (BalancesAreTheRecords()) {
        RefreshUI();
        return;
    }
    // No text is set here: a changed balance reaches the bar through the OnBalanceChanged
    // subscription.
    for (int32_t type : {kHardCurrency, kSoftCurrency})
        if (QuessaWallet* wallet = WalletOf(type)) wallet->RefreshBalance();
}

void StatusBarManager::OnEnable() {
    auto* resources = PlayerResources();
    RegisterWallets();
    rt::Ref<StatusBarManager> self(this);
    _recordChanged.Reset();
    _recordChanged = resources->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshUI();
    });
    _chestCurrency.Reset();
    _chestCurrency = resources->onOpenChestCurrency().Subscribe([self](int32_t, int32_t) {
        if (auto* s = self.Get()) s->RefreshWallets();
    });
    RefreshUI();
}

void StatusBarManager::OnDisable() {
    // With _canDisable off, the subscriptions outlive the disable and the texts keep updating.
    if (!_canDisable) return;
    UnRegisterWallets();
    _recordChanged.Reset();
    _chestCurrency.Reset();
}

void StatusBarManager::RefreshUI() {
    auto* resources = PlayerResources();
    if (auto* t = _hardCurrencyText.Get()) t->SetText(std::to_string(resources->GetHardCurrency()));
    if (auto* t = _softCurrencyText.Get()) t->SetText(std::to_string(resources->GetSoftCurrency()));
    if (auto* t = _levelText.Get()) t->SetText(std::to_string(resources->GetCurrentPlayerLevel()));
}

void NavBarFreeChestNotification::OnEnable() {
    rt::Ref<NavBarFreeChestNotification> self(this);
    _freeChestOpened.Reset();
    _freeChestOpened = PlayerResources()->onOpenFreeChest().Subscribe([self](const auto&) {
        if (auto* s = self.Get()) s->Refresh();
    });
    Refresh();
}

void NavBarFreeChestNotification::Refresh() {
    const auto* next = PlayerResources()->GetNextFreeChestTime();
    // Rounded down to whole seconds, so 12:00:05.9 is compared as 12:00:05.
    const auto now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    if (auto* image = _notificationImg.Get())
        image->SetEnabled(FreeChestClaimable(next ? next->ToDateTime() : std::nullopt, now));
    // Event refreshes restart the interval too: after one at 10.0, polling waits until the time
    // passes 11.0.
    _lastRefreshTime = rt::Time::GetTime();
}

void NavBarFreeChestNotification::Update() {
    if (rt::Time::GetTime() - _lastRefreshTime > 1.f) Refresh();
}
