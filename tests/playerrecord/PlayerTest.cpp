// What the player record answers alone: a quest is active in any of its three lists until completed, a map
// section counts once unlocked, the current section is the last one reached.
#include <gtest/gtest.h>

#include <chrono>

#include "playerrecord/Player.h"

namespace ProjectVantor::Persistence {
namespace {

TEST(PlayerQueries, AQuestIsActiveInAnyListUntilItIsCompleted) {
    Player p;
    const SerializableDateTime done(
        SerializableDateTime::Seconds(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1)));
    p.m_currentDailyQuests.push_back({.m_questId = "daily"});
    p.m_currentDailyQuests.push_back({.m_questId = "dailyDone", .m_completedTime = done});
    p.m_extraDailyQuests.push_back({.m_questId = "extra"});
    SpecialEventDailyQuestData special;
    special.m_questId = "special";
    p.m_specialEventQuests.push_back(special);
    // The same object is reused. push_back stored a copy, so the entry already in the list keeps
    // the id "special" and its unset completion time.
    special.m_questId = "specialDone";
    special.m_completedTime = done;
    p.m_specialEventQuests.push_back(special);
    // Covers each list with an open quest, two lists with a completed one, and an id found in none
    // of them.
    const std::pair<const char*, bool> cases[] = {{"daily", true},        {"extra", true},
                                                  {"special", true},      {"dailyDone", false},
                                                  {"specialDone", false}, {"absent", false}};
    for (const auto& [id, active] : cases) EXPECT_EQ(p.HasActiveDailyQuest(id), active) << id;
}

TEST(PlayerQueries, SectionsLevelsAndQuestValues) {
    Player p;
    // A record without sections has no current one, so callers must check for null.
    EXPECT_EQ(p.CurrentMapSection(), nullptr);
    p.m_mapSections.push_back({.m_sectionId = 1, .m_unlocked = true});
    p.m_mapSections.push_back({.m_sectionId = 2, .m_unlocked = false});
    EXPECT_TRUE(p.HasUnlockedMapSection(1));
    EXPECT_FALSE(p.HasUnlockedMapSection(2)) << "reached but still under fog";
    EXPECT_FALSE(p.HasUnlockedMapSection(3));
    ASSERT_NE(p.CurrentMapSection(), nullptr);
    // Section 2 is still locked and yet current: the choice goes by position in the list, not by
    // the unlocked flag.
    EXPECT_EQ(p.CurrentMapSection()->m_sectionId, 2);

    // Level ids are signed, and -1 and 1 are different levels. Having done one must not count for
    // the other.
    p.m_completedLevels = {4, -1};
    EXPECT_TRUE(p.IsLevelDone(-1));
    EXPECT_FALSE(p.IsLevelDone(1));

    p.m_questValuesDictionary["Q"] = 7;
    EXPECT_EQ(p.QuestValueOf("Q"), 7);
    // A quest with no stored value reads as 0.
    EXPECT_EQ(p.QuestValueOf("R"), 0);
}

}  // namespace
}  // namespace ProjectVantor::Persistence
