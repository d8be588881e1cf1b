// The layout model read from JSON, and level construction of the shipped sample levels and of small
// layouts that show each construction rule.
#include "../MatchTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Reflection.h"
#include "content/levels/TestLevels.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullTutorialManager.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/QuestsRegistration.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace match_test {
namespace {

namespace Editor = ProjectVantor::GameLevels::Editor;

// Yields an empty string for a file that cannot be opened, because the stream then inserts
// nothing. Callers notice this by a failed parse or by checking for empty text. The relative paths
// used in these tests depend on the working directory.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

// A level of the given id, layout and end-game conditions.
TextLevelInfo* MakeLevel(int32_t id, std::string layout, ::EndGameConditions conditions = {}) {
    // The conditions are set even when the caller leaves them out, so a default EndGameConditions
    // reaches the level. The level belongs to no chapter yet; callers add it to one or put it
    // among the arenas.
    auto* info = rt::CreateInstance<TextLevelInfo>();
    info->SetId(id);
    info->Set(std::move(layout));
    info->SetEndGameConditions(std::move(conditions));
    return info;
}

// A shipped level: its data asset's end-game conditions and id, and its layout file.
void LoadSample(TextLevelInfo& info, const std::string& infoPath, const std::string& layoutPath) {
    // The ASSERT macros here return from this helper only. After a failure the caller goes on with
    // a level whose id, layout and conditions were not set.
    auto json = rt::ParseJson(ReadFile(infoPath));
    ASSERT_TRUE(json.has_value()) << infoPath;
    // The data asset must name the layout by its file name without the extension: for
    // stage_01_layout.json the member has to read stage_01_layout. This keeps the two paths passed
    // in from drifting apart.
    ASSERT_EQ(json->value("m_levelJson", ""), std::filesystem::path(layoutPath).stem().string());
    ::EndGameConditions conditions;
    // A member of the conditions that does not convert cleanly shows up in the returned list, so
    // an empty list is required before the conditions are used.
    EXPECT_TRUE(rt::FromJson((*json)["m_endGameConditions"], conditions).empty());
    const std::string layout = ReadFile(layoutPath);
    ASSERT_FALSE(layout.empty()) << layoutPath;
    info.SetId(json->value("m_levelId", 0));
    info.Set(layout);
    info.SetEndGameConditions(conditions);
}

// What a platform's marker was last told.
class RecordingPlatformFeedback final : public IPlatformFeedback {
public:
    // The counters grow with each call, while the fields below them keep only the values of the
    // latest Refresh. A test can thus tell both how often a marker was told something and what it
    // was told last.
    int refreshed = 0, hidden = 0, glowsHidden = 0, destroyed = 0;
    bool canPlay = false, accessible = false;
    rt::Vector2 left, right;
    float sizeX = 0;
    void Refresh(bool c, bool a, rt::Vector2 l, rt::Vector2 r, float s) override {
        ++refreshed, canPlay = c, accessible = a, left = l, right = r, sizeX = s;
    }
    void Hide() override { ++hidden; }
    void HideGlows() override { ++glowsHidden; }
    void Destroy() override { ++destroyed; }
};

// Stands in for the view that construction reports to. It draws nothing and keeps counts, fog
// centres and one recording marker per platform. Nothing here clears them, so they add up over all
// builds of one test.
class CountingLevelView final : public IMatchLevelView {
public:
    std::map<ZoneVisualKind, int> made;
    std::vector<rt::Vector2> fogCenters;
    std::map<const Platform*, std::shared_ptr<RecordingPlatformFeedback>> feedbacks;
    std::shared_ptr<IPlatformFeedback> CreatePlatformFeedback(const Platform& p) override {
        // The lookup inserts an empty pointer for a platform seen for the first time, so a pointer
        // already set here means the same platform asked twice. The map and the platform share the
        // marker, which lets a test read it afterwards.
        auto& f = feedbacks[&p];
        EXPECT_FALSE(f) << "a second marker for one platform";
        f = std::make_shared<RecordingPlatformFeedback>();
        return f;
    }
    std::shared_ptr<IZoneVisual> CreateZoneVisual(ZoneVisualKind kind, rt::Vector2 c, rt::Vector2,
                                                  uint16_t) override {
        // Each kind is counted, but centres are kept for fog blockers alone, since their placement
        // cell by cell is what a test checks. The size and the last argument are ignored.
        ++made[kind];
        if (kind == ZoneVisualKind::FogBlocker) fogCenters.push_back(c);
        return std::make_shared<IZoneVisual>();
    }
};

// Adds the recording level view to the controller fixture, along with helpers to run a
// construction, to install a one-level campaign and to check that the resulting platforms can be
// reached.
class LevelConstructionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Set after the base set-up, so that this fixture's view is the one in place when a test
        // starts a build.
        controller->SetViews(MatchViews{.pools = &pools, .hud = &hud, .level = &levelView});
    }
    // Runs the construction routine to its end; true when it completed.
    bool Build(std::pair<bool, bool> pve, int32_t chapter, int32_t levelId) {
        // Both flags are cleared first, so a second build in the same test cannot pass on the
        // result of the one before.
        completed = failed = false;
        controller->StartCoroutine(controller->InitializeLevel(
            pve, chapter, levelId, [this] { completed = true; }, [this] { failed = true; }));
        // Steps at most five frames and stops at the first outcome. A build that neither completes
        // nor fails in that time also returns false, which is why tests of a refusal check the
        // failed flag as well.
        for (int k = 0; k < 5 && !completed && !failed; ++k) Frame();
        return completed;
    }
    TextLevelInfo* Info(std::string layout, ::EndGameConditions conditions = {}) {
        // The level has id 1 and is the only one of its chapter, so Build with chapter 0 and level
        // 1 reaches it.
        auto* info = MakeLevel(1, std::move(layout), std::move(conditions));
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        // Replaces the whole campaign instead of adding to it, so chapters set earlier in the test
        // are gone.
        assets->chapters = {chapter};
        return info;
    }
    // Every walkable platform reached from the ground's left end with a jump of 2.
    void ExpectConnected() {
        // Platforms without nodes cannot take part in a path search and are left out of the check.
        std::vector<Platform*> walkable;
        controller->Level().BrowseAllPlatforms([&](Platform& p) {
            if (!p.Nodes().empty()) walkable.push_back(&p);
        });
        // Without this, a level that produced no walkable platform would pass, as the loop below
        // would have nothing to check.
        ASSERT_FALSE(walkable.empty());
        // The search marks the platforms it reaches, which IsAccessible reads afterwards. It
        // starts just above height 0 at x = 1, and takes the platforms, walls and collider areas
        // from the controller as the build left them.
        controller->Graph().GenerateShortestPaths(
            {1, 0.001f}, 2, 100, 100, controller->Platforms1D(), controller->CreatedWalls(),
            controller->Platforms2D(), controller->ColliderAreas(), Layers::LayerMask::WALL_MASK, 1);
        for (Platform* p : walkable)
            EXPECT_TRUE(p->IsAccessible()) << p->TopLeft().x << "," << p->TopLeft().y;
    }

    CountingLevelView levelView;
    bool completed = false, failed = false;
};

