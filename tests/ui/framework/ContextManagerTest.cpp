/*
 * Drives the context manager through requests and simulated frames, then checks the order of
 * events, the current context, the history and the logged refusals. Contexts and menus write to
 * one shared journal, which makes their relative order comparable; tests clear it after reaching
 * their starting point, so that only the change under test remains. A menu told to hold keeps a
 * transition open until it is released, which exposes queueing and waiting. The first fixture
 * installs a fixed tree of contexts, while the group tests install their own.
 */
#include <algorithm>
#include <map>

#include "FrameworkFixture.h"
#include "Time.h"

namespace framework_test {
namespace {

using Strings = std::vector<std::string>;

// Adds a manual menu for each context of the tree and writes completions into the same journal as
// the other events, so a test can assert that completed comes last.
class ContextManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Main -> {Shop, Settings -> Audio -> Advanced}
        Install({Make("Main"), Make("Shop", "Main"), Make("Settings", "Main"), Make("Audio", "Settings"),
                 Make("Advanced", "Audio")});
        for (const char* tag : {"Main", "Shop", "Settings", "Audio", "Advanced"}) menus_[tag] = Member(tag);
        completed_ = manager_->onContextChangeCompleted().Subscribe([this] {
            Journal().push_back("completed");
            completedFrames_.push_back(rt::Time::GetFrameCount());
        });
    }
    // Look up only the five tags filled in by SetUp: operator[] on another would insert a null
    // pointer, which the tests would then dereference.
    std::map<std::string, ManualMenu*> menus_;
    rt::Subscription completed_;
    // The frame number of each completion, for tests that measure how late it comes.
    std::vector<int> completedFrames_;
};

// Main is the common parent, so it is neither left nor entered again. It only hears its child go
// and the next one come, and Shop's Leave follows once Main has been told.
TEST_F(ContextManagerTest, SiblingChangeLeavesBottomUpThenEntersWithMenus) {
    Go("Shop");
    Journal().clear();
    Go("Settings");
    EXPECT_EQ(Journal(),
              (Strings{"Shop:LeaveBegin", "Shop:close", "Main:BackFromChild", "Shop:Leave", "Main:ChildEnter",
                       "Settings:Enter", "Settings:open", "Settings:EnterEnd", "completed"}));
    EXPECT_EQ(manager_->CurrentContext(), "Settings");
    EXPECT_EQ(manager_->PreviousContext(), "Shop");
}

TEST_F(ContextManagerTest, DeepDescendantIsEnteredTopDownAndFinishesWhenItsMenusDo) {
    Go("Main");
    Journal().clear();
    completedFrames_.clear();
    // Hold before requesting, or the menu could report itself open during the frames that follow.
    menus_["Advanced"]->hold = true;
    manager_->RequestContextChange("Advanced");
    Frames(10);
    EXPECT_TRUE(manager_->InContextTransition());
    // Settings and Audio have opened their menus, yet no EnterEnd appears for them: the one held
    // menu at the bottom keeps back the end of entering for the whole chain.
    EXPECT_EQ(Journal(),
              (Strings{"Main:ChildEnter", "Settings:Enter", "Settings:open", "Settings:ChildEnter",
                       "Audio:Enter", "Audio:open", "Audio:ChildEnter", "Advanced:Enter", "Advanced:open"}));
    // Taken before the release, so the difference below is the delay between the last menu
    // reporting and the completion, at most one frame.
    const int released = rt::Time::GetFrameCount();
    menus_["Advanced"]->Release();
    Frames(2);
    ASSERT_EQ(completedFrames_.size(), 1u);
    EXPECT_LE(completedFrames_[0] - released, 1);
    // Entering ends for every context entered, deepest first as collected.
    Strings tail(Journal().end() - 4, Journal().end());
    EXPECT_EQ(tail, (Strings{"Advanced:EnterEnd", "Audio:EnterEnd", "Settings:EnterEnd", "completed"}));
    EXPECT_EQ(manager_->CurrentContextPath().size(), 4u);
}

// The history holds Main, Settings, Audio and is used up from the newest end. Going back does not
// record the context being left, otherwise three steps would not empty it.
TEST_F(ContextManagerTest, HistoryAndBackAcrossThreeLevels) {
    Go("Main");
    Go("Settings");
    Go("Audio");
    Go("Shop");
    ASSERT_EQ(manager_->PreviousContexts().size(), 3u);
    for (const char* expected : {"Audio", "Settings", "Main"}) {
        manager_->RequestContextBack();
        Settle();
        EXPECT_EQ(manager_->CurrentContext(), expected);
    }
    EXPECT_TRUE(manager_->PreviousContexts().empty());
    EXPECT_EQ(manager_->PreviousContext(), "");
    // Opened only now, so the count covers just the request made on an empty history.
    rt::LogCapture log;
    manager_->RequestContextBack();  // empty history: dropped without a message
    Settle();
    EXPECT_EQ(manager_->CurrentContext(), "Main");
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 0);
}

