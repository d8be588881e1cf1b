/*
 * Checks the records that describe levels and chapters: their defaults, how authored JSON overlays
 * those defaults, and the lookups built on them. LevelInfo is filled through the reflected field
 * list, and its end-game conditions are read as a nested record. ChapterInfo holds references to
 * levels, which need a read context and a resolving step before a lookup by id can work. The
 * remaining cases pin down the arithmetic of fog ids and the argument order of a cost.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "gamedata/CommonCost.h"
#include "content/levels/ChapterInfo.h"

namespace {

TEST(LevelRecords, NewEndGameConditionsAndLevelInfoDefaults) {
    EndGameConditions e;
    EXPECT_EQ(e.m_gameMode, GameMode::None);
    EXPECT_FLOAT_EQ(e.m_maxMana, 10);
    EXPECT_FLOAT_EQ(e.m_startingMana, 3);
    EXPECT_EQ(e.m_timeLimit, 180);
    EXPECT_FALSE(e.m_hasTimeLimit);
    // The default list already has ten entries, each an empty string.
    ASSERT_EQ(e.m_lossReasonKeys.size(), 10u);
    for (const auto& key : e.m_lossReasonKeys) EXPECT_TRUE(key.empty());
    EXPECT_TRUE(e.m_scoringPoints.empty());
    EXPECT_FLOAT_EQ(e.m_timeBeforeFirstWave, 0);

    LevelInfo level;
    EXPECT_TRUE(level.ObjectiveSprites().empty());
    EXPECT_FLOAT_EQ(level.ObjectiveSpriteScale(), 1);
    EXPECT_EQ(level.LevelId(), 0);
    EXPECT_FALSE(level.OverrideDeck());
    EXPECT_FALSE(level.LevelJson());
    EXPECT_FLOAT_EQ(level.EndGameConditions().m_maxMana, 10);
    // The components add up to 0, where an identity quaternion would give 1: a level without an
    // authored rotation does not hold the identity.
    const rt::Quaternion r = level.Rotation();
    EXPECT_EQ(r.x + r.y + r.z + r.w, 0);
}

TEST(LevelRecords, LevelInfoReadsItsAuthoredFields) {
    LevelInfo level;
    auto json = rt::ParseJson(R"({
        "m_levelId": 23, "m_levelTitle": "stage_23_title", "m_positionOnChapterMap": {"x": 10, "y": -4},
        "m_rotation": {"x": 0, "y": 0, "z": 0.5, "w": 0.8660254},
        "m_endGameConditions": {"m_gameMode": 6, "m_hasTimeLimit": true, "m_timeLimit": 120,
            "m_timeBeforeFirstWave": 10, "m_timeIntervalBetweenWaves": 20,
            "m_lossReasonKeys": ["", "loss_ko", "loss_timeout"],
            "m_scoringPoints": [{"m_amount": 5, "m_id": 2, "m_winInstantlyWhenReachedAmount": true}]},
        "m_hasOverrideDeck": true,
        "m_overrideDeck": {"m_cycleCards": true, "m_heroLevel": 3, "m_deckLevels": [1, 2]},
        "m_disableFreeMove": true})");
    ASSERT_TRUE(json);
    // FromJson returns the problems it met, so an empty result means that the text was accepted.
    EXPECT_TRUE(rt::FromJson(*json, level).empty());
    EXPECT_EQ(level.LevelId(), 23);
    EXPECT_EQ(level.LevelTitle(), "stage_23_title");
    EXPECT_EQ(level.PositionOnChapterMap(), rt::Vector2(10, -4));
    EXPECT_FLOAT_EQ(level.Rotation().z, 0.5f);
    const EndGameConditions& e = level.EndGameConditions();
    // Enums are authored as numbers: the 6 in the text reads back as Survival.
    EXPECT_EQ(e.m_gameMode, GameMode::Survival);
    EXPECT_EQ(e.m_timeLimit, 120);
    EXPECT_FLOAT_EQ(e.m_maxMana, 10);  // not authored: keeps its default
    ASSERT_EQ(e.m_scoringPoints.size(), 1u);
    EXPECT_EQ(e.m_scoringPoints[0].m_amount, 5);
    EXPECT_EQ(e.m_scoringPoints[0].m_id, 2);
    EXPECT_TRUE(e.m_scoringPoints[0].m_winInstantlyWhenReachedAmount);
    ASSERT_TRUE(level.OverrideDeck());
    EXPECT_TRUE(level.OverrideDeck()->m_cycleCards);
    EXPECT_EQ(level.OverrideDeck()->m_deckLevels, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(level.DisableFreeMove());

    // A loss reason indexes its key; Count and values outside the reasons have none.
    ASSERT_NE(e.LossReasonKey(LossReason::Timeout), nullptr);
    EXPECT_EQ(*e.LossReasonKey(LossReason::Timeout), "loss_timeout");
    // A reason whose key is empty still yields a pointer, to an empty string; null is kept for
    // values that index no key. Callers have to tell the two apart.
    EXPECT_EQ(*e.LossReasonKey(LossReason::NotEnoughManaToPlayAnyCard), "");
    EXPECT_EQ(e.LossReasonKey(LossReason::Count), nullptr);
    EXPECT_EQ(e.LossReasonKey(static_cast<LossReason>(-1)), nullptr);
}

TEST(LevelRecords, FogIdIsTheSectionWithinItsChapter) {
    // The id is the remainder of the section by 5: 7 gives 2, 5 starts again at 0, and 14 gives 4.
    // The remainder keeps the sign of the section, so -7 gives -2 and not 3.
    const std::pair<int, int> cases[] = {{7, 2}, {5, 0}, {0, 0}, {14, 4}, {-7, -2}};
    for (auto [section, id] : cases) EXPECT_EQ(FogInfo::GetId(section), id) << section;
}

TEST(LevelRecords, TryGetLevelInfoFindsByIdOrLogsOnce) {
    // Owns the levels; the chapter merely points at them, so they are declared first and outlive
    // it.
    std::vector<std::unique_ptr<LevelInfo>> levels;
    rt::Json list = rt::Json::array();
    rt::JsonReadContext context;
    // Ids 16 to 30 make 15 levels, and id 23 sits at index 23 - 16 = 7.
    for (int id = 16; id <= 30; ++id) {
        levels.push_back(std::make_unique<LevelInfo>());
        rt::FromJson(rt::Json{{"m_levelId", id}}, *levels.back());
        // The context maps each "$ref" number to an object. The level's id doubles as that number
        // here, but the two are separate things.
        context.localObjects[id] = levels.back().get();
        list.push_back(rt::Json{{"$ref", id}});
    }
    ChapterInfo chapter;
    chapter.SetName("Chapter2");
    chapter.ReadJson(rt::Json{{"m_chapterId", 1}, {"m_listLevelInfos", list}}, context);
    // References are connected in this step, so the list is checked only afterwards.
    context.ResolveReferences();
    ASSERT_TRUE(context.errors.empty());
    ASSERT_EQ(chapter.ListLevelInfos().size(), 15u);

    // Capturing starts after the loading, so the lines counted below come from the lookups alone.
    rt::LogCapture log;
    LevelInfo* found = nullptr;
    EXPECT_TRUE(chapter.TryGetLevelInfo(23, found));
    EXPECT_EQ(found, levels[7].get());
    EXPECT_TRUE(log.Lines().empty());
    // found still points at level 23 here; a failed lookup must overwrite it with null, not leave
    // the old level in place.
    EXPECT_FALSE(chapter.TryGetLevelInfo(31, found));
    EXPECT_EQ(found, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, rt::LogType::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "[ChapterInfo.TryGetLevelInfo] LevelInfo of ID 31 has not been found in Chapter2");
}

TEST(LevelRecords, CommonCostTakesItsValuesInOrder) {
    // The tiers run downwards: the first argument is ResourceTier3 and the third ResourceTier1,
    // followed by HC and SC. Five plain numbers would compile in the wrong order too.
    CommonCost cost(1, 2, 3, 4, 5);
    EXPECT_EQ(cost, (CommonCost{1, 2, 3, 4, 5}));
    EXPECT_EQ(cost.ResourceTier3, 1);
    EXPECT_EQ(cost.ResourceTier1, 3);
    EXPECT_EQ(cost.HC, 4);
    EXPECT_EQ(cost.SC, 5);
}

}  // namespace