TEST(LevelLayoutTest, TheShippedLayoutsTileKeywordsReadAsTheirNames) {
    // The text is read straight from the sample file and parsed without building a level, so a
    // failure here points at the layout model and not at construction.
    auto level = Editor::Level::Parse(ReadFile("assets/samples/content/chapter1/stage_01_layout.json"));
    ASSERT_TRUE(level.has_value());
    int walls = 0, platforms = 0;
    for (const Editor::Zone& zone : level->m_listZones)
        for (const Editor::Platform& p : zone.m_listPlatforms) {
            // The file's keywords are compared with bare names, so the counts below fail if a key
            // is no longer reduced to its tile name.
            if (p.m_type == Editor::LayoutKeyword("WallTile")) ++walls;
            if (p.m_type == Editor::LayoutKeyword("PlatformTile")) ++platforms;
        }
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(platforms, 6);
}

TEST(LevelLayoutTest, AbsentMembersKeepTheirDefaultsAndKeywordsCompareByTheirLastPiece) {
    // The first platform sets only its type and platform type, the second sets nothing, and the
    // level has a member the model does not know. Parsing has to accept all three.
    auto level = Editor::Level::Parse(R"({"m_listZones": [{"m_listPlatforms": [
        {"m_type": {"_key": "Tiles/BlockingTile"}, "m_platformType": 1}, {}]}], "m_unknown": 3})");
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->m_listZones.size(), 1u);
    const Editor::Zone& zone = level->m_listZones[0];
    EXPECT_EQ(zone.m_zoneNumber, 1);
    const Editor::Platform& first = zone.m_listPlatforms[0];
    // The key Tiles/BlockingTile equals plain BlockingTile because the part before the slash does
    // not count in the comparison.
    EXPECT_EQ(first.m_type, Editor::LayoutKeyword{"BlockingTile"});
    EXPECT_EQ(first.m_platformType, Editor::PlatformType::Platform2D);
    // An empty object still makes a platform, one cell in size with one hit point, so a layout may
    // leave these members out.
    const Editor::Platform& bare = zone.m_listPlatforms[1];
    EXPECT_EQ(bare.m_width, 1);
    EXPECT_EQ(bare.m_height, 1);
    EXPECT_EQ(bare.m_hp, 1);
    EXPECT_TRUE(bare.m_tilename.empty());
    // An object without zones is a valid, empty level. Other tests rely on this when they build
    // from {} because only the conditions or the id matter to them.
    auto empty = Editor::Level::Parse("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->m_listZones.empty());
    std::string error;
    // The top level must be an object, and text that breaks off is refused too. Both come back as
    // an absent value, with the reason written to the string passed in.
    EXPECT_FALSE(Editor::Level::Parse("[1, 2]", &error).has_value());
    EXPECT_FALSE(Editor::Level::Parse("{\"m_listZones\": [", &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(LevelLayoutTest, ScoringPointsCountTheTopAmountOfEachId) {
    struct Case {
        std::vector<std::pair<int, int>> points;
        bool flag;
        int total;
    };
    // In the first case id 1 has top amount 5 twice and id 2 has 3 once, so 5 + 5 + 3 = 13. In the
    // second, 2 is below the top amount 5 of its id and adds nothing. A negative amount counts as
    // 0, and without the flag the list is ignored.
    const Case cases[] = {{{{1, 5}, {1, 5}, {2, 3}}, true, 13},
                          {{{1, 5}, {1, 2}}, true, 5},
                          {{{3, -2}}, true, 0},
                          {{{1, 5}}, false, 0}};
    for (const Case& c : cases) {
        std::vector<ScoringPoints> list;
        for (auto [id, amount] : c.points) {
            ScoringPoints p;
            p.m_id = static_cast<uint8_t>(id);
            p.m_amount = amount;
            list.push_back(p);
        }
        ::EndGameConditions conditions;
        conditions.m_hasScoringPoints = c.flag;
        conditions.m_scoringPoints = list;
        // The layout is empty because the total comes from the end-game conditions alone.
        auto* info = MakeLevel(1, "{}", conditions);
        EXPECT_EQ(ProjectVantor::GameLevels::LevelGeneration::GetScoringPoints(*info), c.total);
    }
}

TEST_F(LevelConstructionTest, TheShippedSampleLevelsBuildWithoutWarningsAndConnectTheirPlatforms) {
    struct Sample {
        const char* info;
        const char* layout;
        std::pair<bool, bool> pve;
        int32_t chapter;
    };
    // One sample for each way of finding a level: from a campaign chapter, from the arenas by id,
    // and from the tutorial chapter, which chapter -1 selects.
    const Sample samples[] = {
        {"assets/samples/content/chapter1/stage_01.json",
         "assets/samples/content/chapter1/stage_01_layout.json",
         {true, false},
         0},
        {"assets/samples/content/arenas/0_Arena1.json",
         "assets/samples/content/arenas/arena_01_layout.json",
         {false, false},
         0},
        {"assets/samples/content/tutorial/tutorial_01.json",
         "assets/samples/content/tutorial/tutorial_01_layout.json",
         {true, false},
         -1},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.layout);
        auto* info = rt::CreateInstance<TextLevelInfo>();
        LoadSample(*info, s.info, s.layout);
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        // The level is offered in all three places each time round, so the pair of flags and the
        // chapter number alone decide which place it is taken from.
        assets->chapters = {chapter};
        assets->arenas[info->LevelId()] = info;
        // The lambda holds this round's chapter, so it has to be set again for each sample; the
        // previous one would hand out the level built before.
        controller->TutorialChapterProvider = [chapter] { return chapter; };
        // The capture starts after loading and before the build, so the lines checked below are
        // those of the construction.
        rt::LogCapture log;
        // The tutorial level is asked for by its place, 1, whereas the campaign and arena levels
        // are asked for by the id read from their data asset.
        ASSERT_TRUE(Build(s.pve, s.chapter, s.chapter < 0 ? 1 : info->LevelId()));
        for (const auto& line : log.Lines())
            EXPECT_TRUE(line.type != rt::LogType::Warning && line.type != rt::LogType::Error) << line.text;
        // Compares the pointer, which shows that this very level was chosen and not merely one
        // with an equal id.
        EXPECT_EQ(controller->CurrentLevelInfo(), info);
        EXPECT_GE(controller->Platforms1D().size() + controller->Platforms2D().size(), 3u);
        ExpectConnected();
    }
}

TEST_F(LevelConstructionTest, EveryPlatformGetsOneMarkerThatFollowsTheLastPathSearch) {
    auto* info = rt::CreateInstance<TextLevelInfo>();
    LoadSample(*info, "assets/samples/content/chapter1/stage_01.json",
               "assets/samples/content/chapter1/stage_01_layout.json");
    auto* chapter = rt::CreateInstance<TestChapter>();
    chapter->Add(info);
    assets->chapters = {chapter};
    ASSERT_TRUE(Build({true, false}, 0, info->LevelId()));
    // Runs a path search first, so the accessible positions compared below come from a real
    // search.
    ExpectConnected();
    size_t platforms = 0;
    controller->Level().BrowseAllPlatforms([&](Platform& p) {
        ++platforms;
        // Inside the lambda a failed ASSERT leaves only this visit; the walk goes on to the next
        // platform.
        ASSERT_TRUE(levelView.feedbacks.count(&p));
        EXPECT_EQ(p.AccessibilityFeedback(), levelView.feedbacks[&p].get());
        p.RefreshAccessibilityFeedback(false);
        const auto& f = *levelView.feedbacks[&p];
        // Exactly one refresh, the one just asked for: neither the build nor the path search told
        // the marker anything by itself.
        EXPECT_EQ(f.refreshed, 1);
        EXPECT_FALSE(f.canPlay);
        EXPECT_EQ(f.accessible, p.IsAccessible());
        EXPECT_EQ(f.left, p.MostLeftAccessiblePosition());
        EXPECT_EQ(f.right, p.MostRightAccessiblePosition());
        EXPECT_FLOAT_EQ(f.sizeX, p.PlatformSizeX());
    });
    // Each visited platform was found in the map, so equal sizes mean that no marker was made for
    // anything else.
    EXPECT_EQ(levelView.feedbacks.size(), platforms);
    // A removed platform removes its marker once; later refreshes reach nothing.
    Platform* first = controller->Platforms1D().empty()
                          ? static_cast<Platform*>(controller->Platforms2D().front())
                          : controller->Platforms1D().front();
    // Holds its own share of the marker, so the recorder can still be read after the platform has
    // been destroyed.
    auto kept = levelView.feedbacks[first];
    first->DestroyPlatform();
    first->DestroyPlatform();
    first->RefreshAccessibilityFeedback(true);
    // Two destroy calls reach the marker once, and the refresh count stays at the 1 from the walk
    // above, so the later refresh did not arrive.
    EXPECT_EQ(kept->destroyed, 1);
    EXPECT_EQ(kept->refreshed, 1);
    // Run-time walls get one when registered; a platform without geometry never does.
    Platform1D wall({3, 3}, {-1, 1}, {1, 1}, Layers::Layer::WALL, 1, true);
    // Its left end lies at x = 1 and its right end at x = -1, the ends of the wall above swapped,
    // which leaves it without geometry.
    Platform1D reversed({3, 3}, {1, 1}, {-1, 1}, Layers::Layer::PLATFORM, 1, true);
    controller->Level().AddCreatedWallOrPlatform(&wall, Layers::Layer::WALL);
    controller->Level().AddCreatedWallOrPlatform(&reversed, Layers::Layer::PLATFORM);
    EXPECT_TRUE(levelView.feedbacks.count(&wall));
    // Looks the platform up with count, because the index operator would insert the very entry
    // whose absence is checked.
    EXPECT_FALSE(levelView.feedbacks.count(&reversed));
    EXPECT_EQ(reversed.AccessibilityFeedback(), nullptr);
    // Both platforms are local variables, so they are taken out of the level before they go out of
    // scope.
    controller->Level().RemoveCreatedWallOrPlatform(&wall, Layers::Layer::WALL);
    controller->Level().RemoveCreatedWallOrPlatform(&reversed, Layers::Layer::PLATFORM);
}

TEST_F(LevelConstructionTest, CampaignLevelIdsWrapByFifteenAndMissingLevelsAreRefusedCleanly) {
    auto* chapter = rt::CreateInstance<TestChapter>();
    std::vector<TextLevelInfo*> infos;
    // The ids run from 16 to 30, as in the second chapter of fifteen levels.
    for (int k = 0; k < 15; ++k) {
        infos.push_back(MakeLevel(15 + k + 1, "{}"));
        chapter->Add(infos.back());
    }
    auto* short_ = rt::CreateInstance<TestChapter>();
    short_->Add(infos[0]);
    // The full chapter stands at index 0 and 1. The one at index 2 has a single level, so that a
    // place within a chapter can be missing.
    assets->chapters = {chapter, chapter, short_};
    EXPECT_TRUE(Build({true, false}, 1, 31));
    // The level found has id 16 although 31 was asked for: the number selects a place in the
    // chapter and is not matched against the level's own id.
    EXPECT_EQ(controller->CurrentLevelInfo(), infos[0]);  // 31 mod 15 = 1
    EXPECT_TRUE(Build({true, false}, 1, 30));
    EXPECT_EQ(controller->CurrentLevelInfo(), infos[14]);  // 30 mod 15 = 0 becomes 15
    struct Refusal {
        std::pair<bool, bool> pve;
        int32_t chapter, level;
    };
    // In order: a chapter index beyond the three, place 5 in a chapter of one level, an arena id
    // that is not listed, and a tutorial with no chapter to take it from.
    for (const Refusal& r : {Refusal{{true, false}, 7, 1}, Refusal{{true, false}, 2, 5},
                             Refusal{{false, false}, 0, 99}, Refusal{{true, false}, -1, 1}}) {
        rt::LogCapture log;
        EXPECT_FALSE(Build(r.pve, r.chapter, r.level));
        EXPECT_TRUE(failed) << r.chapter << " " << r.level;
        // A refusal also has to leave its reason in the log under this prefix, not only call the
        // failure action.
        EXPECT_TRUE(log.HasFragment("Level construction:"));
    }
    // Without a failure action the session is told to disconnect (its error path ends the match).
    controller->StartCoroutine(controller->InitializeLevel({true, false}, 9, 1, [] {}));
    // A single frame is enough for the routine to reach the missing chapter and give up.
    Frame();
    EXPECT_EQ(session->sent.back(), "Disconnect");
    // An unreadable layout is refused the same way.
    Info("{\"m_listZones\": 3");
    // The one-level campaign replaced the three chapters, so the level itself is found and the
    // refusal comes from its layout, which lacks the closing brace.
    EXPECT_FALSE(Build({true, false}, 0, 1));
    EXPECT_TRUE(failed);
}

TEST_F(LevelConstructionTest, ConstructionRulesForAreasDoorsFogLocksAndWaves) {
    ::EndGameConditions survival;
    // These times give the wave count at the end of the test: 120 in all, less 10 before the first
    // wave, at intervals of 25.
    survival.m_gameMode = ::GameMode::Survival;
    survival.m_timeLimit = 120;
    survival.m_timeBeforeFirstWave = 10;
    survival.m_timeIntervalBetweenWaves = 25;
    // One zone holds an example of each rule, with group numbers and sizes chosen so that the
    // counts below tell the cases apart.
    Info(R"({"m_listZones": [{"m_zoneSize": {"x": 20, "y": 10},
        "m_listPlatforms": [
          {"m_centerX": 5, "m_centerY": 1, "m_width": 1, "m_height": 2, "m_platformType": 3,
           "m_type": {"_key": "W/WallTile"}, "m_tilename": "LaserDoor", "m_groupID": 7},
          {"m_centerX": 9, "m_centerY": 1, "m_platformType": 4}],
        "m_listNoActionAreas": [
          {"m_centerX": 2, "m_centerY": 2, "m_noActionAreaType": 0, "m_groupID": 6},
          {"m_centerX": 4, "m_centerY": 2, "m_noActionAreaType": 0, "m_groupID": 5},
          {"m_centerX": 6, "m_centerY": 2, "m_width": 2, "m_noActionAreaType": 2}],
        "m_listCannonTriggerAreas": [{"m_centerX": 1, "m_centerY": 1, "m_groupID": 0},
                                     {"m_centerX": 3, "m_centerY": 1, "m_groupID": 2}],
        "m_listFogBlockers": [{"m_posX": 4, "m_posY": 1, "m_width": 3, "m_height": 2, "m_groupID": 3}],
        "m_listAutoLockZones": [{"m_centerX": 1, "m_index": 1}, {"m_centerX": 2, "m_index": 5},
                                {"m_centerX": 3, "m_index": 1}]}]})",
         survival);
    // Has to exist before the build, as the warning about the lock zone index is logged during
    // construction.
    rt::LogCapture log;
    ASSERT_TRUE(Build({true, false}, 0, 1));
    // The wall door is both a no-card area and a laser door; type 4 is skipped.
    EXPECT_EQ(controller->LaserDoors().size(), 1u);
    // The wall door is the only platform made, and as a two-dimensional one.
    EXPECT_EQ(controller->Platforms2D().size(), 1u);
    EXPECT_EQ(controller->Platforms1D().size(), 0u);
    EXPECT_EQ(controller->NoActionAreas().size(), 4u);         // three layout areas and the wall's
    // Both areas of groups 5 and 6 are kept as areas, but only one of them gets a visual.
    EXPECT_EQ(levelView.made[ZoneVisualKind::NoCardArea], 1);  // group 6 only
    EXPECT_EQ(levelView.made[ZoneVisualKind::NoHeroArea], 1);
    EXPECT_EQ(controller->ColliderAreas().size(), 1u);                 // the no-hero area, ungrouped
    // Of the two trigger areas, the one in group 2 remains.
    EXPECT_EQ(controller->CannonTriggerAreaGroupIDDict().size(), 1u);  // group 0 is not kept
    // A blocker 3 wide and 2 high gets one visual per cell, hence 3 x 2 = 6. The first centre is
    // the position (4, 1) plus half a cell, and the last is two cells right and one up from it.
    ASSERT_EQ(levelView.fogCenters.size(), 6u);
    EXPECT_EQ(levelView.fogCenters.front(), (rt::Vector2{4.5f, 1.5f}));
    EXPECT_EQ(levelView.fogCenters.back(), (rt::Vector2{6.5f, 2.5f}));
    // Lock zones in order of their index; an index beyond the zones read is appended with a warning.
    ASSERT_EQ(controller->AutoLockZones().size(), 3u);
    // Indices count from 1. The zone at x = 1 comes first, the one at x = 2 asks for index 5 and
    // is appended, and the one at x = 3 asks for index 1 and goes in front, which gives 3, 1, 2.
    EXPECT_FLOAT_EQ(controller->AutoLockZones()[0].Center().x, 3);
    EXPECT_FLOAT_EQ(controller->AutoLockZones()[1].Center().x, 1);
    EXPECT_FLOAT_EQ(controller->AutoLockZones()[2].Center().x, 2);
    EXPECT_TRUE(log.HasFragment("auto-lock zone index 5"));
    EXPECT_EQ(controller->TotalWavesCount, 5);  // ceiling(110 / 25)
    // Before any wave has started, the remaining count equals the total.
    EXPECT_EQ(controller->RemainingWaves, 5);
}

