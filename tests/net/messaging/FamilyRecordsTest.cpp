// Every shared and family record through the generic codec, back to back (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

TEST(MessageRecords, SharedAndGameServerRecords) {
    CheckRecordListAt<0>();
    CheckRecordListAt<1>();
}
TEST(MessageRecords, ServerRecords) {
    CheckRecordListAt<2>();
    CheckRecordListAt<3>();
    CheckRecordListAt<4>();
}

}  // namespace
