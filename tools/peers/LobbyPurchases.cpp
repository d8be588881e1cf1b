/*
 * Turns one purchase request into the list of messages a lobby peer sends back, choosing the
 * content by the row the scenario keeps for that product. The function only builds the list, so
 * sending it in order is left to the caller. A malformed row throws before the list is returned,
 * so a caller gets either the whole answer or none of it.
 */
#include "LobbyPurchases.h"

#include <cstdint>
#include <stdexcept>

#include "JsonFields.h"
#include "net/messaging/ClientMobileLobby.h"

namespace Peers {

namespace Mobile = Kyr::Mobile::Messaging::ClientMobileLobby;

std::vector<std::shared_ptr<Kyr::Mobile::Core::KyMessage>> AnswerStorePurchase(const nlohmann::json& scenario,
                                                                               const Frame& frame) {
    std::vector<std::shared_ptr<Kyr::Mobile::Core::KyMessage>> out;
    Mobile::MsgFulfillStorePurchase request;
    if (!frame.As(request)) return out;
    // Starting from an empty object lets a product without a row take the same path as one with an
    // empty row.
    nlohmann::json row = nlohmann::json::object();
    if (auto table = scenario.find("purchases"); table != scenario.end() && table->is_object())
        if (auto it = table->find(request.catalogProductExternalId); it != table->end()) row = *it;
    if (!row.is_object())
        throw std::runtime_error("purchases." + request.catalogProductExternalId + " must be a JSON object");

    auto answer = std::make_shared<Mobile::MsgFulfillStorePurchaseResult>();
    nlohmann::json fields = {{"catalogProductExternalId", request.catalogProductExternalId},
                             {"catalogProductLinkedGameId", request.catalogProductLinkedGameId}};
    if (row.contains("result")) fields["result"] = row.at("result");
    JsonFieldReader reader(fields);
    answer->Fields(reader);
    out.push_back(answer);

    const nlohmann::json wallets = row.value("refreshWallets", nlohmann::json::array());
    if (!wallets.is_array()) throw std::runtime_error("refreshWallets must be an array of currency types");
    for (const auto& currency : wallets) {
        // The integer test comes first because get would throw a JSON type error on a string and
        // would cut 1.5 to 1. Reading 64 bits wide lets -1 and 4294967296 be seen and refused
        // before the value is narrowed to uint32_t.
        if (!currency.is_number_integer() || currency.get<int64_t>() < 0 ||
            currency.get<int64_t>() > UINT32_MAX)
            throw std::runtime_error("refreshWallets holds a value that is not a currency type");
        auto refresh = std::make_shared<Mobile::MsgRefreshWallet>();
        refresh->currencyType = currency.get<uint32_t>();
        out.push_back(refresh);
    }
    return out;
}

}  // namespace Peers
