// The tutorial funnel of one overall tag: ids, step and group records in order, group timing, the
// end-of-match groups and the overall record with the time spent across runs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "StringHash.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/GameplayEventManager.h"
#include "services/analytics/TrackedOverallTutorial.h"

namespace {

using ProjectVantor::Messages::Analytics::TrackedOverallTutorial;
using State = TrackedOverallTutorial::State;
using Element = TrackedOverallTutorial::Element;
using Record = TrackedOverallTutorial::FunnelRecord;

// Builds a funnel of three tutorials in two groups and collects what the tracker hands to its
// sink, so the tests can check records, completions and session deletions without a real analytics
// service.
class FunnelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        // The process id and the test name give each test its own directory, so time stored by one
        // test cannot add to the overall time of another.
        dir_ = std::filesystem::temp_directory_path() /
               ("funnel-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        // The tracker is never handed this bus; it reaches it through the service manager, so the
        // registration has to precede the events that the tests fire.
        bus = rt::CreateInstance<CobbalEngine::Core::GameplayEventManager>();
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IGameplayEventManager>(bus);
        TrackedOverallTutorial::Sink sink;
        // The callbacks write into the fixture's members, so the tracker must not outlive them;
        // TearDown destroys it first.
        sink.funnel = [this](const TrackedOverallTutorial&, const Record& r) { records.push_back(r); };
        sink.completion = [this](const TrackedOverallTutorial&, int32_t s) { completions.push_back(s); };
        sink.deleteSessionId = [this] { ++sessionDeletes; };
        tracker = std::make_unique<TrackedOverallTutorial>(1, sink);
        // Group 1: tutorials 100 and 200 (steps 101, 102 and 201); group 2: tutorial 300, played in a match.
        tracker->AddTutorial({200, 1, false, "Tutorial_B", {201}});
        tracker->AddTutorial({100, 1, false, "Tutorial_A", {101, 102}});
        tracker->AddTutorial({300, 2, true, "Tutorial_C", {301}});
        // Runs once all tutorials are added, because the overall version sums the hashes of their
        // three names.
        tracker->InitIdAndVersion(1, "FirstTime");
    }
    void TearDown() override {
        tracker.reset();
        app_.reset();
        rt::ObjectTable::DestroyAll();
        // Moves the default store off prefs.json before the directory that holds it is deleted.
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }
    // Steps of 0.1 have no exact binary form, so small errors add up; the timing checks on whole
    // groups therefore allow a tolerance.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10); ++i) app_->Step(0.1f);
    }
    std::unique_ptr<rt::Application> app_;
    std::filesystem::path dir_;
    CobbalEngine::Core::GameplayEventManager* bus = nullptr;
    std::unique_ptr<TrackedOverallTutorial> tracker;
    std::vector<Record> records;
    std::vector<int32_t> completions;
    int sessionDeletes = 0;
};

TEST_F(FunnelTest, GroupIdsAndOverallHashWrapFromTheirSeeds) {
    ASSERT_EQ(tracker->Groups().size(), 2u);
    // A group id is the seed 23 plus its step ids: 23 + 201 + 101 + 102 = 427 for group 1 and 324
    // for group 2. As a sum it does not depend on the order in which tutorials were added.
    EXPECT_EQ(tracker->Groups()[0].m_tutorialGroupId, 23 + 201 + 101 + 102);
    EXPECT_EQ(tracker->Groups()[1].m_tutorialGroupId, 23 + 301);
    // Summed as unsigned, where overflow wraps by definition; signed overflow would be undefined.
    // The cast to a signed value comes last.
    const uint32_t hash = 19u + static_cast<uint32_t>(rt::StringHash("Tutorial_B")) +
                          static_cast<uint32_t>(rt::StringHash("Tutorial_A")) +
                          static_cast<uint32_t>(rt::StringHash("Tutorial_C"));
    EXPECT_EQ(tracker->OverallTutorialVersion, static_cast<int32_t>(hash));
    // Milliseconds are cut toward zero: 90500 gives 90, and -1999 gives -1, not -2. Values beyond
    // 32 bits lose their high part first, so 2^32 + 5000 counts as 5000.
    EXPECT_EQ(TrackedOverallTutorial::Seconds(90500), 90);
    EXPECT_EQ(TrackedOverallTutorial::Seconds(-1999), -1);
    EXPECT_EQ(TrackedOverallTutorial::Seconds((int64_t{1} << 32) + 5000), 5) << "the low 32 bits";
}

TEST_F(FunnelTest, StepsReportTheirNeighboursAndUnknownTutorialsChangeNothing) {
    tracker->AddTutorialStep(100, false, 101);
    tracker->AddTutorialStep(100, false, 102);
    tracker->AddTutorialStep(999, false, 5);  // not of this overall tutorial
    tracker->AddTutorialStep(999, true, 7);   // optional: tracked
    EXPECT_EQ(tracker->StepIds(), (std::vector<int32_t>{101, 102, 7}));
    // Neighbours come from the tracked list 101, 102, 7, so the step before 102 is 101 and the one
    // after it is the optional 7. The 2500 ms are cut to 2 seconds.
    tracker->SendTutorialStepEventLog(102, 2500, State::Finished, true);
    tracker->SendTutorialStepEventLog(55, 100, State::Finished, true);  // absent: nothing
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].element, Element::Step);
    EXPECT_EQ(records[0].durationSeconds, 2);
    EXPECT_EQ(records[0].previous, 101);
    EXPECT_EQ(records[0].current, 102);
    EXPECT_EQ(records[0].next, 7);
    // The last argument is the permission to send; without it even a tracked step produces no
    // record.
    tracker->SendTutorialStepEventLog(101, 0, State::Finished, false);  // no permission: nothing sent
    EXPECT_EQ(records.size(), 1u);
    tracker->TriggerTutorialGroupEvent(999, State::Started, true);
    EXPECT_EQ(tracker->CurrentGroup(), -1);
}

