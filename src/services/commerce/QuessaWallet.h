// QuessaWallet: one platform wallet of a game currency and its last known balance. A refresh asked while
// one is in flight is not lost: one more refresh follows the answer. The lobby's MsgRefreshWallet for the
// wallet's currency refreshes it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Event.h"
#include "services/commerce/CommerceRequests.h"

namespace Kyr::Mobile::Services {

struct QuessaWalletDefinition {
    int32_t m_CurrencyType = 0;
    std::string m_QuessaExternalCurrencyId;
};

class QuessaWallet {
public:
    explicit QuessaWallet(QuessaWalletDefinition definition);
    QuessaWalletDefinition Definition;
    WalletBalanceTvkRequestCallback WalletBalanceCallbackObject;
    rt::Event<QuessaWallet&> OnBalanceChanged;

    int32_t CurrencyType() const { return Definition.m_CurrencyType; }
    const std::string& QuessaExternalCurrencyId() const { return Definition.m_QuessaExternalCurrencyId; }
    int32_t Balance() const { return _balance; }
    // FAIL_ALREADY_PENDING while one is in flight; one more refresh then follows its answer.
    MakeTvkRequestResult RefreshBalance();
    void OnWalletBalance(int32_t balance);

private:
    void AfterAnswer();

    int32_t _balance = 0;
    bool _refreshQueued = false;
    rt::Subscription _balanceToken, _errorToken, _refreshToken;
};

}  // namespace Kyr::Mobile::Services
