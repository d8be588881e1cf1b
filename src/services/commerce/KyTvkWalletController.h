// KyTvkWalletController: the platform wallets, one per definition of the commerce configuration, and the
// map between game currency types and the platform's external currency ids. Balances are refreshed at each
// platform sign-in. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/collections/BidirectionalDictionary.h"
#include "engine/core/KyMonoSingleton.h"
#include "services/commerce/QuessaWallet.h"

namespace Kyr::Mobile::Services {

class KyTvkWalletController : public KyMonoSingleton<KyTvkWalletController> {
    RT_OBJECT(KyTvkWalletController, KyMonoSingleton<KyTvkWalletController>,
              "Kyr.Mobile.Services.KyTvkWalletController")
public:
    static constexpr const char* REAL_MONEY_CURRENCY_EXTERNAL_ID = "real-money";

    int32_t RealMoneyCurrencyTypeEnumValue = -1;
    std::vector<QuessaWalletDefinition> WalletDefinitions;
    std::vector<std::unique_ptr<QuessaWallet>> Wallets;
    std::unique_ptr<Kyr::Collections::BidirectionalDictionary<int32_t, std::string>>
        CurrencyTypeToQuessaExternalCurrencyId;

    void RefreshAllWalletBalances();
    QuessaWallet* GetWallet(int32_t currencyType) const;
    bool TryGetWallet(int32_t currencyType, QuessaWallet*& wallet) const;
    bool TryGetWallet(const std::string& externalCurrencyId, QuessaWallet*& wallet) const;
    // The currency type of an external id; NONE (0) when unmapped.
    int32_t CurrencyTypeOf(const std::string& externalCurrencyId) const;

    // The commerce configuration's wallet part, read when the controller wakes.
    static constexpr const char* ConfigResource = "Services/KyTvkCommerce";

protected:
    void OnAwake() override;
    void Start() override;

private:
    rt::Subscription _authToken;
};

}  // namespace Kyr::Mobile::Services