// Group 1 is timed from its first start to its last finish; group 2's start waits for it; group 2, played
// in a match, reports when the stage is won; then the overall record carries the time spent.
TEST_F(FunnelTest, GroupsAreTimedInOrderAndTheOverallRecordEndsTheFunnel) {
    // The time spent is stored as text in milliseconds. This 1000 plays the part of an earlier run
    // and must appear as one extra second in the overall record.
    rt::KeyValueStore::Default().SetString(TrackedOverallTutorial::TUTORIAL_TIME_SPENT_KEY, "1000");
    tracker->TriggerTutorialGroupEvent(100, State::Started, true);
    EXPECT_EQ(tracker->CurrentGroup(), 1);
    Seconds(3);
    tracker->TriggerTutorialGroupEvent(100, State::Finished, true);
    EXPECT_TRUE(records.empty()) << "tutorial 200 of the group is not finished";
    // This start comes 3 seconds in, while group 1 is still open. It is remembered, not lost: when
    // tutorial 200 finishes at 5 seconds, group 2 becomes current without another start event.
    tracker->TriggerTutorialGroupEvent(300, State::Started, true);
    EXPECT_EQ(tracker->CurrentGroup(), 1) << "the start of group 2 waits for group 1";
    Seconds(2);
    tracker->TriggerTutorialGroupEvent(200, State::Finished, true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].element, Element::Group);
    EXPECT_EQ(records[0].current, 23 + 201 + 101 + 102);
    EXPECT_EQ(records[0].previous, std::nullopt);
    EXPECT_EQ(records[0].next, 23 + 301);
    EXPECT_NEAR(records[0].durationSeconds, 5, 1);
    EXPECT_EQ(tracker->CurrentGroup(), 2);

    Seconds(4);
    tracker->TriggerTutorialGroupEvent(300, State::Finished, true);
    // Tutorial 300 is played in a match, so its finish completes the group but holds back the
    // group's record until the stage is won.
    EXPECT_TRUE(tracker->IsListeningForStageWon());
    // Every group is complete: the overall record goes now; group 2's own record waits for the won stage.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].element, Element::Overall);
    EXPECT_EQ(records[1].current, 1);
    // Group 2's 4 seconds are missing here because its time is added with its own record, which is
    // sent later.
    EXPECT_EQ(records[1].durationSeconds, 6) << "1 s stored plus group 1's 5 s";
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(sessionDeletes, 1);

    Seconds(1);
    bool released = false;
    // A blocking event runs its callback once the listeners let go, so this checks that the
    // tracker does not hold up the game after a won stage.
    bus->FireBlockingEvent(CobbalEngine::Core::GameplayEvent::StageWon, {}, [&] { released = true; });
    EXPECT_TRUE(released);
    EXPECT_FALSE(tracker->IsListeningForStageWon());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].element, Element::Group);
    EXPECT_EQ(records[2].current, 23 + 301);
    EXPECT_EQ(records[2].previous, 23 + 201 + 101 + 102);
    EXPECT_EQ(records[2].next, std::nullopt);
    // Group 2 became current at 5 seconds and the stage is won at 10, giving 5. Counting from the
    // early start event at 3 seconds would give 7, outside the tolerance.
    EXPECT_NEAR(records[2].durationSeconds, 5, 1) << "timed from group 2's start";
    const int64_t total =
        std::stoll(rt::KeyValueStore::Default().GetString(TrackedOverallTutorial::TUTORIAL_TIME_SPENT_KEY));
    // The stored total now holds both groups: 1000 from before plus about 5000 ms for each, 11000
    // in all.
    EXPECT_NEAR(static_cast<double>(total), 1000 + 10000, 300);
    bus->FireEvent(CobbalEngine::Core::GameplayEvent::StageWon, {});
    EXPECT_EQ(records.size(), 3u) << "one won stage ends the wait";
}

TEST_F(FunnelTest, WithoutStoredTimeTheOverallRecordIsNotSentButTheSessionEnds) {
    // No time is stored yet, so neither a record nor a completion goes out, but the finished state
    // still deletes the session id.
    tracker->SendTutorialOverallEventLog(State::Finished, true);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(sessionDeletes, 1);
    rt::KeyValueStore::Default().SetString(TrackedOverallTutorial::TUTORIAL_TIME_SPENT_KEY, "90500");
    // With a stored time the record is sent even for a started state; 90500 ms are reported as 90
    // seconds.
    tracker->SendTutorialOverallEventLog(State::Started, true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].durationSeconds, 90);
    EXPECT_EQ(sessionDeletes, 1) << "only a finished state ends the session";
}

}  // namespace
