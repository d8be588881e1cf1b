// The game-lobby family through the generic codec (FamilyChecks.h): its first 33 messages;
// FamilyRoundTripGameLobbySecondHalfTest.cpp checks the rest.
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientVantorLobbyRoundTripsFirstHalf) {
    CheckFamilyAt<2, 0, 33>();
}

}  // namespace
