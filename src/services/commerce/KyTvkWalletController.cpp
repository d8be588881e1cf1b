/*
 * Reads the wallet part of the commerce configuration, builds one wallet per accepted definition
 * and fills the two-way map between currency types and external ids. Lookups by type or id then
 * scan the wallets, while CurrencyTypeOf reads the map, which also holds the real-money currency.
 * Waking must come before Start, because the balance refreshes walk the wallets built there.
 */
#include "services/commerce/KyTvkWalletController.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Reflection.h"
#include "Resources.h"
#include "services/accounts/KyTvkAuthController.h"

namespace Kyr::Mobile::Services {

namespace {

// Members of the commerce configuration: the fallback when one is missing or of another kind.
int32_t WalletIntMember(const rt::Json& object, const char* name, int32_t fallback) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    // The unsigned case comes first because a large value would wrap if read as signed:
    // 18446744073709551615 would turn into -1 and pass the range check below. Here 3000000000
    // exceeds 2147483647 and gives the fallback.
    if (it->is_number_unsigned())
        return it->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX) ? fallback : it->get<int32_t>();
    const int64_t value = it->get<int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int32_t>(value);
}
std::string WalletTextMember(const rt::Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
const rt::Json& WalletListMember(const rt::Json& object, const char* name) {
    // Static, because the function returns a reference that must outlive the call; a missing or
    // non-array member thus reads as an empty list.
    static const rt::Json none = rt::Json::array();
    auto it = object.find(name);
    return it != object.end() && it->is_array() ? *it : none;
}

}  // namespace

void KyTvkWalletController::OnAwake() {
    std::string text;
    if (rt::Resources::ReadText(ConfigResource, text)) {
        std::string error;
        auto json = rt::ParseJson(text, &error);
        if (json && json->is_object()) {
            // The field's current value is the fallback, so a missing or out-of-range member
            // leaves it unchanged, at -1 by default.
            RealMoneyCurrencyTypeEnumValue =
                WalletIntMember(*json, "RealMoneyCurrencyTypeEnumValue", RealMoneyCurrencyTypeEnumValue);
            for (const auto& d : WalletListMember(*json, "WalletDefinitions")) {
                if (!d.is_object()) continue;
                WalletDefinitions.push_back({WalletIntMember(d, "m_CurrencyType", 0),
                                             WalletTextMember(d, "m_QuessaExternalCurrencyId")});
            }
        } else {
            rt::Log::Error(std::string("[KyTvkWalletController] ") + ConfigResource +
                           (json ? " is not a JSON object" : " cannot be read: " + error));
        }
    }
    CurrencyTypeToQuessaExternalCurrencyId =
        std::make_unique<Kyr::Collections::BidirectionalDictionary<int32_t, std::string>>();
    // Real money is added first, into an empty map, so a later definition that reuses its number
    // or its id is the one refused. It gets a map entry here but no wallet.
    CurrencyTypeToQuessaExternalCurrencyId->Add(RealMoneyCurrencyTypeEnumValue,
                                                REAL_MONEY_CURRENCY_EXTERNAL_ID);
    for (const auto& definition : WalletDefinitions) {
        // A currency or external id named twice is a fault of the configuration: the first one stays.
        try {
            CurrencyTypeToQuessaExternalCurrencyId->Add(definition.m_CurrencyType,
                                                        definition.m_QuessaExternalCurrencyId);
        } catch (const std::invalid_argument&) {
            rt::Log::Error(std::string("[KyTvkWalletController] ") + ConfigResource + ": the wallet of currency " +
                           std::to_string(definition.m_CurrencyType) + " (\"" + definition.m_QuessaExternalCurrencyId +
                           "\") repeats a currency or an id; skipped");
            // Skipping the wallet as well keeps currency types and external ids unique in Wallets.
            // With definitions (5, "a") and (5, "b"), only the first gets a wallet, so the lookups
            // have one possible match.
            continue;
        }
        // Held by pointer because a wallet's callbacks capture its address, which must not change
        // when the vector grows.
        Wallets.push_back(std::make_unique<QuessaWallet>(definition));
    }
}

void KyTvkWalletController::Start() {
    _authToken = KyTvkAuthController::Instance()->RegisterForOrbitAuthenticated(
        [this](std::shared_ptr<orbit::AccountResult>) { RefreshAllWalletBalances(); });
    // The subscription serves later sign-ins; this check serves a player who was already signed in
    // before Start.
    if (KyTvkAuthController::IsAuthenticated()) RefreshAllWalletBalances();
}

void KyTvkWalletController::RefreshAllWalletBalances() {
    for (auto& wallet : Wallets) wallet->RefreshBalance();
}

// Null when no wallet has this currency type. The pointer stays owned by Wallets, so the caller
// must not delete it.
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
    // The out parameter is overwritten on failure too, so a caller never keeps a pointer from an
    // earlier lookup.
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
    // The map does not exist until OnAwake has run; an earlier call takes the same path as an
    // unmapped id, logging and returning 0.
    if (CurrencyTypeToQuessaExternalCurrencyId &&
        CurrencyTypeToQuessaExternalCurrencyId->TryGetKey(externalCurrencyId, type))
        return type;
    rt::Log::Error(
        "[CatalogProduct.GetPrices] There is no currency id associated with " + externalCurrencyId +
        ". You must map the external id to a currency type on startup via the KyTvkWalletController.");
    return 0;
}

}  // namespace Kyr::Mobile::Services
