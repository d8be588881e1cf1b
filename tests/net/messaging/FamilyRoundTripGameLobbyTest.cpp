// The game-lobby family through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, ClientVantorLobbyRoundTrips) {
    CheckFamilyAt<2>();
}

}  // namespace
