#include "LogCapture.h"
#include "TutorialFixture.h"
#include "content/levels/GameOptionsManager.h"
#include "progression/tutorial/TutorialControlSteps.h"
#include "progression/tutorial/TutorialFlowSteps.h"
#include "progression/tutorial/TutorialSwitchSteps.h"

namespace TutorialTesting {
namespace {

// One row: a tutorial listens with trigger, then fired, text and number describe the event sent to
// it, and starts tells whether the two should match.
struct TriggerCase {
    const char* name;
    TutorialTrigger trigger;
    GameplayEvent fired;
    std::string text;
    int32_t number;
    bool starts;
};

// Text and number left at their defaults are empty and 0, which suits kinds whose match ignores
// them or events sent without data.
TutorialTrigger Trigger(GameplayEvent e, std::string text = {}, int32_t number = 0) {
    TutorialTrigger t;
    t.m_gameplayEvent = e;
    t.m_textId = std::move(text);
    t.m_numericId = number;
    return t;
}

TEST_F(TutorialTest, TriggersMatchByTheirEventKind) {
    // The rows fix which fields count for each kind. ContextChanged compares the text exactly,
    // case included, and ignores the number, so 4 against 9 still matches. StageWon needs both,
    // CardPlayed needs neither, and ZoneReached looks at the number alone, so "a" and "b" match
    // when both carry 2.
    const std::vector<TriggerCase> cases = {
        {"context by exact text", Trigger(GameplayEvent::ContextChanged, "Contexts/OpenChest", 4),
         GameplayEvent::ContextChanged, "Contexts/OpenChest", 9, true},
        {"context text differs in case", Trigger(GameplayEvent::ContextChanged, "Contexts/OpenChest"),
         GameplayEvent::ContextChanged, "contexts/openchest", 0, false},
        {"stage needs text and number", Trigger(GameplayEvent::StageWon, "PvE", 5), GameplayEvent::StageWon,
         "PvE", 6, false},
        {"stage with both equal", Trigger(GameplayEvent::StageWon, "PvE", 5), GameplayEvent::StageWon, "PvE",
         5, true},
        {"card played matches anything", Trigger(GameplayEvent::CardPlayed, "x", 3),
         GameplayEvent::CardPlayed, "y", 8, true},
        {"zone compares numbers", Trigger(GameplayEvent::ZoneReached, "", 2), GameplayEvent::ZoneReached, "",
         3, false},
        {"zone with the same number", Trigger(GameplayEvent::ZoneReached, "a", 2), GameplayEvent::ZoneReached,
         "b", 2, true},
        {"another event kind", Trigger(GameplayEvent::CardPlayed), GameplayEvent::PowerPlayed, "", 0, false},
    };
    std::vector<Tutorial*> runtimes;
    // Row 0 gets id 100 and row 7 gets id 800. The gaps of 100 leave room for step ids, which are
    // counted up from the tutorial id.
    for (size_t i = 0; i < cases.size(); ++i)
        collection->m_tutorials.push_back(
            MakeTutorial(static_cast<int32_t>(100 * (i + 1)), 1, cases[i].trigger));
    manager->LoadTutorialCollection(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        Tutorial* runtime = manager->GetTutorialById(static_cast<int32_t>(100 * (i + 1)));
        ASSERT_NE(runtime, nullptr);
        // Only the case's own tutorial listens to this event kind... others may too: test them one by one.
        GameplayEventData d{cases[i].text, cases[i].number, {}};
        // EventWasTriggered returns the trigger that matched, or null when none did, so a non-null
        // result stands for "would start".
        EXPECT_EQ(runtime->EventWasTriggered(cases[i].fired, d) != nullptr, cases[i].starts) << cases[i].name;
    }
}

// One row for ConditionsAreTrue: the list, the option and the expected result.
struct ConditionCase {
    const char* name;
    std::vector<TutorialCondition> conditions;
    // Despite its name, a failing condition still fails the list when this is set: a passed
    // PlayerLevel 1 beside a failed StageCompleted 5 gives false. What changes is that at least
    // one condition must really pass, so an empty list or one with only unknown kinds turns from
    // true to false.
    bool dontRequireAll;
    bool expected;
};

// What id means depends on the kind: a chapter, a stage, a tutorial, a player level, or, for
// HasUnlockedCardAtLevel, the card level next to the card name in text.
TutorialCondition When(Condition kind, int32_t id = 0, std::string text = {}) {
    TutorialCondition c;
    c.m_condition = kind;
    c.m_id = id;
    c.m_textId = std::move(text);
    return c;
}

TEST_F(TutorialTest, ConditionsFollowThePlayerAndTheOption) {
    // Level 30 is what makes chapter 2 count as completed, and 4 satisfies StageCompleted 4. Stage
    // 5 is left out on purpose, as the failing half of a row below.
    player->levelsDone = {30, 4};
    player->playerLevel = 3;
    player->completed[700] = 1;
    // The deck and the cards store name hashes while conditions carry the plain name, so the hash
    // here must be taken from the same spelling as in the rows.
    player->deck.m_cardIdHashCodes = {rt::StringHash("Card_Fireball")};
    ProjectVantor::Persistence::Card card;
    card.m_idHashCode = rt::StringHash("Card_Bomb");
    // The card level must be equal, not merely reached: with 4 here, a condition asking for 3
    // fails.
    card.m_level = 4;
    player->cards = {card};
    // A value outside the known kinds counts neither as a pass nor as a failure, so the outcome
    // depends on the option and on the other conditions.
    TutorialCondition unknown = When(static_cast<Condition>(99));
    const std::vector<ConditionCase> cases = {
        {"empty list", {}, false, true},
        {"empty list with the option", {}, true, false},
        {"chapter 2 completed when level 30 is done", {When(Condition::ChapterCompleted, 2)}, false, true},
        {"chapter 3 not completed", {When(Condition::ChapterCompleted, 3)}, false, false},
        {"player level reached", {When(Condition::PlayerLevel, 3)}, false, true},
        {"player level not reached", {When(Condition::PlayerLevel, 4)}, true, false},
        {"card at its exact level", {When(Condition::HasUnlockedCardAtLevel, 4, "Card_Bomb")}, false, true},
        {"card at another level", {When(Condition::HasUnlockedCardAtLevel, 3, "Card_Bomb")}, false, false},
        {"card in deck", {When(Condition::HasCardInCurrentDeck, 0, "Card_Fireball")}, false, true},
        {"card not in deck",
         {When(Condition::DoesntHaveCardInCurrentDeck, 0, "Card_Fireball")},
         false,
         false},
        {"tutorial completed", {When(Condition::TutorialCompleted, 700)}, false, true},
        {"tutorial not completed fails", {When(Condition::TutorialNotCompleted, 700)}, false, false},
        {"neither id nor tutorial set passes", {When(Condition::TutorialNotCompleted, 0)}, false, true},
        {"a failing condition fails with the option",
         {When(Condition::PlayerLevel, 1), When(Condition::StageCompleted, 5)},
         true,
         false},
        {"an unknown kind alone without the option", {unknown}, false, true},
        {"an unknown kind alone with the option", {unknown}, true, false},
        {"an unknown kind beside a pass with the option",
         {unknown, When(Condition::StageCompleted, 4)},
         true,
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tutorial::ConditionsAreTrue(c.conditions, c.dontRequireAll, {}), c.expected) << c.name;

    // This kind is judged from the event's list of strings, not from the player. The mode is
    // matched by its name, and an empty list or a name that is no mode gives false.
    TutorialCondition win = When(Condition::WinCondition);
    win.m_gameMode = GameMode::Survival;
    EXPECT_TRUE(Tutorial::ConditionsAreTrue({win}, false, GameplayEventData{"", 0, {"Survival"}}));
    EXPECT_FALSE(Tutorial::ConditionsAreTrue({win}, false, GameplayEventData{"", 0, {"Race"}}));
    EXPECT_FALSE(Tutorial::ConditionsAreTrue({win}, false, GameplayEventData{"", 0, {}}));
    EXPECT_FALSE(Tutorial::ConditionsAreTrue({win}, false, GameplayEventData{"", 0, {"NotAMode"}}));
    // LimitedMana is found as the second entry, so its position in the list does not matter.
    EXPECT_TRUE(Tutorial::ConditionsAreTrue({When(Condition::LimitedMana)}, false,
                                            GameplayEventData{"", 0, {"a", "LimitedMana"}}));
}

TEST_F(TutorialTest, SecondTriggerIsTriedWhenTheFirstTriggersConditionsFail) {
    Tutorial* asset = MakeTutorial(100, 1, Trigger(GameplayEvent::CardPlayed));
    // Both triggers match CardPlayed, but the first also wants player level 10, which the
    // fixture's player does not have. A failed condition must therefore move the search on to the
    // next trigger and not end it.
    asset->m_tutorialTriggers[0].m_conditions.push_back(When(Condition::PlayerLevel, 10));
    asset->m_tutorialTriggers.push_back(Trigger(GameplayEvent::CardPlayed));
    Tutorial* runtime = Load({asset});
    // The expected address lies in the runtime clone's own trigger list, not in the asset's.
    EXPECT_EQ(runtime->EventWasTriggered(GameplayEvent::CardPlayed, {}), &runtime->m_tutorialTriggers[1]);
    Fire(GameplayEvent::CardPlayed);
    EXPECT_TRUE(runtime->IsCurrentlyActive());
}

TEST_F(TutorialTest, StepsRunInOrderWithIdsFromTheTutorialId) {
    Tutorial* asset = MakeTutorial(300, 3, Trigger(GameplayEvent::TriggerTutorialEvent, "", 300));
    Tutorial* runtime = Load({asset});
    ASSERT_NE(runtime, asset);
    EXPECT_EQ(runtime->GetName(), "Tutorial300(Clone)");
    for (size_t i = 0; i < 3; ++i) {
        // Step ids are the tutorial id plus the position counted from 1: 301, 302 and 303 for
        // tutorial 300.
        EXPECT_EQ(RunStep(runtime, i)->m_stepId, 301 + static_cast<int>(i));
        EXPECT_NE(RunStep(runtime, i), asset->m_tutorialSteps[i].Get()) << "the asset's steps stay untouched";
    }
    // Ids are given to the cloned steps only; the asset's step keeps 0.
    EXPECT_EQ(asset->m_tutorialSteps[0]->m_stepId, 0);

    // The capture has to exist before the event is fired, since the start lines are logged inside
    // that call.
    rt::LogCapture log;
    Fire(GameplayEvent::TriggerTutorialEvent, "", 300);
    ASSERT_TRUE(runtime->IsCurrentlyActive());
    EXPECT_EQ(player->started, std::vector<int32_t>{300});
    EXPECT_TRUE(log.Has("Starting tutorial Tutorial300(Clone)"));
    EXPECT_TRUE(log.Has("Tutorial: Tutorial300 | Begin step 0 : Step0"));
    EXPECT_EQ(RunStep(runtime, 0)->begins, 1);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);

    Fire(GameplayEvent::TriggerTutorialEvent, "", 300);  // a trigger during the run starts nothing
    EXPECT_EQ(player->started.size(), 1u);

    // Completing the current step begins the next one within the same call, so no frames are
    // needed in between.
    RunStep(runtime, 0)->CompleteTutorialStep();
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
    RunStep(runtime, 0)->CompleteTutorialStep();  // completing an earlier step again advances nothing
    EXPECT_EQ(RunStep(runtime, 2)->begins, 0);
    RunStep(runtime, 1)->CompleteTutorialStep();
    RunStep(runtime, 2)->CompleteTutorialStep();
    EXPECT_FALSE(runtime->IsCurrentlyActive());
    EXPECT_TRUE(player->IsTutorialCompleted(300));
    // Each queued entry pairs a tutorial id with the completed version, here 1. It stays queued
    // because this tutorial does not end a group.
    EXPECT_EQ(player->queued, (std::vector<std::pair<int32_t, int32_t>>{{300, 1}}));
    EXPECT_EQ(player->checkpoint, -1);
}

TEST_F(TutorialTest, BlockingEventIsHeldUntilTheRunEndsAndReleasedOnEveryOtherPath) {
    Tutorial* asset = MakeTutorial(100, 1, Trigger(GameplayEvent::StageBeforeIntro, "Tutorial", 1));
    Tutorial* runtime = Load({asset});
    int first = 0, second = 0, unmatched = 0;
    // The number 2 does not match the trigger's 1, so no run exists that could hold the callback.
    bus->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {"Tutorial", 2, {}}, [&] { ++unmatched; });
    Frames(1);
    EXPECT_EQ(unmatched, 1) << "a blocking event that starts nothing is completed at once";

