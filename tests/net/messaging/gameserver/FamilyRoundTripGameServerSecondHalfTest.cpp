// The game-server family's messages from the 35th on, through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientGameServerRoundTripsSecondHalf) {
    CheckFamilyAt<1, 34>();
}

}  // namespace