TEST_F(ContextManagerTest, OneRequestStartsPerFrameAndTheSecondWaitsForTheFirst) {
    Go("Main");
    menus_["Shop"]->hold = true;
    manager_->RequestContextChange("Shop");
    manager_->RequestContextChange("Settings");
    // One frame is enough to start Shop, which leaves Settings as the single queued request.
    Frames(1);
    EXPECT_TRUE(manager_->InContextTransition());
    EXPECT_EQ(manager_->TargetContext(), "Shop");
    EXPECT_EQ(manager_->QueuedRequestCount(), 1u);
    Frames(5);
    EXPECT_EQ(manager_->QueuedRequestCount(), 1u);  // still waiting on the held menu
    menus_["Shop"]->hold = false;
    menus_["Shop"]->Release();
    Settle();
    EXPECT_EQ(manager_->CurrentContext(), "Settings");
    // The waiting request did not cut Shop short: it was fully entered first and so became the
    // previous context.
    EXPECT_EQ(manager_->PreviousContext(), "Shop");
}

TEST_F(ContextManagerTest, RequestingTheCurrentContextIsDroppedAfterTheRequestedEvent) {
    Go("Main");
    int requested = 0;
    auto token = manager_->onContextChangeRequested().Subscribe([&](const std::string&) { ++requested; });
    Journal().clear();
    Go("Main");
    // The event is raised before the request is judged, so listeners hear of it even though
    // nothing is entered, left, completed or added to the history.
    EXPECT_EQ(requested, 1);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(manager_->PreviousContexts().empty());
}

TEST_F(ContextManagerTest, AnUnknownNameIsALoggedRefusalAndTheNextRequestStillRuns) {
    Go("Main");
    rt::LogCapture log;
    manager_->RequestContextChange("Nowhere");
    manager_->RequestContextChange("Shop");
    Settle();
    EXPECT_TRUE(
        log.Has("[ContextManager] Requested context Nowhere does not exist. Context Change request will be "
                "ignored."));
    EXPECT_EQ(manager_->CurrentContext(), "Shop");
    manager_->AddToPreviousContextsStack("Nowhere");
    manager_->SetSceneForContext("Nowhere", "X");
    Settle();
    // The one entry is Main, recorded on the way to Shop. The unknown name was not pushed.
    EXPECT_EQ(manager_->PreviousContexts().size(), 1u);
}

TEST_F(ContextManagerTest, ChildToParentLeavesOnlyTheChild) {
    Go("Main");
    Go("Settings");
    Journal().clear();
    Go("Main");
    // Main stays on the path throughout, so it gets no Enter or EnterEnd, only the notice that its
    // child is going.
    EXPECT_EQ(Journal(), (Strings{"Settings:LeaveBegin", "Settings:close", "Main:BackFromChild",
                                  "Settings:Leave", "completed"}));
}

TEST_F(ContextManagerTest, SkipOpensEveryContextButTheTargetWithoutTransition) {
    Go("Main");
    Journal().clear();
    manager_->RequestImmediateContextChange("Advanced");
    Settle();
    // The contexts passed through on the way open at once, and only the target uses the ordinary
    // open. Presence is checked here, not order.
    for (const char* tag : {"Settings:openNow", "Audio:openNow", "Advanced:open"})
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), tag), Journal().end()) << tag;
}

TEST_F(ContextManagerTest, AMenuThatNeverReportsIsNamedOncePerSecondOfRealTime) {
    Go("Main");
    menus_["Shop"]->hold = true;
    rt::LogCapture log;
    manager_->RequestContextChange("Shop");
    // 185 frames give three messages, one for every 60 frames; the 5 spare frames are too few for
    // a fourth.
    Frames(60 * 3 + 5);
    const std::string line =
        "[ContextManager] The transition to Shop is still waiting for the opening of ShopObject.";
    EXPECT_EQ(log.Count(line), 3);
    menus_["Shop"]->hold = false;
    menus_["Shop"]->Release();
    Settle();
    EXPECT_EQ(manager_->CurrentContext(), "Shop");
}

class ContextGroupsTest : public FrameworkTest {};

