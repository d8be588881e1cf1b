// The families after the game lobby (the lobby-to-game-server, developer and server families) through the
// generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageFamilies, SmallFamiliesRoundTrip) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (CheckFamilyAt<I + 3>(), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<AllFamilies> - 3>{});
}

}  // namespace