    bus->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {"Tutorial", 1, {}}, [&] { ++first; });
    ASSERT_TRUE(runtime->IsCurrentlyActive());
    // Frames are run before checking for 0, so that a callback which is merely late is not
    // mistaken for one that is held.
    Frames(2);
    EXPECT_EQ(first, 0);

    // A second blocking event and an ordinary one during the run: the second is completed at once and the
    // first stays held.
    bus->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {"Tutorial", 1, {}}, [&] { ++second; });
    Fire(GameplayEvent::StageBeforeIntro, "Tutorial", 1);
    Frames(2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(runtime->HoldsBlockingEvent());

    // The tutorial has a single step, so completing it ends the run, and that releases the held
    // callback exactly once.
    RunStep(runtime, 0)->CompleteTutorialStep();
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(runtime->HoldsBlockingEvent());
}

TEST_F(TutorialTest, RunsStoppedFromOutsideReleaseTheirBlockingEvent) {
    // Each entry ends a run without completing its steps. A new way to stop a run from outside can
    // be covered by adding a row.
    struct Stop {
        const char* name;
        std::function<void(Tutorial*)> stop;
    };
    const std::vector<Stop> stops = {
        {"disabled", [](Tutorial* t) { t->Disable(); }},
        {"marked done", [](Tutorial* t) { t->MarkASDone(); }},
    };
    // The row index serves as the trigger number, so event 0 starts only tutorial 100 and event 1
    // only tutorial 200. Two steps are needed so that a late completion of the first would have a
    // second one to begin.
    for (size_t i = 0; i < stops.size(); ++i)
        collection->m_tutorials.push_back(
            MakeTutorial(static_cast<int32_t>(100 * (i + 1)), 2,
                         Trigger(GameplayEvent::StageSelected, "", static_cast<int32_t>(i))));
    manager->LoadTutorialCollection(1);
    for (size_t i = 0; i < stops.size(); ++i) {
        Tutorial* runtime = manager->GetTutorialById(static_cast<int32_t>(100 * (i + 1)));
        int released = 0;
        bus->FireBlockingEvent(GameplayEvent::StageSelected, {"", static_cast<int32_t>(i), {}},
                               [&] { ++released; });
        ASSERT_TRUE(runtime->IsCurrentlyActive()) << stops[i].name;
        stops[i].stop(runtime);
        Frames(2);
        EXPECT_EQ(released, 1) << stops[i].name;
        EXPECT_FALSE(runtime->IsCurrentlyActive()) << stops[i].name;
        // A step may still report completion after its run was stopped; the run must ignore it.
        RunStep(runtime, 0)->CompleteTutorialStep();
        EXPECT_EQ(RunStep(runtime, 1)->begins, 0) << stops[i].name << ": a stopped run does not advance";
    }
}

