// The chapter map's decisions: campaign ids, skip prices, the fog timer text, the fog visibility pass,
// the timer check, chapter locks and the guards around the level information popup.
#include <gtest/gtest.h>

#include <set>

#include "menus/progression/ChapterMapRules.h"
#include "menus/progression/MapMenuManager.h"

using namespace ChapterMapRules;

// Runs the chapter map's rules as plain functions, mostly over tables of inputs and expected
// results, with no scene or application. Most calls stand alone. The fog pass is the exception:
// VisibilityStep carries an optional from one section to the next, so it must start empty for a
// pass and go through the sections in list order. The same numbering runs through several tests,
// with 15 level ids to a chapter and level numbers starting at 1.
TEST(ChapterMapRules, CampaignIds) {
    struct Case {
        int32_t chapterIndex, pin;
        bool hidden;
        int32_t levelId;
    };
    // Campaign ids run on across chapters, 15 to each: chapter index 1, pin 3 gives 1 * 15 + 3 =
    // 18. A hidden level keeps its pin number whatever the chapter, so pin 7 of chapter index 2
    // stays 7.
    for (const Case& c : {Case{1, 3, false, 18}, Case{0, 1, false, 1}, Case{0, 15, false, 15},
                          Case{3, 15, false, 60}, Case{2, 7, true, 7}})
        EXPECT_EQ(LevelId(c.chapterIndex, c.pin, c.hidden), c.levelId) << c.chapterIndex << "/" << c.pin;
    struct Section {
        int32_t chapterId, fogId, sectionId, chapterIndex, fogIndex;
    };
    // Chapter ids start at 1 but indices at 0, with five fog sections to a chapter: chapter 2, fog
    // 3 gives (2 - 1) * 5 + 3 = 8. Going back, 8 / 5 is index 1 and the remainder 3 is the fog.
    for (const Section& s :
         {Section{2, 3, 8, 1, 3}, Section{1, 0, 0, 0, 0}, Section{1, 4, 4, 0, 4}, Section{4, 4, 19, 3, 4}}) {
        EXPECT_EQ(MapSectionId(s.chapterId, s.fogId), s.sectionId);
        EXPECT_EQ(ChapterIndexOfSection(s.sectionId), s.chapterIndex);
        EXPECT_EQ(FogIndexOfSection(s.sectionId), s.fogIndex);
    }
}

TEST(ChapterMapRules, SkipPriceRoundsHalfToEvenAndCostsAtLeastOne) {
    struct Case {
        int32_t timeLeft, costPerHour, price;
    };
    // The price is the hours left times the hourly cost: 5400 seconds are 1.5 hours, so 15 at a
    // cost of 10. One second would round to 0 and is raised to 1, as are zero and negative times.
    // The ties show the rounding: 2.5 goes down to 2, 7.5 up to 8.
    for (const Case& c :
         {Case{5400, 10, 15}, Case{1, 10, 1}, Case{0, 10, 1}, Case{-30, 10, 1}, Case{3600, 10, 10},
          Case{1800, 5, 2} /* 2.5 */, Case{5400, 5, 8} /* 7.5 */, Case{90000, 10, 250}})
        EXPECT_EQ(UnlockPrice(c.timeLeft, c.costPerHour), c.price) << c.timeLeft << " at " << c.costPerHour;
}

TEST(ChapterMapRules, DotLineAlongTheChapterScrollBar) {
    struct Case {
        float width;
        size_t index, count;
        float x;
    };
    // Dots divide the bar evenly and the last sits at its end: index 0 of 4 on 600 gives 600 * 1 /
    // 4 = 150. A count of zero gives 0 instead of a division by zero.
    for (const Case& c :
         {Case{600, 0, 4, 150}, Case{600, 3, 4, 600}, Case{500, 0, 1, 500}, Case{600, 0, 0, 0}})
        EXPECT_FLOAT_EQ(ChapterDotX(c.width, c.index, c.count), c.x) << c.index << "/" << c.count;
    // Dots at 150 and 600 on a bar of 600: the sliding area loses what lies before the first dot.
    EXPECT_FLOAT_EQ(SlidingAreaWidthOffset(600, 600, 150), -150);
    // The only dot lies at the end of the bar, so the whole width of 500 comes before it.
    EXPECT_FLOAT_EQ(SlidingAreaWidthOffset(500, 500, 500), -500);  // a single chapter
}

