// Stage scores from the card rating table and a stage table.
#include <gtest/gtest.h>

#include "view/hud/StageDifficultyManager.h"

namespace {

const char* kCards =
    "Cards\tMovementX\tMovementY\tDamage\tAvoid\tHinder\tProtect\tNameKey\n"
    "Fireball\t0\t0\t4\t0\t0\t0\tCARD_FIREBALL\n"
    "Bomb\t0\t0\t3\t0\t1\t0\tCARD_BOMB\n"
    "Net\t0\t0\t1\t0\t5\t0\tCARD_NET\n"
    "Jump\t3\t3\t0\t2.9\t0\t0\tCARD_JUMP\n";

const char* kStages =
    "Stage\tMovementX\tMovementY\tDamage\tAvoid\tHinder\tProtect\tTotal\tCardRequired1\tCardRequired2\tCardRe"
    "quired3\n"
    "1\t0\t0\t2\t0\t2\t0\t4\tFireball\tNet\t\n"
    "2\t2.5\t0\t0\t0\t0\t0\t2.5\t\t\t\n"
    "3\t0\t0\t0\t0\t0\t0\t0\t\t\t\n"
    "4\t1\t1\t2\t0\t1\t0\t5\t\t\t\n"
    "5\t0\t0\t0\t1\t0\t0\t1\t\t\t\n";

}  // namespace

TEST(StageDifficulty, ScoresFromTheDeckAgainstTheStage) {
    StageDifficultyManager manager;
    manager.ParseCardsTable(kCards);
    manager.ParseStagesTable(kStages, 0);
    struct Case {
        int32_t stage;
        std::vector<std::string> deck;
        int32_t score;
    };
    const Case cases[] = {
        // Two cards rated 3+ in Damage, one in Hinder, against Damage 2 and Hinder 2: only Damage scores.
        {1, {"Fireball", "Bomb", "Net"}, 2},
        {1, {"Fireball", "Bomb", "Net", "Net"}, 4},  // a second copy counts again
        {2, {"Jump", "Jump", "Jump"}, 0},            // a fractional requirement never scores
        {3, {"Fireball", "Bomb"}, 0},                // a stage asking nothing
        {4, {"Fireball", "Bomb", "Net", "Jump"}, 5},
        {5, {"Jump"}, 0},  // 2.9 is below the rating threshold
        {1, {"Unknown"}, 0},
        {99, {"Fireball", "Bomb"}, 0},  // a stage without a record
    };
    for (const Case& c : cases) EXPECT_EQ(manager.ScoreForCards(0, c.stage, c.deck), c.score) << c.stage;
    EXPECT_EQ(manager.ScoreForCards(1, 1, {"Fireball", "Bomb"}), 0) << "chapter 1 has no table";
    EXPECT_EQ(manager.GetCardsRequiredForStage(0, 1), (std::vector<std::string>{"Fireball", "Net", ""}));
    EXPECT_TRUE(manager.GetCardsRequiredForStage(0, 42).empty());
}

TEST(StageDifficulty, ChapterIndexesPastTwoShareTheThirdTable) {
    StageDifficultyManager manager;
    manager.ParseCardsTable(kCards);
    manager.ParseStagesTable("Stage\tDamage\n31\t1\n", 2);
    EXPECT_EQ(manager.ScoreForCards(2, 31, {"Fireball"}), 1);
    EXPECT_EQ(manager.ScoreForCards(7, 31, {"Fireball"}), 1);
    manager.ParseStagesTable("Stage\tDamage\n31\t2\n", 5);
    EXPECT_EQ(manager.ScoreForCards(2, 31, {"Fireball", "Bomb"}), 2);
    manager.ParseStagesTable("", 2);
    EXPECT_EQ(manager.ScoreForCards(2, 31, {"Fireball", "Bomb"}), 0);
}