TEST_F(TutorialTest, TutorialWithNoStepsEndsInTheCallThatStartsIt) {
    Tutorial* asset = MakeTutorial(200, 0, Trigger(GameplayEvent::StageSelected, "", 7));
    // TutorialCompleted carries the id of the finished tutorial as its number, which is how one
    // tutorial can chain to another.
    Tutorial* next = MakeTutorial(300, 1, Trigger(GameplayEvent::TutorialCompleted, "", 200));
    Tutorial* runtime = Load({asset, next});
    int released = 0;
    bus->FireBlockingEvent(GameplayEvent::StageSelected, {"", 7, {}}, [&] { ++released; });
    Frames(1);
    EXPECT_FALSE(runtime->IsCurrentlyActive());
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(player->IsTutorialCompleted(200));
    EXPECT_TRUE(manager->GetTutorialById(300)->IsCurrentlyActive()) << "started by TutorialCompleted 200";
    EXPECT_FALSE(runtime->IsArmed());
}

TEST_F(TutorialTest, EndOfGroupSendsTheQueueAndEndOfTypeMarksTheWholeType) {
    // Tutorials 100 and 300 have no steps and finish as soon as they fire, while 200 has one step
    // and is not started before the type is closed.
    Tutorial* a = MakeTutorial(100, 0, Trigger(GameplayEvent::StageSelected, "", 1));
    Tutorial* b = MakeTutorial(200, 1, Trigger(GameplayEvent::StageSelected, "", 2));
    Tutorial* c = MakeTutorial(300, 0, Trigger(GameplayEvent::StageSelected, "", 3));
    c->m_endOfTutorialGroup = true;
    c->m_endOfTutorialType = true;
    Load({a, b, c});
    Fire(GameplayEvent::StageSelected, "", 1);
    EXPECT_EQ(player->sends, 0);
    EXPECT_EQ(player->queued.size(), 1u);
    // Finishing 300 sends and empties the queue because it ends its group. Because it also ends
    // its type, 200 gets version 1 without ever having run.
    Fire(GameplayEvent::StageSelected, "", 3);
    EXPECT_EQ(player->sends, 1);
    EXPECT_TRUE(player->queued.empty());
    for (int id : {100, 200, 300}) EXPECT_EQ(player->GetTutorialVersion(id), 1) << id;
    Fire(GameplayEvent::StageSelected, "", 2);
    EXPECT_FALSE(manager->GetTutorialById(200)->IsCurrentlyActive()) << "marked done by its type";
}

