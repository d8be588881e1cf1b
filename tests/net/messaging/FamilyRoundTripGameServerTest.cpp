// The game-server family through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientGameServerRoundTrips) {
    CheckFamilyAt<1>();
}

}  // namespace