TEST_F(LevelConstructionTest, AZeroWaveIntervalCountsOneWave) {
    ::EndGameConditions survival;
    survival.m_gameMode = ::GameMode::Survival;
    survival.m_timeLimit = 60;
    survival.m_timeBeforeFirstWave = 10;
    // With 50 left after the first delay, the usual quotient would divide by zero; construction
    // has to settle on one wave instead.
    survival.m_timeIntervalBetweenWaves = 0;
    Info("{}", survival);
    rt::LogCapture log;
    // The odd interval is reported in the log but does not stop the build.
    ASSERT_TRUE(Build({true, false}, 0, 1));
    EXPECT_EQ(controller->TotalWavesCount, 1);
    EXPECT_TRUE(log.HasFragment("the interval between waves is 0"));
}

}  // namespace
}  // namespace match_test

namespace match_test {
namespace {

// A tutorial manager whose current collection a test can set and take away. With the pointer null
// there is no current tutorial.
class CollectionTutorials final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT(CollectionTutorials, NullTutorialManager, "Tests.CollectionTutorials")
public:
    TutorialCollection* collection = nullptr;
    TutorialCollection* GetCurrentTutorialCollection() override { return collection; }
    template <class V>
    void Reflect(V& v) {
        // Passes on the base members only; the collection pointer is plain test state and is not
        // reflected.
        NullTutorialManager::Reflect(v);
    }
};
RT_OBJECT_JSON(CollectionTutorials)

TEST_F(LevelConstructionTest, ATutorialLevelComesFromTheCurrentTutorialCollectionWithoutAProvider) {
    TextLevelInfo* info = Info("{}");
    auto* collection = rt::CreateInstance<TutorialCollection>();
    // Borrows the chapter that Info has just installed, so this has to happen before the campaign
    // is cleared below.
    collection->m_chapterInfo = rt::Ref<ChapterInfo>(assets->chapters[0]);
    auto* tutorials = rt::CreateInstance<CollectionTutorials>();
    tutorials->collection = collection;
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ITutorialManager>(
        tutorials);
    assets->chapters.clear();  // not from the campaign
    ASSERT_TRUE(Build({true, false}, -1, 1));
    EXPECT_EQ(controller->CurrentLevelInfo(), info);
    // The same service stays registered but has no collection now, so the second build shows that
    // the first level came from the collection.
    tutorials->collection = nullptr;
    EXPECT_FALSE(Build({true, false}, -1, 1));
    EXPECT_TRUE(failed);
}

// Removing each catalogue's listener once leaves none exactly when every build registered it once.
TEST_F(LevelConstructionTest, EveryBuildRegistersTheQuestListenersOnceAndMissionsOnlyInTheCampaign) {
    using ProjectVantor::MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager;
    using ProjectVantor::MobileLobby::GameplayEvents::GameplayEvent;
    namespace Quests = ProjectVantor::Quests;
    struct Case {
        const char* what;
        std::pair<bool, bool> pve;
        int builds;
        bool missions;
    };
    const Case cases[] = {{"campaign, built twice", {true, false}, 2, true},
                          {"PvP", {false, false}, 1, false}};
    // The catalogues arm themselves on the level's start once their layer is registered, as in the client.
    Quests::RegisterProgressionQuestTypes();
    // The bus is a single shared instance, so listeners left by one case would be seen by the
    // next.
    auto* bus = FakeLobbyGameplayEventManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextLevelInfo* info = Info("{}");
        // The same level serves as arena 1 and as level 1 of the campaign, so both cases can build
        // with the same numbers.
        assets->arenas[1] = info;
        // The campaign case builds twice because a listener added again by the second build would
        // survive the single removal below.
        for (int b = 0; b < c.builds; ++b) ASSERT_TRUE(Build(c.pve, 0, 1));
        ASSERT_TRUE(bus->HasListeners(GameplayEvent::QuestProgress));
        Quests::DailyQuestManager::Instance()->RemoveQuestProgressEvent();
        Quests::AchievementsManager::Instance()->RemoveQuestProgressEvent();
        // With the daily quests and achievements removed, a listener can remain only if the
        // missions registered one, which is expected in the campaign and not in PvP.
        EXPECT_EQ(bus->HasListeners(GameplayEvent::QuestProgress), c.missions);
        Quests::MissionsManager::Instance()->RemoveQuestProgressEvent();
        EXPECT_FALSE(bus->HasListeners(GameplayEvent::QuestProgress));
    }
}