TEST_F(TutorialTest, ForcedRestartVersionRearmsACompletedTutorial) {
    struct Case {
        // The tutorial is armed again when its completed version is below this value. With version
        // 1 stored, 2 rearms it and 1 does not.
        int32_t forceUnder;
        bool armed;
    };
    for (Case c : {Case{2, true}, Case{1, false}}) {
        // The fixture is rebuilt by hand so that each case starts fresh. The calls stay balanced,
        // because the framework has already run SetUp before the body and runs TearDown after it.
        TearDown();
        SetUp();
        // This must follow SetUp, which renews the fixture, and precede Load, whose result is
        // checked for being armed right away.
        player->completed[100] = 1;
        Tutorial* asset = MakeTutorial(100, 1, Trigger(GameplayEvent::StageSelected));
        asset->m_forceRestartTutorialUnderVersion = c.forceUnder;
        Tutorial* runtime = Load({asset});
        EXPECT_EQ(runtime->IsArmed(), c.armed) << c.forceUnder;
        Fire(GameplayEvent::StageSelected);
        EXPECT_EQ(runtime->IsCurrentlyActive(), c.armed) << c.forceUnder;
    }
}

TEST_F(TutorialTest, ControlAndSwitchStepsCompleteInsideTheirBegin) {
    // The target listens for TriggerTutorialEvent with its own id. It is passed to Load in the
    // second list, so it is loaded but not armed.
    Tutorial* target = MakeTutorial(500, 1, Trigger(GameplayEvent::TriggerTutorialEvent, "", 500));
    Tutorial* asset = MakeTutorial(100, 0, Trigger(GameplayEvent::StageSelected));
    auto* setLevel = rt::CreateInstance<SetLevelIdStep>();
    setLevel->m_chapterId = -1;
    setLevel->m_levelId = 2;
    auto* trigger = rt::CreateInstance<TriggerTutorialStep>();
    trigger->m_tutorial = target;
    asset->m_tutorialSteps = {setLevel, trigger};
    // The manual step at the end stops the run there, which shows that the two steps before it
    // finished by themselves.
    asset->m_tutorialSteps.push_back(rt::CreateInstance<ManualStep>());
    // The level set by the step is looked up here by id: level 2 is marked as PvE, which gives the
    // expected PvE pair below.
    TutorialCollection::TutorialLevelExtraInfo level;
    level.m_levelId = 2;
    level.m_pve = true;
    collection->m_extraLevelsInfo.push_back(level);
    Tutorial* runtime = Load({asset}, {target});

    Fire(GameplayEvent::StageSelected);
    GameOptionsManager* options = GameOptionsManager::Instance();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->LevelId, 2);
    EXPECT_EQ(options->ChapterIndex, -1);
    EXPECT_EQ(options->PvE, (std::pair<bool, bool>{true, false}));
    EXPECT_EQ(RunStep(runtime, 2)->begins, 1) << "both switch steps advanced the run in the same call";
    EXPECT_FALSE(manager->GetTutorialById(500)->IsCurrentlyActive()) << "an inactive tutorial is not armed";

    // Once armed, the target can react. The first tutorial still waits in its manual step, and a
    // running tutorial ignores its trigger, so it is disabled and registered again to let the next
    // event run it from the first step.
    manager->ActivateTutorial(500);
    runtime->Disable();
    runtime->RegisterEventListeners();
    Fire(GameplayEvent::StageSelected);
    EXPECT_TRUE(manager->GetTutorialById(500)->IsCurrentlyActive()) << "triggered by the trigger step";
}

