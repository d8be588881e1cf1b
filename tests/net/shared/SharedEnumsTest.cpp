// The shared enumerations' values, names and bounds.
#include <gtest/gtest.h>

#include "net/shared/UlmMessageEnums.h"
#include "net/shared/VantorGameDataEnums.h"

namespace {

using namespace Kyr::Mobile::Core;
using namespace Kyr::Ulm::UlmMessageEnums;
namespace Game = Kyr::Vantor::VantorGameDataEnums;

// A maximum and a size are independent. FindMatchStatus has maximum 7 and size 8, as a gapless
// range from 0 would, while PersistableObjectsType reaches 229 with only 52 members. For the flag
// enums neither number takes in combined values: EventLogDestinationFlag has maximum 4 and size 3,
// although ALL combines the flags to a larger value.
TEST(SharedEnums, BoundsCountMembersAndBitSetsCountSingleFlags) {
    struct Bound {
        const char* what;
        // Both sides are widened to int64_t so that constants of different integer types fit one
        // table.
        int64_t actual;
        int64_t expected;
    };
    const Bound table[] = {
        {"FindMatchStatus max", Constants::cFindMatchStatusMaxValue, 7},
        {"FindMatchStatus size", Constants::cFindMatchStatusSize, 8},
        {"NetworkConnectionErrorCode max", Constants::cNetworkConnectionErrorCodeMaxValue, 90109},
        {"NetworkConnectionErrorCode size", Constants::cNetworkConnectionErrorCodeSize, 15},
        {"PersistableObjectsType max", Constants::cPersistableObjectsTypeMaxValue, 229},
        {"PersistableObjectsType size", Constants::cPersistableObjectsTypeSize, 52},
        {"MSCardType max", Constants::cMSCardTypeMaxValue, 8},
        {"MSCardType size", Constants::cMSCardTypeSize, 8},
        {"DisconnectReason size", Constants::cDisconnectReasonSize, 10},
        {"EventLogDestinationFlag max", Constants::cEventLogDestinationFlagMaxValue, 4},
        {"EventLogDestinationFlag size", Constants::cEventLogDestinationFlagSize, 3},
        {"EventLogMaxDestinations", Constants::cEventLogMaxDestinations, 2},
        {"MaxDeckCards", Game::Constants::cMaxDeckCards, 8},
        {"CurrencyType max", Game::Constants::cCurrencyTypeMaxValue, 3},
        {"CurrencyType size", Game::Constants::cCurrencyTypeSize, 4},
        {"ResourceType max", Game::Constants::cResourceTypeMaxValue, 8},
        {"ResourceType size", Game::Constants::cResourceTypeSize, 9},
        {"DeckUpdateReason max", Game::Constants::cDeckUpdateReasonMaxValue, 8},
        {"DeckUpdateReason size", Game::Constants::cDeckUpdateReasonSize, 4},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row by its
    // label.
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected) << row.what;
}

TEST(SharedEnums, NamesAndValues) {
    using F = EventLogDestinationFlag;
    // A combined member must equal the OR of its parts, so a flag added to ALL must be added here
    // too.
    EXPECT_EQ(F::ALL, F::ORBIT | F::DDNA | F::ATTRIBUTION);
    EXPECT_EQ(F::ORBIT_DDNA, F::ORBIT | F::DDNA);
    EXPECT_EQ(Game::DeckUpdateReason::ANY, Game::DeckUpdateReason::INITIALIZE | Game::DeckUpdateReason::SWAP |
                                               Game::DeckUpdateReason::UPGRADE |
                                               Game::DeckUpdateReason::TUTORIAL);
    EXPECT_EQ(EnumName(static_cast<MSCardType>(4)), "");
    // The raw numbers tie each name to its value; renumbering or renaming either member fails
    // here.
    EXPECT_EQ(EnumToString(static_cast<PersistableObjectsType>(226)), "VANTOR_PurchasableValues");
    EXPECT_EQ(EnumToString(static_cast<PersistableObjectsType>(116)), "VANTOR_PlayerData");
    // The lookup returns an optional, and an empty one never equals a value, so a failed lookup
    // fails the check without being dereferenced.
    EXPECT_EQ(EnumFromName<DisconnectReason>("ConnectionFailed"), DisconnectReason::ConnectionFailed);
    // Matching is case-sensitive: the same letters in lower case find no member.
    EXPECT_FALSE(EnumFromName<DisconnectReason>("connectionfailed").has_value());
    // This enum also holds a negative value, so its codes can't be treated as unsigned or as
    // starting at 0.
    EXPECT_EQ(static_cast<int32_t>(NetworkConnectionErrorCode::SocketError), -1);
}

}  // namespace