TEST(ChapterMapRules, FogTimerTextKeepsWholeDaysInTheHours) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours are not wrapped at 24, parts are not padded with zeros, and a time already past reads
    // as zero.
    for (const Case& c : {Case{25 * 3600, "25h:0m:0s"}, Case{3661, "1h:1m:1s"}, Case{59, "0h:0m:59s"},
                          Case{0, "0h:0m:0s"}, Case{-5, "0h:0m:0s"}, Case{49 * 3600 + 120, "49h:2m:0s"}})
        EXPECT_EQ(FogTimeText(c.seconds), c.text) << c.seconds;
}

TEST(ChapterMapRules, FogStatesOverUnlockMissionsAndTimer) {
    using S = FogState;
    // The completed count is not part of FogInput; it is passed beside it because one count serves
    // all the sections of a pass.
    struct Case {
        bool unlocked;
        int32_t required, completed;
        bool hasRecord, timerStarted;
        bool startsTimer;
        S state;
        bool fogActive, showExplore, showTimer;
        int32_t needed;
    };
    // A timer counts as running only with both a record and a start; a record alone still asks for
    // one. The missions needed are required minus completed, never below 0: 3 - 1 = 2. A cleared
    // section reports its number too, 3 - 0 = 3, though its fog is off.
    const Case cases[] = {
        {true, 3, 0, true, true, false, S::Cleared, false, false, false, 3},
        {false, 3, 1, false, false, false, S::WaitingForMissions, true, false, false, 2},
        {false, 3, 3, false, false, true, S::TimerRequested, true, true, false, 0},
        {false, 3, 3, true, false, true, S::TimerRequested, true, true, false, 0},
        {false, 3, 3, true, true, false, S::TimerRunning, true, true, true, 0},
        // More missions done than needed: nothing is still needed (not the distance to the requirement).
        {false, 2, 5, true, true, false, S::TimerRunning, true, true, true, 0},
        {false, 2, 5, false, false, true, S::TimerRequested, true, true, false, 0},
    };
    for (const Case& c : cases) {
        const FogInput fog{0, c.unlocked, c.required, c.hasRecord, c.timerStarted};
        EXPECT_EQ(ShouldStartTimer(fog, c.completed), c.startsTimer);
        // Empty for each row, so every section is judged as the first of its pass and none is
        // hidden by an earlier one.
        std::optional<int32_t> current;
        const FogView view = VisibilityStep(current, fog, c.completed);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.fogActive, c.fogActive);
        EXPECT_EQ(view.showExplore, c.showExplore);
        EXPECT_EQ(view.showTimer, c.showTimer);
        EXPECT_EQ(view.missionsNeeded, c.needed);
        EXPECT_EQ(view.showPins, c.unlocked);
    }
}

TEST(ChapterMapRules, VisibilityPassKeepsTheFirstLockedSectionAndTheReadyOnes) {
    // Fog ids deliberately differ from their positions in the list: the pass follows ids.
    struct Run {
        std::vector<FogInput> fogs;
        int32_t completed;
        std::vector<FogState> states;
    };
    // In the first run section 2 is the first locked one and waits with 1 of 2 missions, which
    // hides section 3. In the last run section 3 is listed before section 1, so it is the one that
    // waits, although its id is higher.
    const Run runs[] = {
        {{{4, true, 0, true, true}, {2, false, 2, false, false}, {3, false, 5, false, false}},
         1,
         {FogState::Cleared, FogState::WaitingForMissions, FogState::Hidden}},
        // Two sections whose missions are met both stay shown with their explore buttons.
        {{{0, false, 1, true, true}, {1, false, 2, false, false}, {2, false, 9, false, false}},
         3,
         {FogState::TimerRunning, FogState::TimerRequested, FogState::Hidden}},
        {{{3, false, 1, false, false}, {1, false, 1, false, false}},
         0,
         {FogState::WaitingForMissions, FogState::Hidden}},
    };
    for (const Run& run : runs) {
        // Lives for the whole run: emptied between sections, it would let a later locked section
        // show as waiting instead of hidden.
        std::optional<int32_t> current;
        for (size_t i = 0; i < run.fogs.size(); ++i)
            EXPECT_EQ(VisibilityStep(current, run.fogs[i], run.completed).state, run.states[i]) << i;
    }
}

