// LobbyPurchases: the scripted lobby's side of a store purchase. A MsgFulfillStorePurchase is answered with a
// MsgFulfillStorePurchaseResult for the same product (external id and linked game id echoed), then one
// MsgRefreshWallet per currency the product's row names. Rows come from the scenario's "purchases" object,
// keyed by the product's external id: {"result": NAME or number, "refreshWallets": [currency types]}; a
// product without a row is fulfilled with SUCCESS_ENTITLEMENT_CHANGES_PROCESSED and refreshes nothing.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "PeerWire.h"

namespace Peers {

// The answers to a fulfilment request, in send order. Empty when the frame is not a MsgFulfillStorePurchase
// that decodes whole. Throws std::runtime_error when the product's row is malformed.
std::vector<std::shared_ptr<Kyr::Mobile::Core::KyMessage>> AnswerStorePurchase(const nlohmann::json& scenario,
                                                                               const Frame& frame);

}  // namespace Peers