TEST_F(TutorialTest, WaitForGameplayEventStepCompletesAndNeverHoldsABlockingEvent) {
    auto* wait = rt::CreateInstance<WaitForGameplayEventStep>();
    wait->m_gameplayEvents = {Trigger(GameplayEvent::StageBeforeIntro, "", 2)};
    EXPECT_TRUE(wait->IsTrackedStep());
    Tutorial* asset = MakeTutorial(100, 0, Trigger(GameplayEvent::StageSelected));
    // The manual step keeps the run alive after the wait ends, so the release seen below cannot
    // come from the run finishing.
    asset->m_tutorialSteps = {wait, rt::CreateInstance<ManualStep>()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    int released = 0;
    bus->FireBlockingEvent(GameplayEvent::StageBeforeIntro, {"", 2, {}}, [&] { ++released; });
    Frames(1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);

    // Whether the step is tracked depends on the event it waits for: StageBeforeIntro is tracked,
    // ContextChanged is not.
    auto* context = rt::CreateInstance<WaitForGameplayEventStep>();
    context->m_gameplayEvents = {Trigger(GameplayEvent::ContextChanged, "Contexts/Game")};
    EXPECT_FALSE(context->IsTrackedStep());
}

TEST_F(TutorialTest, WaitForSecondsStepCompletesOnGameTime) {
    auto* wait = rt::CreateInstance<WaitForSecondsStep>();
    wait->m_waitTime = 0.5f;
    Tutorial* asset = MakeTutorial(100, 0, Trigger(GameplayEvent::StageSelected));
    asset->m_tutorialSteps = {wait, rt::CreateInstance<ManualStep>()};
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    // The wait is 0.5 seconds, so 20 frames must stay short of it and 40 must reach it. That holds
    // for a frame time from about 0.0125 up to 0.025 seconds; changing the fixture's frame length
    // beyond that breaks the test.
    Frames(20);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 0);
    Frames(20);
    EXPECT_EQ(RunStep(runtime, 1)->begins, 1);
}