TEST(ChapterMapRules, TimerCheckAsksForTheUnlockOncePerSection) {
    struct Case {
        bool unlocked;
        std::optional<int64_t> left;
        bool asked;
        TimerAction action;
    };
    // An unknown time left does nothing, unlike 0, which means the time is up. At 0 or below the
    // unlock is asked for if it was not yet; once asked, only the time-up text shows. Time still
    // left is shown whether or not the unlock was asked for.
    for (const Case& c :
         {Case{true, 10, false, TimerAction::Nothing}, Case{false, std::nullopt, false, TimerAction::Nothing},
          Case{false, 10, false, TimerAction::ShowTimeLeft}, Case{false, 0, false, TimerAction::AskUnlock},
          Case{false, -3, true, TimerAction::ShowTimeUp}, Case{false, 10, true, TimerAction::ShowTimeLeft}})
        EXPECT_EQ(TimerCheck(c.unlocked, c.left, c.asked), c.action);
}

TEST(ChapterMapRules, ChapterLocksFollowTheRealLastLevelOfThePreviousChapter) {
    std::set<int32_t> done;
    auto isDone = [&](int32_t id) { return done.count(id) != 0; };
    // The first chapter is open even when no level is done.
    EXPECT_EQ(ChapterLocks({15, 15, 15}, isDone), (std::vector<bool>{false, true, true}));
    done = {15};
    EXPECT_EQ(ChapterLocks({15, 15, 15}, isDone), (std::vector<bool>{false, false, true}));
    done = {14};
    // Level 14 is not the last of 15, so finishing it opens nothing.
    EXPECT_EQ(ChapterLocks({15, 15}, isDone), (std::vector<bool>{false, true}));
    // A first chapter of 10 levels ends at level 10, not at 15.
    done = {10};
    EXPECT_EQ(ChapterLocks({10, 15}, isDone), (std::vector<bool>{false, false}));
    done = {15, 30};
    // An empty chapter has no last level to finish, so the chapter after it stays locked even with
    // 15 and 30 done.
    EXPECT_EQ(ChapterLocks({15, 0, 15}, isDone), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(ChapterLocks({}, isDone).empty());
}

TEST(ChapterMapRules, RateAppOnlyAfterARealChapterEnd) {
    struct Case {
        int32_t previous;
        bool justCompleted, due, expected;
    };
    // The previous level must be a positive multiple of 15, and both flags must hold. 0 and -15
    // divide evenly too, so the sign has to be checked as well as the remainder.
    for (const Case& c : {Case{15, true, true, true}, Case{30, true, true, true}, Case{0, true, true, false},
                          Case{14, true, true, false}, Case{15, false, true, false},
                          Case{15, true, false, false}, Case{-15, true, true, false}})
        EXPECT_EQ(RateAppDue(c.previous, c.justCompleted, c.due), c.expected) << c.previous;
}

TEST(ChapterMapRules, LevelEntryIndexStaysInsideItsChapter) {
    struct Case {
        int32_t levelId, chapterIndex;
        bool hidden;
        size_t count;
        std::optional<size_t> entry;
    };
    // This reverses LevelId into a position counted from 0: 18 - 1 * 15 = 3, so entry 2. Id 16
    // belongs to the next chapter and id 3 comes before chapter index 2, so neither has an entry.
    // Hidden ids skip the chapter offset but must still lie between 1 and the count.
    for (const Case& c :
         {Case{18, 1, false, 15, 2}, Case{1, 0, false, 15, 0}, Case{15, 0, false, 15, 14},
          Case{16, 0, false, 15, std::nullopt}, Case{3, 2, false, 15, std::nullopt}, Case{3, 2, true, 15, 2},
          Case{0, 0, true, 15, std::nullopt}, Case{5, 0, true, 3, std::nullopt}})
        EXPECT_EQ(LevelEntryIndex(c.levelId, c.chapterIndex, c.hidden, c.count), c.entry) << c.levelId;
}

TEST(ChapterMapRules, RememberedPositionsAndNames) {
    EXPECT_EQ(MapPositionSlot(0), 0u);
    EXPECT_EQ(MapPositionSlot(3), 3u);
    // There are four slots, 0 to 3; an index outside them gives no slot rather than the nearest
    // one.
    EXPECT_EQ(MapPositionSlot(4), std::nullopt);
    EXPECT_EQ(MapPositionSlot(-1), std::nullopt);
    EXPECT_EQ(PinName(9), "LevelPin_09");
    EXPECT_EQ(PinName(10), "LevelPin_10");
    EXPECT_EQ(FogName(0), "Fog_00");
    EXPECT_EQ(FogName(4), "Fog_04");
    // From 2, a positive drag goes back to 1 and a negative one on to 3; no movement at all also
    // counts as going on.
    EXPECT_EQ(MapMenuManager::DragTarget(2, 0), 3);
    EXPECT_EQ(MapMenuManager::DragTarget(2, 40), 1);
    EXPECT_EQ(MapMenuManager::DragTarget(2, -40), 3);
}
