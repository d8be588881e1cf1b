/*
 * Keeps one wallet's balance in step with the platform. The constructor ties the balance answer,
 * its completion and the lobby's refresh message to this object's address, so a wallet must stay
 * where it was built.
 */
#include "services/commerce/QuessaWallet.h"

#include "net/messaging/ClientMobileLobby.h"

namespace Kyr::Mobile::Services {

QuessaWallet::QuessaWallet(QuessaWalletDefinition definition)
    : Definition(std::move(definition)), WalletBalanceCallbackObject(Definition.m_QuessaExternalCurrencyId) {
    _balanceToken = WalletBalanceCallbackObject.OnTvkRequestSuccess.Subscribe(
        [this](std::shared_ptr<orbit::Quessa::Wallet::Balance> balance) {
            if (balance) OnWalletBalance(balance->_GetBalance());
        });
    WalletBalanceCallbackObject.AfterCompletion = [this] { AfterAnswer(); };
    _refreshToken =
        Kyr::Mobile::Messaging::ClientMobileLobby::MessageHandlers::OnMsgRefreshWalletReceived().Subscribe(
            [this](const Kyr::Mobile::Messaging::ClientMobileLobby::MsgRefreshWallet& message) {
                if (message.currencyType == static_cast<uint32_t>(CurrencyType())) RefreshBalance();
            });
}

MakeTvkRequestResult QuessaWallet::RefreshBalance() {
    auto r = WalletBalanceCallbackObject.MakeRequest();
    // Only a pending request queues another; other failures are just returned to the caller.
    if (r == MakeTvkRequestResult::FAIL_ALREADY_PENDING) _refreshQueued = true;
    return r;
}

void QuessaWallet::AfterAnswer() {
    // The answer in flight may predate the change that asked for the refresh.
    if (std::exchange(_refreshQueued, false)) RefreshBalance();
}

void QuessaWallet::OnWalletBalance(int32_t balance) {
    // The balance starts at 0, so a first answer of 0 raises no event.
    if (balance == _balance) return;
    _balance = balance;
    OnBalanceChanged.Invoke(*this);
}

}  // namespace Kyr::Mobile::Services
