/*
 * Sends a fully populated player record through the text save and back, and checks that nothing is
 * lost on the way. FullRecord supplies the valid record the save tests start from; several of them
 * then change one thing in the record or its JSON form and look at what Read makes of it. Read
 * answers with either a player or an error text, so a test asserts that the player is there before
 * using it. The last three tests leave the save aside and check the time and deck types directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Reflection.h"
#include "playerrecord/PlayerSaveFormat.h"

namespace ProjectVantor::Persistence {
namespace {

using namespace std::chrono;

// Sets the fields one by one, with no calendar check, and leaves out-of-range values as given. The
// time of day defaults to midnight, so At(2026, 12, 26) is 00:00:00 on that day.
SerializableDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    SerializableDateTime t;
    t.m_year = y, t.m_month = mo, t.m_day = d, t.m_hour = h, t.m_minute = mi, t.m_second = s;
    return t;
}

// Every field away from its zero value, so that a field the save drops or misnames shows up.
Player FullRecord() {
    // The values must also agree with each other, because Read refuses records that contradict
    // themselves: the deck index must fit the deck list, the chest count the slots, and the two
    // tutorial lists each other. Change such fields together.
    Player p;
    p.m_playerId = "player-1";
    p.m_trophyCount = 420;
    p.m_topTrophyCount = 900;
    p.m_experience = 1234;
    p.m_softCurrency = 5000;
    p.m_hardCurrency = 77;
    p.m_cardResourceTier1 = 11;
    p.m_cardResourceTier2 = 12;
    p.m_cardResourceTier3 = 13;
    p.m_heroResourceTier1 = 21;
    p.m_heroResourceTier2 = 22;
    p.m_heroResourceTier3 = 23;
    p.m_completedLevels = {1, 2, -3, 15};
    // One section has an unset time and the other a set one, so both forms pass through the save
    // inside a list.
    p.m_mapSections = {{0, true, {}, false}, {5, false, At(2026, 12, 28, 10, 30, 5), true}};
    p.m_currentDeckIndex = 1;
    p.m_decks = {{101, {1, 2, 3, 4, 5, 6, 7, 8}}, {102, {8, 7, 6, 5, 4, 3, 2, 1}}};
    p.m_unlockedCards = {{1, 3, 4, false}, {2, 1, 0, true}};
    Hero h;
    h.m_idHashCode = 101, h.m_level = 2, h.m_duplicateCount = 9, h.m_isNew = false;
    p.m_unlockedHeroes = {h};
    p.m_redeemableQuests = {"Mission_3"};
    p.m_completedQuests = {"Mission_1", "Achievement_2"};
    // The third entry is a default quest: an empty slot has to keep its place in the list. The
    // second entry's completion time is the one the "nested date" case below damages.
    p.m_currentDailyQuests = {{"DQ_1", true, {}, {{"SOFT_CURRENCY", 50}}},
                              {"DQ_2", false, At(2026, 12, 27, 8), {{"Common_CardHero", 1}}},
                              {},
                              {"DQ_4", false, {}, {}}};
    p.m_extraDailyQuests = {{"DQ_9", false, {}, {{"HARD_CURRENCY", 3}}}};
    SpecialEventDailyQuestData se;
    // 1 January of year 1 is a set time and must not be confused with the all-zero unset one.
    se.m_questId = "SE_1", se.m_readyToRedeem = true, se.m_completedTime = At(1, 1, 1);
    se.m_questRewards = {{"EXPERIENCE", 10}}, se.m_specialEventId = "Winter";
    p.m_specialEventQuests = {se};
    // Blank ids hold their places. With one of the four entries removed, Read refuses the save.
    p.m_previousDailyQuestIds = {"DQ_0", "", "DQ_7", ""};
    p.m_extraDailyQuestPurchaseTime = At(2026, 12, 27, 1, 2, 3);
    p.m_lastCycleDailyQuestTime = At(2026, 12, 26);
    p.m_lastDailyLoginTime = At(2026, 12, 27, 6);
    p.m_questValuesDictionary = {{"DQ_4", 2}, {"Mission_3", 7}};
    p.m_startPvpChestTime = At(2026, 12, 27, 7);
    p.m_nextPvpChestTime = At(2026, 12, 27, 10);
    p.m_nextParticipantChestTime = At(2026, 12, 27, 11);
    p.m_nextFreeChestTime = At(2026, 12, 27, 12);
    p.m_tutoChestClaimed = true;
    p.m_modifiedParticipantChestTime = true;
    p.m_currentPvpChestsCount = 2;
    p.m_totalPvpChestsCount = 14;
    p.m_openedPvpChestsCount = 12;
    // Three slots, two of them filled, which matches the count of 2 above.
    p.m_currentPvpChests = {"PvP_Chest_1", "PvP_Chest_2", ""};
    p.m_currentArena = 3;
    p.m_topArena = 4;
    p.m_shouldDisplayPromoteEvent = true;
    p.m_shouldDisplayDemoteEvent = true;
    p.m_completedTutorials = {100, 200};
    p.m_completedTutorialsVersions = {1, 3};
    p.m_currentTutorialCheckpoint = 203;
    p.m_currentPvpFlagForParticipantChestCount = 4;
    p.m_lastParticipantChestTime = At(2026, 12, 26, 23, 50);
    p.m_hasReceivedBonusParticipationChest = true;
    p.m_playerLevelData.m_name = "Level 3";
    p.m_playerLevelData.m_level = 3;
    p.m_playerLevelData.m_cumulativeExperience = 300;
    p.m_playerLevelData.m_unlockableFeatures = {{PlayerLevelFeature::DeckLoadout, 2},
                                                {PlayerLevelFeature::PvE, 3}};
    // These four multipliers are exact in binary floating point, so comparing them after a trip
    // through text needs no tolerance.
    p.m_playerLevelData.m_heroBaseHealthMultiplier = 1.25f;
    p.m_playerLevelData.m_heroHealthRegenSpeedMultiplier = 1.5f;
    p.m_playerLevelData.m_heroArmorBaseHealthMultiplier = 0.75f;
    p.m_playerLevelData.m_heroArmorHealthCapMultiplier = 2.0f;
    p.m_pvpMatchesWonCount = 31;
    p.m_pvpOpponentsBeatenInCurrentArenaCount = 6;
    p.m_pvpTakenFlagsInCurrentArenaCount = 17;
    p.m_hasRatedTheApp = true;
    p.m_hasDeclinedRating = true;
    p.m_rateAppDaysCounter = 5;
    p.m_lastLoginDate = At(2026, 12, 27);
    p.m_lastLootCapUpdateTime = At(2026, 12, 27, 3);
    p.m_lootRemaining = 640;
    p.m_currentChapter = 2;
    p.m_lastTimeLootCapPopupShown = At(2026, 12, 25, 9);
    p.m_lastTimeFreeChestNotifSend = At(2026, 12, 24, 9);
    p.m_hasLootCapNotificationPending = true;
    p.m_tutorialCollectionSet = true;
    p.m_tutorialCollectionId = 2;
    p.m_lastTutorialLevelBeforeMainMenuCompleted = true;
    p.m_pveIsNotNew = true;
    p.m_showRateAppPopup = true;
    // Above the signed 32-bit maximum of 2147483647. Code that handled the field as a signed
    // 32-bit number would turn it into -294967296.
    p.m_eulaVersionAccepted = 4000000000u;
    return p;
}

TEST(PlayerSaveFormat, FullRecordRoundTripsEveryField) {
    Player p = FullRecord();
    std::string text = PlayerSaveFormat::Write(p);
    auto read = PlayerSaveFormat::Read(text);
    ASSERT_TRUE(read.player) << read.error;
    const Player& back = *read.player;
    EXPECT_EQ(rt::ToJson(back), rt::ToJson(p));
    // The JSON form has no entry for this map, so the comparison above would not notice if it came
    // back empty.
    EXPECT_EQ(back.m_questValuesDictionary, p.m_questValuesDictionary);
    EXPECT_EQ(back.m_eulaVersionAccepted, 4000000000u);
    EXPECT_EQ(back.m_specialEventQuests.at(0).m_specialEventId, "Winter");
    EXPECT_EQ(back.m_unlockedHeroes.at(0).m_duplicateCount, 9);
    // 69 fields less the unsaved progress map.
    EXPECT_EQ(rt::ToJson(p).size(), 68u);
    // Writing what was read must give the same text again, character for character. The cast is
    // needed because Write takes its record by non-const reference.
    EXPECT_EQ(PlayerSaveFormat::Write(const_cast<Player&>(back)), text);
}

TEST(PlayerSaveFormat, SavedTextIsCompactAndLeavesTheProgressMapOut) {
    Player p = FullRecord();
    std::string text = PlayerSaveFormat::Write(p);
    // No string in the record contains a line break or either of the two spaced sequences searched
    // for next, so a match could only come from the formatting.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("\": "), std::string::npos);
    EXPECT_EQ(text.find(", \""), std::string::npos);
    EXPECT_EQ(text.find("m_questValuesDictionary"), std::string::npos);
    // The map is saved under another name, as a list of key and value pairs.
    EXPECT_NE(
        text.find(R"("m_questValues":[{"m_key":"DQ_4","m_value":2},{"m_key":"Mission_3","m_value":7}])"),
        std::string::npos);
    // Members in the order of their declaration: the record's first and last, and a time's.
    EXPECT_EQ(text.rfind(R"({"m_playerId":"player-1","m_trophyCount":420,)", 0), 0u) << text.substr(0, 80);
    EXPECT_TRUE(text.ends_with(R"(,"m_eulaVersionAccepted":4000000000})")) << text.substr(text.size() - 80);
    EXPECT_NE(text.find(R"("m_lastCycleDailyQuestTime":{"m_year":2026,"m_month":12,"m_day":26,"m_hour":0,)"
                        R"("m_minute":0,"m_second":0})"),
              std::string::npos);
}

// An unset time is still written, as six zeros, and Read must take that as "no time" rather than
// refuse it as an impossible date, as it does a month of 13.
TEST(PlayerSaveFormat, AbsentTimeIsWrittenAsZerosAndReadsBackUnset) {
    Player p = FullRecord();
    p.m_lastCycleDailyQuestTime = {};
    std::string text = PlayerSaveFormat::Write(p);
    EXPECT_NE(text.find(R"("m_lastCycleDailyQuestTime":{"m_year":0,"m_month":0,"m_day":0,"m_hour":0,)"
                        R"("m_minute":0,"m_second":0})"),
              std::string::npos);
    auto read = PlayerSaveFormat::Read(text);
    ASSERT_TRUE(read.player) << read.error;
    EXPECT_FALSE(read.player->m_lastCycleDailyQuestTime.IsValid());
}

TEST(PlayerSaveFormat, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Player p = FullRecord();
    auto json = rt::ToJson(p);
    json.erase("m_hardCurrency");
    json.erase("m_unlockedCards");
    json["m_someFutureField"] = 3;
    auto read = PlayerSaveFormat::Read(json.dump());
    ASSERT_TRUE(read.player) << read.error;
    // The full record holds 77 here, so 0 shows that the default was used.
    EXPECT_EQ(read.player->m_hardCurrency, 0);
    EXPECT_TRUE(read.player->m_unlockedCards.empty());
    EXPECT_EQ(read.player->m_softCurrency, 5000);
}

TEST(PlayerSaveFormat, CardsReadWithoutTheirNewFlagAreNew) {
    Player p = FullRecord();
    auto json = rt::ToJson(p);
    // Card 0 is stored as not new. If it reads back as new, the value came from the default for a
    // missing flag.
    json["m_unlockedCards"][0].erase("m_isNew");
    auto read = PlayerSaveFormat::Read(json.dump());
    ASSERT_TRUE(read.player) << read.error;
    EXPECT_TRUE(read.player->m_unlockedCards[0].m_isNew);
}

TEST(PlayerSaveFormat, DamagedSavesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::function<void(rt::Json&)> damage;
        const char* reason;
    };
    // Each entry makes one change to an otherwise valid save, so the refusal has a single cause,
    // and the reason is a fragment the error must contain. Some changes sit right at the limit:
    // the record has two decks, so index 2 is the first that does not fit.
    const Case cases[] = {
        {"wrong kind", [](rt::Json& j) { j["m_softCurrency"] = "lots"; }, "m_softCurrency"},
        {"out of range", [](rt::Json& j) { j["m_eulaVersionAccepted"] = -1; }, "m_eulaVersionAccepted"},
        {"duplicate quest key",
         [](rt::Json& j) {
             // DQ_4 is already in the list with the value 2, so this second entry repeats its key.
             j["m_questValues"].push_back({{"m_key", "DQ_4"}, {"m_value", 9}});
         },
         "duplicate"},
        {"not a date", [](rt::Json& j) { j["m_nextFreeChestTime"]["m_month"] = 13; }, "m_nextFreeChestTime"},
        {"30 February",
         [](rt::Json& j) {
             // Replaces the whole time and leaves out hour, minute and second. Missing keys keep
             // their defaults, so the day is all that is wrong.
             j["m_lastLoginDate"] = {{"m_year", 2026}, {"m_month", 2}, {"m_day", 30}};
         },
         "m_lastLoginDate"},
        {"nested date", [](rt::Json& j) { j["m_currentDailyQuests"][1]["m_completedTime"]["m_hour"] = 25; },
         "m_currentDailyQuests"},
        {"negative trophies", [](rt::Json& j) { j["m_trophyCount"] = -5; }, "trophies"},
        {"arena 0", [](rt::Json& j) { j["m_currentArena"] = 0; }, "arena"},
        {"chest slots", [](rt::Json& j) { j["m_currentPvpChests"].erase(0); }, "PvP chest slots"},
        {"chest count", [](rt::Json& j) { j["m_currentPvpChestsCount"] = 4; }, "waiting"},
        {"tutorial lists", [](rt::Json& j) { j["m_completedTutorialsVersions"].erase(0); }, "tutorials"},
        {"previous ids", [](rt::Json& j) { j["m_previousDailyQuestIds"].erase(0); }, "previous daily"},
        {"no section", [](rt::Json& j) { j["m_mapSections"] = rt::Json::array(); }, "map section"},
        {"deck index", [](rt::Json& j) { j["m_currentDeckIndex"] = 2; }, "deck index"},
    };
    Player p = FullRecord();
    // Called for its effect on the record, not for the text: it fills the m_questValues list from
    // the map, and the duplicate case needs DQ_4 to be there.
    PlayerSaveFormat::Write(p);
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        auto json = rt::ToJson(p);
        c.damage(json);
        auto read = PlayerSaveFormat::Read(json.dump());
        EXPECT_FALSE(read.player) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
    // Empty text, cut-off text, the wrong kind of top-level value and a trailing comma must each
    // come back as an error text, not as an exception.
    for (const char* text : {"", "{", "[1,2]", "null", "{\"m_trophyCount\":1,}"}) {
        auto read = PlayerSaveFormat::Read(text);
        EXPECT_FALSE(read.player) << text;
        EXPECT_FALSE(read.error.empty()) << text;
    }
}

TEST(SerializableDateTime, ValidityAndCalendarChecks) {
    EXPECT_FALSE(SerializableDateTime{}.IsValid());
    SerializableDateTime second;
    // One non-zero field is enough to count as set, but year 0, month 0 is no date, so the
    // conversion gives nothing.
    second.m_second = 1;
    EXPECT_TRUE(second.IsValid());
    EXPECT_FALSE(second.IsCalendarDate());
    EXPECT_FALSE(second.ToDateTime());
    EXPECT_TRUE(At(2024, 2, 29).IsCalendarDate());
    EXPECT_FALSE(At(2025, 2, 29).IsCalendarDate());
    EXPECT_TRUE(At(1, 1, 1).IsCalendarDate());
}

TEST(SerializableDateTime, ConversionKeepsSecondsAndDropsTheFraction) {
    // With 999 milliseconds, rounding to the nearest second would give 59. The expected 58 shows
    // that the fraction is cut off.
    auto instant = sys_days(year(2026) / 12 / 27) + hours(23) + minutes(59) + seconds(58) + milliseconds(999);
    SerializableDateTime t(instant);
    EXPECT_EQ(t, At(2026, 12, 27, 23, 59, 58));
    EXPECT_EQ(*t.ToDateTime(), floor<seconds>(instant));
    EXPECT_EQ(SerializableDateTime(floor<seconds>(instant)), t);
    EXPECT_EQ(t.ToString(), "12/27/2026 23:59:58");
    EXPECT_EQ(t.Date(), At(2026, 12, 27));
    // The earliest date converts both ways (seconds, not the clock's finer ticks, carry it).
    auto early = SerializableDateTime(sys_seconds(sys_days(year(1) / 1 / 1)));
    EXPECT_EQ(early, At(1, 1, 1));
    // A 64-bit count of nanoseconds reaches only about 292 years either side of 1970, so year 1
    // would overflow it.
    EXPECT_EQ(*At(1, 1, 1).ToDateTime(), sys_seconds(sys_days(year(1) / 1 / 1)));
}

TEST(Deck, EqualityIsSlotBySlotAndCopiesAreIndependent) {
    Deck a{7, {1, 2, 3, 4, 5, 6, 7, 8}};
    Deck reordered{7, {2, 1, 3, 4, 5, 6, 7, 8}};
    EXPECT_FALSE(a.Equals(reordered));
    Deck copy = a.GetCopy();
    EXPECT_TRUE(copy.Equals(a));
    // If the copy shared its cards with the original, this write would change both and the next
    // two checks would fail.
    copy.m_cardIdHashCodes[0] = 99;
    EXPECT_FALSE(copy.Equals(a));
    EXPECT_EQ(a.m_cardIdHashCodes[0], 1);
    // The same cards under a different leading value are a different deck.
    EXPECT_FALSE((Deck{8, a.m_cardIdHashCodes}.Equals(a)));
}

}  // namespace
}  // namespace ProjectVantor::Persistence