// Keeps the kind of launch of each loading time event and drops the measured time, which varies
// from run to run.
class RecordingLoadingTimes final : public CobbalEngine::Core::NullAnalyticsEventsManager {
    RT_OBJECT(RecordingLoadingTimes, CobbalEngine::Core::NullAnalyticsEventsManager,
              "Tests.RecordingLoadingTimes")
public:
    void SendLoadingTimeEventLog(int32_t, CobbalEngine::Core::LaunchType launchType) override {
        sent.push_back(launchType);
    }
    std::vector<CobbalEngine::Core::LaunchType> sent;
};
RT_OBJECT_JSON(RecordingLoadingTimes)

// Choosing the level ends the loading timer of its kind of launch, also when the level is missing, so the
// next launch times itself; the other kind's timer keeps running.
TEST_F(LevelConstructionTest, ChoosingTheLevelEndsItsLaunchsLoadingTimer) {
    using CobbalEngine::Core::LaunchType;
    using Timers = ProjectVantor::Services::LoadingTimesTools;
    using Id = Timers::LoadingID;
    auto* analytics = rt::CreateInstance<RecordingLoadingTimes>();
    CobbalEngine::Core::ServicesManager::Instance()
        ->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(analytics);
    TextLevelInfo* info = Info("{}");
    assets->arenas[1] = info;
    struct Case {
        const char* what;
        std::pair<bool, bool> pve;
        int32_t chapter, level;
        bool built;
        LaunchType ended;
        Id stopped, running;
    };
    // Each kind of launch appears once with a level that exists and once with one that does not.
    // The last two columns name the timer that must end and the one that must go on.
    const Case cases[] = {
        {"campaign", {true, false}, 0, 1, true, LaunchType::launch_pve, Id::LAUNCH_PVE, Id::MATCHMAKING},
        {"missing campaign level",
         {true, false},
         5,
         1,
         false,
         LaunchType::launch_pve,
         Id::LAUNCH_PVE,
         Id::MATCHMAKING},
        {"arena", {false, false}, 0, 1, true, LaunchType::matchmaking, Id::MATCHMAKING, Id::LAUNCH_PVE},
        {"missing arena",
         {false, false},
         0,
         99,
         false,
         LaunchType::matchmaking,
         Id::MATCHMAKING,
         Id::LAUNCH_PVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both timers run before each build, so the test can see that only the matching one is
        // stopped.
        Timers::StartTimer(Id::LAUNCH_PVE);
        Timers::StartTimer(Id::MATCHMAKING);
        analytics->sent.clear();
        EXPECT_EQ(Build(c.pve, c.chapter, c.level), c.built);
        // Comparing the whole list requires exactly one event, so a second one or one of the other
        // kind fails.
        EXPECT_EQ(analytics->sent, std::vector<LaunchType>{c.ended});
        EXPECT_FALSE(Timers::StartTime(c.stopped));
        EXPECT_TRUE(Timers::StartTime(c.running));
        // The timers are static state that outlives the fixture, so the one left running is
        // stopped here before the next case or test.
        Timers::StopTimer(c.running);
    }
}

}  // namespace
}  // namespace match_test
