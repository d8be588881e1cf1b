// The offline lobby's completed-quest look-up follows the record's list however it changes.
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

namespace ProjectVantor::Quests::Testing {
namespace {

TEST_F(QuestsTest, CompletedQuestLookUpFollowsTheRecordList) {
    MobileLobby::FakeMobileLobby& lobby = Start();
    auto& done = P().m_completedQuests;
    done.clear();
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_1"));

    lobby.CompleteQuest("Mission_1");
    EXPECT_TRUE(lobby.IsQuestCompleted("Mission_1"));
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_10"));
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_"));
    EXPECT_FALSE(lobby.IsQuestCompleted(""));

    // Appends straight to the record, with and without a new buffer.
    done.reserve(64);
    for (int i = 2; i < 40; ++i) done.push_back("Mission_" + std::to_string(i));
    for (int i = 1; i < 40; ++i) EXPECT_TRUE(lobby.IsQuestCompleted("Mission_" + std::to_string(i))) << i;
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_40"));

    // A shorter list, an emptied one, and a whole new list.
    done.resize(5);
    EXPECT_TRUE(lobby.IsQuestCompleted("Mission_4"));
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_20"));
    done.clear();
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_1"));
    for (const char* id : {"Achievement_1", "Achievement_2", "Achievement_3", "Achievement_4",
                           "Achievement_5", "Achievement_6"})
        done.push_back(id);  // the same buffer refilled
    EXPECT_TRUE(lobby.IsQuestCompleted("Achievement_1"));
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_2"));
    done = std::vector<std::string>{"Achievement_7", ""};
    EXPECT_TRUE(lobby.IsQuestCompleted("Achievement_7"));
    EXPECT_TRUE(lobby.IsQuestCompleted(""));
    EXPECT_FALSE(lobby.IsQuestCompleted("Mission_1"));
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
