// The game-server family through the generic codec (FamilyChecks.h): its commands and answers and the first
// half of its event messages; FamilyRoundTripGameServerSecondHalfTest.cpp checks the rest.
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientGameServerRoundTripsFirstHalf) {
    CheckFamilyAt<1, 0, 34>();
}

}  // namespace
