// The game-data enumerations that currency, resource and deck fields number by (carried as plain integers).
#pragma once

#include <cstdint>

#include "net/core/KyEnum.h"

namespace Kyr::Vantor::VantorGameDataEnums {

// clang-format off
#define KY_CURRENCY_TYPE(X) X(NONE, 0) X(REAL_MONEY, 1) X(HARD_CURRENCY, 2) X(SOFT_CURRENCY, 3)
// Defines the numbered currency, resource and deck-update values and derives their limits in
// Constants, so that a member added to a list moves its limits without a second edit. CurrencyType
// and ResourceType each name one choice, and their numbers are separate: SOFT_CURRENCY is 3 in the
// first and 8 in the second, so a value must not be cast from one to the other. DeckUpdateReason
// holds bits that combine: SWAP with UPGRADE is 2 | 4 = 6, and ANY is 1 | 2 | 4 | 8 = 15, so a
// further bit must also be added to ANY.
KY_ENUM(CurrencyType, int32_t, KY_CURRENCY_TYPE)
#define KY_RESOURCE_TYPE(X) \
    X(NONE, 0) X(CARD_CRAFTS_MATERIAL_TIER_1, 1) X(CARD_CRAFTS_MATERIAL_TIER_2, 2) \
    X(CARD_CRAFTS_MATERIAL_TIER_3, 3) X(HERO_CRAFTS_MATERIAL_TIER_1, 4) \
    X(HERO_CRAFTS_MATERIAL_TIER_2, 5) X(HERO_CRAFTS_MATERIAL_TIER_3, 6) X(DUPLICATE, 7) \
    X(SOFT_CURRENCY, 8)
KY_ENUM(ResourceType, int32_t, KY_RESOURCE_TYPE)
#define KY_DECK_UPDATE_REASON(X) \
    X(NONE, 0) X(INITIALIZE, 1) X(SWAP, 2) X(UPGRADE, 4) X(TUTORIAL, 8) X(ANY, 15)
KY_ENUM(DeckUpdateReason, uint32_t, KY_DECK_UPDATE_REASON)
KY_ENUM_FLAGS(DeckUpdateReason)
// clang-format on

struct Constants {
    static constexpr uint32_t cMaxDeckCards = 8;
    static constexpr int32_t cCurrencyTypeMaxValue = ::Kyr::Mobile::Core::EnumMaxValue<CurrencyType>();
    static constexpr int32_t cCurrencyTypeSize = ::Kyr::Mobile::Core::EnumSize<CurrencyType>();
    static constexpr int32_t cResourceTypeMaxValue = ::Kyr::Mobile::Core::EnumMaxValue<ResourceType>();
    static constexpr int32_t cResourceTypeSize = ::Kyr::Mobile::Core::EnumSize<ResourceType>();
    // The reasons are bits with gaps between the named values, so the flags helpers are used here
    // instead of the plain enumeration ones.
    static constexpr uint32_t cDeckUpdateReasonMaxValue =
        ::Kyr::Mobile::Core::FlagsMaxValue<DeckUpdateReason>();
    static constexpr uint32_t cDeckUpdateReasonSize = ::Kyr::Mobile::Core::FlagsSize<DeckUpdateReason>();
};

}  // namespace Kyr::Vantor::VantorGameDataEnums
