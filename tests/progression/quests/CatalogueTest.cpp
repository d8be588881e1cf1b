/*
 * Feeds small tab-separated tables to the quest, mission, achievement and special-event managers
 * and checks which rows are kept, what is logged and what can then be drawn or listed. The early
 * tests build their tables in code, so a result can be traced to a single cell. Later ones start
 * the offline lobby with the shipped tables and ask the shared manager instances instead. The
 * fixture's clock, player record and texts are set before the call that depends on them, and log
 * captures are created before the loads whose messages they check.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Paths.h"
#include "QuestsFixture.h"
#include "Random.h"
#include "SystemLanguage.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/SpecialEventsManager.h"

namespace ProjectVantor::Quests::Testing {
namespace {

using namespace std::chrono;
using MobileLobby::Testing::Utc;
using SpecialEvents::SpecialEventsManager;

// Puts tabs between cells and a newline after every row, the last one included. The first row
// passed in acts as the header; the row numbers in log messages count from the row below it.
std::string Table(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\n";
    }
    return text;
}

// A daily-table row of the category with no prerequisite and no bounds.
std::vector<std::string> Daily(const std::string& id, const std::string& category,
                               const std::string& min = "", const std::string& max = "",
                               const std::string& prerequisite = "ANY",
                               const std::string& prerequisiteId = "") {
    // Fifteen cells, the number the daily loader requires. The fifth and sixth are the lowest and
    // highest arena, and the last is the reward id.
    return {id, "KEY_" + id, prerequisite, prerequisiteId, min, max, category, "LogInAmount", "3", "", "",
            "", "",          "",           "Reward_" + id};
}
// Filler for the header row. Without it the loader would take the first real quest for the header.
const std::vector<std::string> kDailyHeader(15, "h");

TEST_F(QuestsTest, DescriptionsFillPlaceholdersAndFollowTheLanguage) {
    localization->texts = {{"QUEST_WIN", "Win {0} matches with {1}{0}"},
                           {"HERO_MAX", "  Max  "},
                           {"QUEST_CHAIN", "{1} and {4}"},
                           {"CHAIN_1", "{2}!"},
                           {"CHAIN_2", "two"}};
    // {0} is the amount and {1} to {4} are the variables. An amount that is not a number becomes
    // 0, and a variable's text is trimmed, so "  Max  " gives "Max3". Inserted text is filled in
    // turn: {1} brings in "{2}!", which becomes "two!". A key without a text stands for itself.
    const struct {
        std::string key, amount;
        Variables vars;
        std::string text;
    } cases[] = {
        {"QUEST_WIN", "3", {"HERO_MAX"}, "Win 3 matches with Max3"},
        {"QUEST_WIN", "many", {"HERO_MAX"}, "Win 0 matches with Max0"},
        {"QUEST_CHAIN", "1", {"CHAIN_1", "CHAIN_2", "", "UNKNOWN_KEY"}, "two! and UNKNOWN_KEY"},
        {"NO_TEXT", "1", {}, "NO_TEXT"},
    };
    for (const auto& c : cases) {
        DailyDescription d("Q", "R", c.key, c.amount, c.vars[0], c.vars[1], c.vars[2], c.vars[3], "",
                           DailyDescription::QuestCategory::Play);
        EXPECT_EQ(d.GetDescription(), c.text) << c.key;
    }
    DailyDescription d("Q", "R", "QUEST_WIN", "2", "HERO_MAX", "", "", "", "",
                       DailyDescription::QuestCategory::Play);
    // The description was built before the text changed, so it has to pick up the new language
    // without being created again.
    localization->texts["QUEST_WIN"] = "Gagne {0} matchs avec {1}";
    localization->onLanguageChangedEvent().Invoke(rt::SystemLanguage::French);
    EXPECT_EQ(d.GetDescription(), "Gagne 2 matchs avec Max");
}

TEST_F(QuestsTest, DailyDrawFollowsTheCategoryWeights) {
    Start();
    DailyQuestManager catalogue;
    std::vector<std::vector<std::string>> rows = {kDailyHeader};
    const char* categories[] = {"PVP", "PVE", "PLAY", "COLLECT&SPEND", "SOCIAL"};
    for (const char* category : categories)
        for (int i = 0; i < 3; ++i)
            rows.push_back(Daily(std::string(category) + "_" + std::to_string(i), category));
    catalogue.Initialize(Table(rows));
    // A fixed seed makes the run repeatable, so the shares below cannot pass one time and fail the
    // next.
    rt::Random::InitState(1234);
    std::map<std::string, int> firstSlot;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        // Twelve quests can be drawn, three in each of four categories, so four different ids are
        // always available and no slot should stay blank.
        auto ids = catalogue.GetNewDailyQuests(4);
        ASSERT_TRUE(ids && ids->size() == 4u);
        std::set<std::string> distinct(ids->begin(), ids->end());
        EXPECT_EQ(distinct.size(), 4u);
        for (const auto& id : *ids) EXPECT_EQ(id.rfind("SOCIAL", 0), std::string::npos);
        // Counts the first slot only. A draw does not repeat a quest, so later slots choose from
        // what is left and their shares drift from the weights. Cutting at the last underscore
        // turns "PVP_0" into "PVP".
        ++firstSlot[ids->front().substr(0, ids->front().rfind('_'))];
    }
    // The weights 1.0, 1.6, 2.8 and 0.8 add up to 6.2. PLAY should therefore lead about 2.8 / 6.2
    // = 45% of the draws, some 1806 of 4000. The tolerance of 0.025 allows 100 draws either way,
    // about three standard deviations for PLAY. A weight change must be carried over here.
    const std::pair<const char*, double> expected[] = {
        {"PVP", 1.0 / 6.2}, {"PVE", 1.6 / 6.2}, {"PLAY", 2.8 / 6.2}, {"COLLECT&SPEND", 0.8 / 6.2}};
    for (const auto& [category, share] : expected)
        EXPECT_NEAR(firstSlot[category] / double(draws), share, 0.025) << category;
    EXPECT_EQ(firstSlot["SOCIAL"], 0);
}

TEST_F(QuestsTest, DailyDrawTakesOnlySelectableQuests) {
    Start();
    assets->uniqueIds["HERO_ZED"] = "zed-guid";  // a hero the new player does not own
    DailyQuestManager catalogue;
    // With no table loaded the draw gives no list at all, which differs from a list of blank
    // slots.
    EXPECT_FALSE(catalogue.GetNewDailyQuests(4).has_value());
    P().m_currentArena = 2;
    P().m_previousDailyQuestIds = {"Yesterday"};
    // Each row but two fails one condition for a player in arena 2. UpToArena1 ends too early,
    // Yesterday was among the previous quests, NeedsZed wants a hero the player lacks, and "play"
    // in lower case is no known category. FromArena2 passes because an upper bound of 0 means no
    // bound.
    catalogue.Initialize(
        Table({kDailyHeader, Daily("Open", "PLAY"), Daily("FromArena2", "PVP", "2", "0"),
               Daily("UpToArena1", "PVP", "0", "1"), Daily("Yesterday", "PLAY"),
               Daily("NeedsZed", "PLAY", "", "", "Prereq_Hero", "HERO_ZED"), Daily("NoCategory", "play")}));
    auto ids = catalogue.GetNewDailyQuests(4);
    ASSERT_TRUE(ids.has_value());
    std::multiset<std::string> drawn(ids->begin(), ids->end());
    // Two quests for four slots leave two blanks. A multiset ignores the random order but still
    // counts both blanks, which a set would merge into one.
    EXPECT_EQ(drawn, (std::multiset<std::string>{"", "", "FromArena2", "Open"}));
    EXPECT_EQ(catalogue.GetQuestRewardId("Open"), "Reward_Open");
    // An id that is not in the table gets the general daily reward instead of an empty one.
    EXPECT_EQ(catalogue.GetQuestRewardId("Missing"), "DailyQuest_Rewards");
    // The row with the unknown category is loaded and can be looked up; it is just not drawn.
    ASSERT_NE(catalogue.GetDailyDescriptionForId("NoCategory"), nullptr);
    EXPECT_EQ(catalogue.GetDailyDescriptionForId("NoCategory")->m_questCategory,
              DailyDescription::QuestCategory::None);
}

TEST_F(QuestsTest, QuestTablesSkipShortRowsAndStopAtCellsThatDoNotParse) {
    Start();
    rt::LogCapture log;
    DailyQuestManager daily;
    auto shortRow = Daily("Short", "PLAY");
    // One cell short. Such a row is skipped and the load goes on, so B after it is still found.
    shortRow.resize(14);
    daily.Initialize(Table({kDailyHeader, Daily("A", "PLAY"), shortRow, Daily("B", "PVP")}));
    EXPECT_TRUE(log.Has("[DailyQuestManager] Daily quest row 2 has 14 cells, 15 needed; skipped"));
    EXPECT_NE(daily.GetQuestObjective("B"), nullptr);
    EXPECT_TRUE(daily.IsInitialized());

    // A cell that does not parse is treated more strictly than a short row. "two" is no arena
    // number, so the load ends there: A stays, C is not read, and the manager counts as not
    // initialized and refuses to draw even though A is present.
    DailyQuestManager broken;
    broken.Initialize(
        Table({kDailyHeader, Daily("A", "PLAY"), Daily("Bad", "PVP", "two"), Daily("C", "PLAY")}));
    EXPECT_NE(broken.GetQuestObjective("A"), nullptr);
    EXPECT_EQ(broken.GetQuestObjective("C"), nullptr);
    EXPECT_FALSE(broken.IsInitialized());
    EXPECT_FALSE(broken.GetNewDailyQuests(1).has_value());

    DailyQuestManager repeated;
    // A repeated id ends the load in the same way, so C is missing here too.
    repeated.Initialize(Table({kDailyHeader, Daily("A", "PLAY"), Daily("A", "PVP"), Daily("C", "PLAY")}));
    EXPECT_EQ(repeated.GetQuestObjective("C"), nullptr);
    EXPECT_FALSE(repeated.IsInitialized());

    // A special-event quest with a daily quest's id keeps the daily description.
    std::vector<std::string> special = {
        "A", "", "EVENT_KEY", "ANY", "", "", "", "PLAY", "LogInAmount", "",
        "2", "", "",          "",    "", "", "", "",     "Winter",      "Other"};
    // Both kinds of daily quest share one set of ids within the manager. A was loaded from the
    // daily table above, so the event row is turned away and KEY_A stays in place of EVENT_KEY.
    daily.InitializeSpecialEvent(Table({std::vector<std::string>(20, "h"), special}));
    EXPECT_TRUE(log.Has("Aat line 1 is already used"));
    EXPECT_EQ(daily.GetDailyDescriptionForId("A")->m_localizationKey, "KEY_A");

    MissionsManager missions;
    // Shows both outcomes in one table: M2 is a cell short and skipped, then the "x" in M3 ends
    // the load before M4. That leaves M1 alone.
    missions.Initialize(Table({std::vector<std::string>(12, "h"),
                               {"1", "M1", "2", "3", "LogInAmount", "1", "", "", "", "", "KEY", "Icon"},
                               {"2", "M2", "1", "1", "LogInAmount", "1", "", "", "", "", "KEY"},
                               {"x", "M3", "1", "1", "LogInAmount", "1", "", "", "", "", "KEY", "Icon"},
                               {"4", "M4", "1", "1", "LogInAmount", "1", "", "", "", "", "KEY", "Icon"}}));
    EXPECT_TRUE(log.Has("[MissionsManager] Mission row 2 has 11 cells, 12 needed; skipped"));
    ASSERT_EQ(missions.GetAllMissionDescriptions().size(), 1u);
    // Sections are numbered across chapters, five to a chapter, so section 3 of chapter 2 is 5 * 1
    // + 3 = 8. The requirement checked below must hold the same number as the description.
    EXPECT_EQ(missions.GetMissionDescription("M1")->m_mapSectionId, 8);
    auto* requirement =
        dynamic_cast<MissionRequirement*>(missions.GetQuestObjective("M1")->m_questRequirement.get());
    // The cast gives null if the objective carries another kind of requirement, so the test has to
    // stop here before reading from it.
    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(requirement->m_mapSectionId, 8);

    AchievementsManager achievements;
    achievements.Initialize(
        Table({std::vector<std::string>(13, "h"),
               {"1", "A1", "", "YES", "LogInAmount", "1", "", "", "", "", "", "KEY", "Icon"},
               {"2", "A2", "A1", "YES"}}));
    EXPECT_TRUE(log.Has("[AchievementsManager] Achievement row 2 has 4 cells, 13 needed; skipped"));
    EXPECT_NE(achievements.GetAchievementDescription("A1"), nullptr);
}

TEST_F(QuestsTest, ARepeatedMissionOrAchievementIdIsRefusedLikeARepeatedDailyQuest) {
    rt::LogCapture log;
    const std::vector<std::string> mission = {"1", "M1", "2", "3", "LogInAmount", "1", "", "", "", "", "KEY", "Icon"};
    MissionsManager missions;
    // The third copy is not reached, because the load ends at the second. The first copy stays
    // usable.
    missions.Initialize(Table({std::vector<std::string>(12, "h"), mission, mission, mission}));
    EXPECT_TRUE(log.Has("[MissionsManager] Mission row 2: An item with the same key has already been added. Key: "
                        "M1; the load stops here"));
    EXPECT_EQ(missions.GetAllMissionDescriptions().size(), 1u);
    // Loading again starts from an empty table.
    missions.Initialize(Table({std::vector<std::string>(12, "h"), mission}));
    EXPECT_EQ(missions.GetAllMissionDescriptions().size(), 1u);

    const std::vector<std::string> achievement = {"1", "A1", "", "YES", "LogInAmount", "1", "",
                                                  "",  "",   "", "",    "KEY",         "Icon"};
    AchievementsManager achievements;
    achievements.Initialize(Table({std::vector<std::string>(13, "h"), achievement, achievement}));
    EXPECT_TRUE(log.Has("[AchievementsManager] Achievement row 2: An item with the same key has already been "
                        "added. Key: A1; the load stops here"));
    EXPECT_NE(achievements.GetAchievementDescription("A1"), nullptr);
}

TEST_F(QuestsTest, MissionRequirementCountsCampaignMatchesOfItsChapter) {
    Start();
    // Stages are numbered across chapters as well. 17 and 30 belong to chapter 2, while 15 still
    // belongs to the chapter before and 31 to the one after. The PvP case uses an accepted stage
    // number, so its refusal comes from the mode.
    const struct {
        GE::GameMode mode;
        int32_t stage;
        bool met;
    } cases[] = {{GE::GameMode::PvE, 17, true},
                 {GE::GameMode::PvE, 30, true},
                 {GE::GameMode::PvE, 15, false},
                 {GE::GameMode::PvP, 17, false},
                 {GE::GameMode::PvE, 31, false}};
    MissionRequirement chapter2(2, -6);  // a negative section index: no map-section condition
    // The index is added to the chapter's first section: 5 - 6 = -1. An index of -1 would not do
    // for chapter 2, since 5 - 1 = 4 is a real section.
    EXPECT_LT(chapter2.m_mapSectionId, 0);
    for (const auto& c : cases) {
        GE::MatchResultEvent m;
        m.m_gameMode = c.mode;
        m.m_stageId = c.stage;
        EXPECT_EQ(chapter2.IsRequirementMet(m), c.met) << c.stage;
    }
    // The stage id is left at its default, which must count as chapter 1. The index -5 again gives
    // a section below zero, so no section is asked for.
    GE::MatchResultEvent stage0;
    stage0.m_gameMode = GE::GameMode::PvE;
    EXPECT_TRUE(MissionRequirement(1, -5).IsRequirementMet(stage0));
}

TEST_F(QuestsTest, SpecialEventsRunStrictlyBetweenStartAndEnd) {
    Start();
    SpecialEventsManager events;
    std::vector<std::string> header(22, "h");
    auto row = [](std::string id, std::string name, std::string active, std::string minLevel,
                  std::string visible) {
        // The cells agree with each other: 1 March 15:00 plus "2.04:30", two days, four hours and
        // thirty minutes, is 3 March 19:30, the end date in the sixth cell. Dates are written
        // month first.
        return std::vector<std::string>{id,        name,
                                        "",        "03-01-2019 15:00",
                                        "2.04:30", "03-03-2019 19:30",
                                        "0",       "",
                                        "1.00:00", active,
                                        minLevel,  "none",
                                        "",        "NONE",
                                        visible,   "none",
                                        "",        "0",
                                        "",        "",
                                        "0.12:00", "false"};
    };
    // Open meets every condition and Off is switched off. Veterans and Shown both ask for level
    // 99, but Shown is marked visible and so is listed regardless. The flags are accepted in
    // different letter cases.
    events.Initialize(
        Table({header, row("1", "Open", "true", "none", "false"), row("2", "Off", "FALSE", "none", "true"),
               row("3", "Veterans", "true", "99", "false"), row("4", "Shown", "true", "99", "True")}));
    const auto* open = events.GetSpecialEventDescriptionForId("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->m_startDate, Utc(2019, 3, 1, 15));
    EXPECT_EQ(open->m_duration, hours(2 * 24 + 4) + minutes(30));
    EXPECT_EQ(events.GetSpecialEventDescriptionForId("Missing"), nullptr);

    // Each limit is tried at the exact second and one second inside it, so treating either end as
    // part of the event would fail a case.
    const struct {
        system_clock::time_point now;
        std::vector<std::string> running;
    } cases[] = {
        {Utc(2019, 3, 1, 15), {}},
        {Utc(2019, 3, 1, 15, 0, 1), {"Open", "Shown"}},
        {Utc(2019, 3, 3, 19, 29, 59), {"Open", "Shown"}},
        {Utc(2019, 3, 3, 19, 30), {}},
        {Utc(2018, 12, 31), {}},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(events.GetAllNameRunningSpecialEvent(), c.running);
    }

    rt::LogCapture log;
    auto bad = row("5", "BadDate", "true", "none", "true");
    // Year first, unlike the format the table uses. The row fails to parse, which ends the load
    // and keeps "Later" out.
    bad[3] = "2019-03-01 15:00";
    events.Initialize(Table(
        {header, row("1", "First", "true", "none", "true"), bad, row("6", "Later", "true", "", "true")}));
    EXPECT_NE(events.GetSpecialEventDescriptionForId("First"), nullptr);
    EXPECT_EQ(events.GetSpecialEventDescriptionForId("Later"), nullptr);
    EXPECT_TRUE(log.HasFragment("[SpecialEventsManager] Row 2"));

    // An empty list from the lobby leaves the loaded events as they are, whereas the filled list
    // sent below replaces them all, so "First" is gone afterwards.
    events.RepopulateFromLobby({});
    EXPECT_TRUE(log.Has("No special events data sent from lobby"));
    EXPECT_NE(events.GetSpecialEventDescriptionForId("First"), nullptr);
    Kyr::Ulm::Messaging::UlmMessageStructs::MSSpecialEventsData record;
    record.title = "Lobby";
    record.endDate = 60;
    record.active = true;
    record.visibleToAll = true;
    events.RepopulateFromLobby({record});
    ASSERT_NE(events.GetSpecialEventDescriptionForId("Lobby"), nullptr);
    // The record was given no start, and that lands on the start of Unix time.
    EXPECT_EQ(events.GetSpecialEventDescriptionForId("Lobby")->m_startDate, sys_days(year(1970) / 1 / 1));
    EXPECT_EQ(events.GetSpecialEventDescriptionForId("First"), nullptr);
}

TEST_F(QuestsTest, RewardInfoOfAnUnregisteredRewardIsLoggedAndEmpty) {
    rt::LogCapture log;
    // The reward id "Nope" is registered nowhere. The result is an empty optional, so callers have
    // to check it before reading a reward.
    MissionDescription mission(1, 1, 3, "M", "Nope", "KEY", "1", "", "", "", "", "", "");
    EXPECT_FALSE(mission.GetRewardInfo().has_value());
    EXPECT_TRUE(log.Has("[QuestDescription.GetRewardInfo] No reward registered under Nope (quest M)"));
    DailyDescription daily("D", "AlsoNope", "KEY", "1", "", "", "", "", "",
                           DailyDescription::QuestCategory::Play);
    EXPECT_FALSE(daily.GetRewardInfo().has_value());
    EXPECT_TRUE(log.Has("m_rewardId AlsoNope"));
}

TEST_F(QuestsTest, ShippedTablesLoadIntoTheCataloguesThroughTheOfflineLobby) {
    rt::LogCapture log;
    // The clock is set before Start so that the lobby comes up on a day within WinterFestival. On
    // a day outside the event the running list below would be empty.
    SetNow(Utc(2026, 12, 27, 10));
    Start();
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.type, rt::LogType::Error) << line.text;
        EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
    }
    // This count and those below follow the shipped tables, so adding or removing a row there
    // means updating the number here.
    EXPECT_EQ(DailyQuestManager::Instance()->GetAllDailyDescriptions().size(), 18u);
    EXPECT_NE(DailyQuestManager::Instance()->GetQuestObjective("DQ_PlayMatches"), nullptr);
    EXPECT_EQ(MissionsManager::Instance()->GetAllMissionDescriptions().size(), 14u);
    EXPECT_NE(AchievementsManager::Instance()->GetQuestObjective("ACH_Win10"), nullptr);
    EXPECT_EQ(SpecialEventsManager::Instance()->GetAllDailyDescriptions().size(), 2u);
    auto& links = MobileLobby::OfflineQuestCatalogues::Get();
    auto running = links.RunningSpecialEvents();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].m_eventName, "WinterFestival");
    EXPECT_EQ(links.MissionSpecialEvent("SEM_Winter_Stage5"), std::optional<std::string>("WinterFestival"));
    // A mission outside any event gives an optional that holds an empty string, not an empty
    // optional.
    EXPECT_EQ(links.MissionSpecialEvent("M_C1_Doors"), std::optional<std::string>(""));
    EXPECT_EQ(links.MissionObjective("M_C1_Doors")->m_idNumber, 3);
    EXPECT_EQ(links.AchievementObjective("ACH_Win10")->m_rewardId, "Achievements_Rewards");
    EXPECT_EQ(links.SpecialEventDailyQuests().size(), 3u);
    // A running event's missions are listed even though their map section is not unlocked.
    auto listed = MissionsManager::Instance()->GetAllSpecialEventAvailableMissions(1, false);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->m_questId, "SEM_Winter_Stage5");
    for (const auto* m : MissionsManager::Instance()->GetAllAvailableMissions(1, true))
        EXPECT_TRUE(m->m_specialEvent.empty());
}

// A fog of a chapter's map lifts once enough of the chapter's missions are completed, and only the missions
// of the sections before it can be played by then: the shipped tables must place enough of them there.
TEST_F(QuestsTest, ShippedMissionsBeforeEachFogAreEnoughToLiftIt) {
    namespace fs = std::filesystem;
    Start();
    const auto& missions = MissionsManager::Instance()->GetAllMissionDescriptions();
    int fogs = 0;
    for (const auto& folder :
         fs::directory_iterator(fs::path(rt::Paths::AssetsRoot()) / "resources" / "LevelDesign")) {
        const std::string name = folder.path().filename().string();
        if (!name.starts_with("Chapter")) continue;
        // The chapter number is what follows the seven letters of "Chapter", so "Chapter2" gives
        // 2. A folder with no number after the word would make stoi throw and fail the test.
        const int chapter = std::stoi(name.substr(7));
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (!file.path().stem().string().starts_with("Fog")) continue;
            const auto fog = nlohmann::json::parse(std::ifstream(file.path()));
            // A fog file must have an id, or at() throws. The mission count may be left out and is
            // then 0, which any chapter satisfies.
            const int id = fog.at("m_id"), required = fog.value("m_reqMissions", 0);
            // For chapter 2 this is 5, so a fog with id 3 counts the missions of sections 5, 6 and
            // 7. Missions of special events are left out of the count.
            const int firstSection = 5 * (chapter - 1);
            int playable = 0;
            for (const auto& m : missions)
                if (m->m_specialEvent.empty() && m->m_chapterId == chapter &&
                    m->m_mapSectionId >= firstSection && m->m_mapSectionId < firstSection + id)
                    ++playable;
            EXPECT_GE(playable, required) << name << ", fog " << id;
            ++fogs;
        }
    }
    // If the files were renamed and none matched, the loops would check nothing and the test would
    // pass. The minimum prevents that.
    EXPECT_GE(fogs, 4);
}

TEST_F(QuestsTest, OfflineMatchResultProgressesMatchObjectives) {
    Start();
    auto* service = rt::CreateInstance<MobileLobby::FakeLobbyPlayerResourcesManager>();
    service->OnInitialize();
    service->LoadPlayer();
    auto* achievements = AchievementsManager::Instance();
    // Must come before the first win, or the manager would not record its progress.
    achievements->RegisterQuestProgressEvent();
    service->WinPvp();
    // The quest value is read only after a frame has run, here and after each later match.
    Frames(1);
    EXPECT_EQ(lobby_->GetQuestValue("ACH_Win10"), 1);
    // Completing a campaign level counts as a won match too, so the value goes from 1 to 2.
    service->SetLevelDone(3);
    Frames(1);
    EXPECT_EQ(lobby_->GetQuestValue("ACH_Win10"), 2);
    achievements->RemoveQuestProgressEvent();
    service->WinPvp();
    Frames(1);
    // The lobby's own value still rises after the manager has stopped listening, so it does not
    // depend on that registration.
    EXPECT_EQ(lobby_->GetQuestValue("ACH_Win10"), 3);
    const auto& progressed = achievements->GetAllProgressedAchievements();
    // Two wins arrived while the manager was listening, yet the achievement must be listed once.
    // The assertion also guarantees that the search below finds an entry to read.
    ASSERT_EQ(std::count_if(progressed.begin(), progressed.end(),
                            [](const auto& e) { return e.m_questId == "ACH_Win10"; }),
              1);
    auto first = std::find_if(progressed.begin(), progressed.end(),
                              [](const auto& e) { return e.m_questId == "ACH_Win10"; });
    EXPECT_EQ(first->m_progress, 1);
}

}  // namespace
}  // namespace ProjectVantor::Quests::Testing