TEST_F(ContextGroupsTest, GroupBackRules) {
    struct Case {
        const char* name;
        Strings history;  // contexts visited before the current one, in order
        const char* current;
        const char* group;
        const char* expectedCurrent;
        // Null means that the row checks no message.
        const char* warning;
        size_t historyLeft;
    };
    const char* notInGroup =
        "Not currently in specified context group. Context group back request will be ignored.";
    const char* lastGroup =
        "All contexts in history are in the specified context group. Cannot exit the last context group. "
        "Context "
        "group back request will be ignored.";
    // In the first row the request passes over G2 and G1 and lands on Home, using up all three
    // entries. In the second no entry lies outside the group, so G3 stays current and both entries
    // remain. In the third the current context is in G, not Other, and nothing moves.
    const Case cases[] = {
        {"leaves the whole group", {"Home", "G1", "G2"}, "G3", "G", "Home", nullptr, 0},
        {"every entry in the group", {"G1", "G2"}, "G3", "G", "G3", lastGroup, 2},
        {"not in that group", {"Home", "G1"}, "G2", "Other", "G2", notInGroup, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per row, so the fixture is rebuilt by hand
        // to keep one row's history out of the next. The last SetUp is matched by the framework's
        // own TearDown.
        TearDown();
        SetUp();
        Context entry = Make("G1", "", "G");
        // Without the entry point the step from Home to G1 would be refused and the rows could not
        // build their history.
        entry.m_isContextGroupEntryPoint = true;
        Install({Make("Home"), entry, Make("G2", "", "G"), Make("G3", "", "G")});
        for (const auto& h : c.history) Go(h);
        Go(c.current);
        rt::LogCapture log;
        manager_->RequestContextBack(c.group);
        Settle();
        EXPECT_EQ(manager_->CurrentContext(), c.expectedCurrent);
        EXPECT_EQ(manager_->PreviousContexts().size(), c.historyLeft);
        if (c.warning) {
            EXPECT_TRUE(log.Has(c.warning));
        }
    }
}

TEST_F(ContextGroupsTest, AnotherGroupIsEnteredOnlyThroughItsEntryPoint) {
    Context entry = Make("G1", "", "G");
    entry.m_isContextGroupEntryPoint = true;
    Install({Make("Home"), entry, Make("G2", "", "G")});
    Go("Home");
    rt::LogCapture log;
    Go("G2");
    EXPECT_EQ(manager_->CurrentContext(), "Home");
    EXPECT_TRUE(
        log.Has("Requested a context in another context group that is not an entry point for its "
                "context group. Context Change request will be ignored."));
    Go("G1");
    // The same request that was refused from Home now succeeds, because G1 has already brought the
    // manager inside the group.
    Go("G2");
    EXPECT_EQ(manager_->CurrentContext(), "G2");
}

TEST_F(ContextGroupsTest, AnIndependentContextStacksOnThePathAndIsLeftOnlyByBack) {
    Context overlay = Make("Overlay");
    overlay.m_isIndependantContext = true;
    Install({Make("Main"), Make("Shop", "Main"), overlay});
    Member("Main");
    Member("Shop");
    Member("Overlay");
    Go("Shop");
    Journal().clear();
    // Shop hears a child enter although Overlay does not name it as parent. No completed entry is
    // expected because this fixture does not subscribe to completion.
    Go("Overlay");
    // The overlay's chain follows the main path, whose last context hears the child entering.
    EXPECT_EQ(Journal(), (Strings{"Shop:ChildEnter", "Overlay:Enter", "Overlay:open", "Overlay:EnterEnd"}));
    EXPECT_EQ(manager_->CurrentContext(), "Overlay");
    // Still only Main and Shop: the overlay is kept on a path of its own, which is empty again
    // after backing out.
    EXPECT_EQ(manager_->CurrentContextPath().size(), 2u);
    rt::LogCapture log;
    // Refused even though Main is already on the path beneath the overlay.
    Go("Main");
    EXPECT_TRUE(
        log.Has("Requesting a non independant context from within an independant context group is not "
                "allowed. The right way to leave an independant context is to back out from it."));
    Journal().clear();
    manager_->RequestContextBack();
    Settle();
    EXPECT_EQ(Journal(),
              (Strings{"Overlay:LeaveBegin", "Overlay:close", "Shop:BackFromChild", "Overlay:Leave"}));
    EXPECT_EQ(manager_->CurrentContext(), "Shop");
    EXPECT_TRUE(manager_->CurrentIndependantContextPath().empty());
}

TEST_F(ContextGroupsTest, InitialisationSkipsUntaggedAndReportsBadRecords) {
    rt::LogCapture log;
    // A names a skipped context as its parent and B one that was not installed. Both still get a
    // node, but as roots. A also appears twice.
    Install({Make("Untagged"), Make("A", "Untagged"), Make("A"), Make("B", "Missing")});
    EXPECT_EQ(manager_->FindNode("Untagged"), nullptr);
    ASSERT_NE(manager_->FindNode("A"), nullptr);
    EXPECT_EQ(manager_->FindNode("A")->m_parentNode, nullptr);
    EXPECT_EQ(manager_->FindNode("B")->m_parentNode, nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
}

}  // namespace
}  // namespace framework_test