TEST_F(TutorialTest, CheckpointStepStoresItsIdAndTrackedStepsReportToAnalytics) {
    Tutorial* asset = MakeTutorial(100, 2, Trigger(GameplayEvent::StageSelected));
    // The flags are set on the asset's step before Load, so that the clone made from it carries
    // them.
    auto* second = dynamic_cast<ManualStep*>(asset->m_tutorialSteps[1].Get());
    second->m_isCheckpoint = true;
    second->tracked = true;
    Tutorial* runtime = Load({asset});
    Fire(GameplayEvent::StageSelected);
    RunStep(runtime, 0)->CompleteTutorialStep();
    // The second step's id, 102, is stored when that step begins, before it is completed.
    EXPECT_EQ(player->checkpoints, std::vector<int32_t>{102});
    RunStep(runtime, 1)->CompleteTutorialStep();
    EXPECT_EQ(player->checkpoints, (std::vector<int32_t>{102, -1})) << "marking done clears it";
    // Step 101 leaves no line because only the second step is tracked. The comparison covers the
    // order too: the line for step 102 comes between the two group lines.
    EXPECT_EQ(analytics->lines,
              (std::vector<std::string>{"add 100 102", "group 100 0", "step 102 1", "group 100 1"}));
}

}  // namespace
}  // namespace TutorialTesting
