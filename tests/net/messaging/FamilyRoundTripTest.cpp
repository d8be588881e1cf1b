// Every message of every family and every shared record, through the generic codec (FamilyChecks.h).
#include "net/messaging/FamilyChecks.h"

namespace {

using namespace FamilyChecks;

// Each family and record list is checked in one of the FamilyRoundTrip*Test.cpp files.
static_assert(std::tuple_size_v<AllFamilies> == 12, "check a new family in a FamilyRoundTrip test file");
static_assert(std::tuple_size_v<AllRecordLists> == 8,
              "check a new record list in a FamilyRoundTrip test file");

// The game-server, game-lobby and the smaller families have files of their own.
TEST(MessageFamilies, ClientMobileLobbyRoundTrips) {
    CheckFamilyAt<0>();
}

TEST(MessageFamilies, FamiliesMatchTheFamilyTable) {
    ForEachType<AllFamilies>([&]<class Entry>() {
        using Family = typename Entry::Family;
        SCOPED_TRACE(std::string(Family::Name));
        const auto* row = Kyr::Mobile::Messaging::FindMessageFamily(Family::Name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, Family::Id);
        EXPECT_EQ(row->tag, Family::Tag);
        if (Entry::Messages::Count > 0) {
            EXPECT_EQ(row->messageCount, Entry::Messages::Count);
        }
        Entry::Messages::ForEach([&]<class M>() {
            EXPECT_GE(M::TypeId, row->firstType);
            EXPECT_LE(M::TypeId, row->lastType);
        });
        // What a factory decodes is a message of its family.
        Entry::Factory::ForEach([&]<class M>() { EXPECT_TRUE(Entry::Messages::template Contains<M>()); });
    });
}

TEST(MessageFamilies, FactoriesIgnoreEveryIdTheyDoNotDecodeAndReadNoFurther) {
    ForEachType<AllFamilies>([&]<class Entry>() {
        for (uint32_t id = 0; id <= 0xFFFF; ++id) {
            if (Entry::Factory::Decodes(static_cast<uint16_t>(id))) continue;
            Bytes frame{static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 1, 2, 3};
            KyBinaryReader reader(frame);
            reader.SetPosition(4);  // left there by an earlier factory
            DecodedMessage decoded = Entry::Factory::HandleBuffer(reader);
            ASSERT_FALSE(decoded) << Entry::Family::Name << " id " << id;
            if (Entry::Factory::Count == 0) {
                EXPECT_EQ(reader.Position(), 4u);  // an empty factory reads nothing
            } else {
                EXPECT_EQ(reader.Position(), 2u);  // only the type id, from the start of the frame
            }
        }
    });
}

}  // namespace
