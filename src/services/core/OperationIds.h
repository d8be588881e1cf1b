// Operation-id stand-ins of the platform-services layer: values where a platform operation id would be, so a
// caller tests one number for "a device-store purchase is under way" or "the lobby's answer is awaited".
#pragma once

#include <cstdint>

namespace Kyr::Mobile::Services::OperationIds {

inline constexpr uint64_t InvalidOperationId = ~uint64_t{0};
inline constexpr uint64_t InternalOperationId = ~uint64_t{0} - 1;
inline constexpr uint64_t ErrorOperationId = ~uint64_t{0} - 2;
inline constexpr uint64_t FirstPartyPurchaseOperationId = ~uint64_t{0} - 3;
inline constexpr uint64_t LobbyPurchaseFulfillmentOperationId = ~uint64_t{0} - 4;

}  // namespace Kyr::Mobile::Services::OperationIds
