#include "services/commerce/KyTvkWalletController.h"

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Resources.h"
#include "services/accounts/KyTvkAuthController.h"

namespace Kyr::Mobile::Services {

void KyTvkWalletController::OnAwake() {
    std::string text;
    if (rt::Resources::ReadText(ConfigResource, text)) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object()) {
            RealMoneyCurrencyTypeEnumValue =
                json.value("RealMoneyCurrencyTypeEnumValue", RealMoneyCurrencyTypeEnumValue);
            for (auto& d : json.value("WalletDefinitions", nlohmann::json::array())) {
                if (!d.is_object()) continue;
                WalletDefinitions.push_back(
                    {d.value("m_CurrencyType", 0), d.value("m_QuessaExternalCurrencyId", std::string())});
            }
        } else {
            rt::Log::Error(std::string("[KyTvkWalletController] ") + ConfigResource +
                           " is not a JSON object");
        }
    }
    CurrencyTypeToQuessaExternalCurrencyId =
        std::make_unique<Kyr::Collections::BidirectionalDictionary<int32_t, std::string>>();
    CurrencyTypeToQuessaExternalCurrencyId->Add(RealMoneyCurrencyTypeEnumValue,
                                                REAL_MONEY_CURRENCY_EXTERNAL_ID);
    for (const auto& definition : WalletDefinitions) {
        Wallets.push_back(std::make_unique<QuessaWallet>(definition));
        CurrencyTypeToQuessaExternalCurrencyId->Add(definition.m_CurrencyType,
                                                    definition.m_QuessaExternalCurrencyId);
    }
}

void KyTvkWalletController::Start() {
    _authToken = KyTvkAuthController::Instance()->RegisterForOrbitAuthenticated(
        [this](std::shared_ptr<orbit::AccountResult>) { RefreshAllWalletBalances(); });
    if (KyTvkAuthController::IsAuthenticated()) RefreshAllWalletBalances();
}

void KyTvkWalletController::RefreshAllWalletBalances() {
    for (auto& wallet : Wallets) wallet->RefreshBalance();
}

QuessaWallet* KyTvkWalletController::GetWallet(int32_t currencyType) const {
    QuessaWallet* wallet = nullptr;
    TryGetWallet(currencyType, wallet);
    return wallet;
}

bool KyTvkWalletController::TryGetWallet(int32_t currencyType, QuessaWallet*& wallet) const {
    for (auto& w : Wallets) {
        if (w->CurrencyType() == currencyType) {
            wallet = w.get();
            return true;
        }
    }
    wallet = nullptr;
    return false;
}

bool KyTvkWalletController::TryGetWallet(const std::string& externalCurrencyId, QuessaWallet*& wallet) const {
    for (auto& w : Wallets) {
        if (w->QuessaExternalCurrencyId() == externalCurrencyId) {
            wallet = w.get();
            return true;
        }
    }
    wallet = nullptr;
    return false;
}

int32_t KyTvkWalletController::CurrencyTypeOf(const std::string& externalCurrencyId) const {
    int32_t type = 0;
    if (CurrencyTypeToQuessaExternalCurrencyId &&
        CurrencyTypeToQuessaExternalCurrencyId->TryGetKey(externalCurrencyId, type))
        return type;
    rt::Log::Error(
        "[CatalogProduct.GetPrices] There is no currency id associated with " + externalCurrencyId +
        ". You must map the external id to a currency type on startup via the KyTvkWalletController.");
    return 0;
}

}  // namespace Kyr::Mobile::Services
