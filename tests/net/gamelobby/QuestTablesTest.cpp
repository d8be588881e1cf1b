// The quest and special-event rows: field order against fixed bytes, map-section numbering and the
// requirement bounds of special events.
#include <gtest/gtest.h>

#include "GameLobbyTestKit.h"
#include "net/shared/UlmQuestStructs.h"

namespace {

using namespace GameLobbyTestKit;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;

// A string takes 2 + length + 1 bytes, so an unset one is three zeros: three of them make 9 and
// five make 15. Unset fields keep their place in the row. The arena bounds and amount are two
// bytes wide, high byte first.
TEST(QuestTables, DailyQuestRowFieldByField) {
    S::MSDailyQuestData row;
    row.id = 1;
    row.dailyQuestName = "dq";
    row.arenaMin = 2;
    row.arenaMax = 3;
    row.questCategory = "PVP";
    row.amount = 0x0102;
    row.lootTable = "L";
    KyBinaryWriter writer;
    Serialize(writer, row);
    Bytes expected;
    AppendU32(expected, 1);
    AppendString(expected, "dq");
    AppendZeros(expected, 9);  // textString, prerequisite, prerequisiteVariable01
    Append(expected, {0, 2, 0, 3});
    AppendString(expected, "PVP");
    AppendZeros(expected, 3);  // questReq
    Append(expected, {1, 2});
    AppendZeros(expected, 15);  // variable1 to variable4, shortcutAddress
    AppendString(expected, "L");
    EXPECT_EQ(Bytes(writer.Data().begin(), writer.Data().end()), expected);
}

// The expected numbers run on through the chapters, five sections to each: (chapterId - 1) x 5 +
// fogSectionId. Chapter 2, section 3 gives 5 + 3 = 8, and chapter 3, section 5 gives 10 + 5 = 15.
TEST(QuestTables, MissionsNameTheirCampaignMapSection) {
    S::MSMissionData mission;
    mission.chapterId = 2;
    mission.fogSectionId = 3;
    EXPECT_EQ(mission.MapSectionId(), 8u);
    mission.chapterId = 1;
    mission.fogSectionId = 1;
    EXPECT_EQ(mission.MapSectionId(), 1u);
    mission.chapterId = 0;  // names no chapter
    EXPECT_EQ(mission.MapSectionId(), std::nullopt);

    S::MSSpecialEventMissionsData eventMission;
    eventMission.chapterId = 3;
    eventMission.fogSectionId = 5;
    EXPECT_EQ(eventMission.MapSectionId(), 15u);
}

// value is empty both for a text that sets no bound and for a malformed one, so valid has to be
// looked at first.
TEST(QuestTables, RequirementBoundsOfSpecialEvents) {
    struct Case {
        const char* text;
        bool valid;
        std::optional<int32_t> value;
    };
    // One refused row ends in a non-ASCII letter that looks like e; retyped in ASCII it would
    // become the valid none. A number must fill the whole text and fit int32_t, and 99999999999 is
    // above 2147483647.
    for (Case c :
         {Case{"", true, std::nullopt}, Case{"none", true, std::nullopt}, Case{"NONE", true, std::nullopt},
          Case{"NoNe", true, std::nullopt}, Case{"12", true, 12}, Case{"0", true, 0}, Case{"-3", true, -3},
          Case{"nonе", false, std::nullopt}, Case{"nones", false, std::nullopt},
          Case{"12x", false, std::nullopt}, Case{" 1", false, std::nullopt}, Case{"+1", false, std::nullopt},
          Case{"99999999999", false, std::nullopt}, Case{"1.5", false, std::nullopt}}) {
        S::RequirementBound bound = S::RequirementBound::Parse(c.text);
        EXPECT_EQ(bound.valid, c.valid) << c.text;
        EXPECT_EQ(bound.value, c.value) << c.text;
    }
}

}  // namespace
