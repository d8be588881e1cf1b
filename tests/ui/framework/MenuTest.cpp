/*
 * Checks menus on two levels: the state machine of a menu, with steps that the test holds and
 * releases by hand, and the tweened transitions that move real elements over stepped frames. A
 * menu starts a transition group, the group plays its transitions, and the end comes back as a
 * callback that moves the menu to its next state. The moves are relative, so the position of an
 * element also tells how many times they were played. The time scale is global, and the test that
 * changes it sets it back to 1.
 */
#include "FrameworkFixture.h"
#include "RectTransform.h"
#include "Time.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/menus/DOTweenMenuWithDefaultContext.h"
#include "ui/framework/menus/DOTweenTransitionGroup.h"

namespace framework_test {
namespace {

class MenuTest : public FrameworkTest {
protected:
    // Relative and linear: playing the same transition twice moves the element by twice the
    // distance, which the position checks below use as a counter.
    DOTweenTransition MoveBy(rt::Transform* element, float seconds, rt::Vector3 by) {
        DOTweenTransition t;
        t.m_affectedElement = element;
        t.m_transitionType = static_cast<int32_t>(TRANSITION_TYPE::Move);
        t.m_transitionDestination = by;
        t.m_isRelative = true;
        t.m_transitionTime = seconds;
        t.m_translationEaseType = rt::Ease::Linear;
        return t;
    }
    DOTweenTransitionGroup* Group(const char* name) {
        return rt::GameObject::Create(name)->AddComponent<DOTweenTransitionGroup>();
    }
    // Seconds of 0.1 s frames until done() holds.
    float SecondsUntil(const std::function<bool()>& done) {
        // The result is a multiple of 0.1 s, so comparisons need a tolerance of more than one
        // frame. After 1000 frames, 100 s, the loop gives up and the caller's check fails instead
        // of hanging.
        int frames = 0;
        while (!done() && frames < 1000) {
            app_->Step(0.1f);
            ++frames;
        }
        return frames * 0.1f;
    }
};

TEST_F(MenuTest, RequestsAreRefusedOutsideTheStatesThatAcceptThem) {
    auto* menu = rt::GameObject::Create("Menu")->AddComponent<ManualMenu>();
    menu->hold = true;
    int calls = 0;
    EXPECT_TRUE(menu->Open([&] { ++calls; }));
    // The callback of a refused request must be dropped: had it run, calls would be 11 and not 1
    // after the release.
    EXPECT_FALSE(menu->Open([&] { calls += 10; }));
    EXPECT_FALSE(menu->Close());
    EXPECT_EQ(menu->State(), MENU_STATE::Opening);
    menu->Release();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    // From here the steps end at once, so the state can be read right after each call.
    menu->hold = false;
    rt::LogCapture log;
    // A missing dock button costs a log line but does not stop the menu from hiding.
    EXPECT_TRUE(menu->Hide());
    EXPECT_EQ(menu->State(), MENU_STATE::Hidden);
    EXPECT_TRUE(log.Has("Your dock button is not set. You will be unable to undock your menu."));
    EXPECT_TRUE(menu->Close());
    EXPECT_EQ(menu->State(), MENU_STATE::Closed);
    EXPECT_FALSE(menu->Show());
}

TEST_F(MenuTest, PanelsOpenBeforeTheStepAndCloseAfterIt) {
    auto* panel = rt::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* menu = rt::GameObject::Create("Menu")->AddComponent<ManualMenu>();
    menu->m_menuPanels.emplace_back(panel);
    menu->hold = true;
    menu->Open();
    EXPECT_TRUE(panel->IsActiveSelf());
    menu->Release();
    // The closing step is still held here, so the panel has to stay visible; it is switched off
    // only once the step ends.
    menu->Close();
    EXPECT_TRUE(panel->IsActiveSelf());
    menu->Release();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(MenuTest, TweenedMenuCompletesWithItsGroupAndJumpsWithoutTransition) {
    auto* element = rt::GameObject::Create("Element")->GetTransform();
    auto* group = Group("Opening");
    group->m_transitions.push_back(MoveBy(element, 0.5f, {0, 100, 0}));
    auto* menu = rt::GameObject::Create("Menu")->AddComponent<DOTweenMenu>();
    menu->m_openingTransitions = group;
    bool opened = false;
    menu->Open([&] { opened = true; });
    const float seconds = SecondsUntil([&] { return opened; });
    // A 0.5 s move takes five frames of 0.1 s; the tolerance allows one frame more or less.
    EXPECT_NEAR(seconds, 0.5f, 0.15f);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_NEAR(element->GetLocalPosition().y, 100, 1e-3);
    // The menu has no closing group, so the element stays at 100. Opening again without transition
    // applies the relative move in full once more and lands on 200.
    menu->CloseNoTransition();
    bool reopened = false;
    menu->OpenNoTransition([&] { reopened = true; });
    EXPECT_TRUE(reopened);  // before the call returns
    EXPECT_NEAR(element->GetLocalPosition().y, 200, 1e-3);
}

// In sequence the three moves take 3 * 0.3 s and the delay adds 0.5 s: 1.4 s. In parallel they
// take 0.3 + 0.5 = 0.8 s. Two loops take 1.6 s, so the delay belongs to each cycle, and the
// callback comes after the last one. The cycle count is 2 in all three cases and must be ignored
// when m_loops is false.
TEST_F(MenuTest, GroupTimingSequenceParallelAndLoops) {
    struct Case {
        TransitionGroupType type;
        bool loops;
        float expected;
    };
    for (const Case c :
         {Case{TransitionGroupType::Sequence, false, 1.4f}, Case{TransitionGroupType::Parallel, false, 0.8f},
          Case{TransitionGroupType::Parallel, true, 1.6f}}) {
        auto* element = rt::GameObject::Create("Element")->GetTransform();
        auto* group = Group("Group");
        group->m_transitionGroupType = c.type;
        for (int k = 0; k < 3; ++k) group->m_transitions.push_back(MoveBy(element, 0.3f, {1, 0, 0}));
        group->m_onCompleteDelay = 0.5f;
        group->m_loops = c.loops;
        group->m_loopCycles = 2;
        int calls = 0;
        group->RunTransitions({[&] { ++calls; }, {}});
        EXPECT_NEAR(SecondsUntil([&] { return calls > 0; }), c.expected, 0.15f);
        // More frames after the end would expose a second call.
        Frames(10);
        EXPECT_EQ(calls, 1);
    }
}

// At time scale 0 only a time-scale independent group moves; with the scale back, both move.
TEST_F(MenuTest, ATimeScaleIndependentGroupPlaysWhileGameTimeIsHeld) {
    for (bool independent : {true, false}) {
        SCOPED_TRACE(independent ? "independent" : "on game time");
        auto* element = rt::GameObject::Create("Element")->GetTransform();
        auto* group = Group("Group");
        group->m_transitions.push_back(MoveBy(element, 0.5f, {0, 100, 0}));
        group->m_timeScaleIndependant = independent;
        rt::Time::SetTimeScale(0);
        bool done = false;
        group->RunTransitions({[&] { done = true; }});
        // Ten frames of 0.1 s are 1 s, twice the length of the move, so a group still at 0 is
        // really held and not just late.
        for (int k = 0; k < 10; ++k) app_->Step(0.1f);
        EXPECT_EQ(done, independent);
        EXPECT_NEAR(element->GetLocalPosition().y, independent ? 100 : 0, 1e-3);
        rt::Time::SetTimeScale(1);
        // The independent group has already finished and must stay at 100, not play again.
        for (int k = 0; k < 10; ++k) app_->Step(0.1f);
        EXPECT_TRUE(done);
        EXPECT_NEAR(element->GetLocalPosition().y, 100, 1e-3);
    }
}

TEST_F(MenuTest, AChainThatLeadsBackToItselfIsCutWithAnErrorLine) {
    auto* element = rt::GameObject::Create("Element")->GetTransform();
    auto* a = Group("A");
    auto* b = Group("B");
    a->m_transitions.push_back(MoveBy(element, 0.2f, {0, 10, 0}));
    b->m_transitions.push_back(MoveBy(element, 0.2f, {0, 10, 0}));
    a->m_onCompleteTransitions = b;
    b->m_onCompleteTransitions = a;
    rt::LogCapture log;
    bool done = false;
    a->RunTransitions({[&] { done = true; }});
    // Checked before a frame has run: the cut is found when the chain is started, not when it
    // comes round to A again.
    EXPECT_TRUE(log.Has(
        "[DOTweenTransitionGroup] The group on B chains back to the group on A; the chain is cut there."));
    SecondsUntil([&] { return done; });
    EXPECT_TRUE(done);
    // A and B each move by 10 once, which gives 20. RunImmediate follows the same cut chain and
    // adds another 20.
    EXPECT_NEAR(element->GetLocalPosition().y, 20, 1e-3);
    bool jumped = false;
    a->RunImmediate({[&] { jumped = true; }});
    EXPECT_TRUE(jumped);
    EXPECT_NEAR(element->GetLocalPosition().y, 40, 1e-3);
}

TEST_F(MenuTest, AToggledOffElementStaysVisibleUntilItsSequenceCompletes) {
    auto* go = rt::GameObject::Create("Element");
    DOTweenTransition t = MoveBy(go->GetTransform(), 0.3f, {5, 0, 0});
    t.m_toggleElement = true;
    t.m_toggleState = false;
    bool callbackSawActive = false;
    // The callback notes whether the element was still active, which fixes the order at the end:
    // callback first, then the switch-off.
    t.StartTransition(rt::UpdateType::Normal, false, [&] { callbackSawActive = go->IsActiveSelf(); });
    // Two frames are about 0.03 s of the 0.3 s move, so the element is still on its way.
    Frames(2);
    EXPECT_TRUE(go->IsActiveSelf());
    SecondsUntil([&] { return !go->IsActiveSelf(); });
    EXPECT_TRUE(callbackSawActive);
    EXPECT_FALSE(go->IsActiveSelf());
}

TEST_F(MenuTest, AMenuWithADefaultContextForwardsToItWhenEntered) {
    Install({Make("Store"), Make("Offers", "Store")});
    auto* go = rt::GameObject::Create("StoreMenu");
    go->SetTag("Store");
    go->AddComponent<DOTweenMenuWithDefaultContext>()->m_defaultContext = "Offers";
    Member("Offers");
    Go("Store");
    EXPECT_EQ(manager_->CurrentContext(), "Offers");
    // Store as the previous context shows that it was entered first and then forwarded, not
    // skipped. Settle waits for the forwarded request as well, because it counts queued requests.
    EXPECT_EQ(manager_->PreviousContext(), "Store");
}

}  // namespace
}  // namespace framework_test
