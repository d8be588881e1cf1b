// The game-lobby family's messages from the 34th on, through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientVantorLobbyRoundTripsSecondHalf) {
    CheckFamilyAt<2, 33>();
}

}  // namespace
