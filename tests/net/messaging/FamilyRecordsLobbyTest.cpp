// The static-data, quest and lobby-game-server records through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageRecords, StaticDataQuestAndLobbyGameServerRecords) {
    CheckRecordListAt<5>();
    CheckRecordListAt<6>();
    CheckRecordListAt<7>();
}

}  // namespace
