// The waiting overlay: its clock hands turn only while it is not closed, its delayed opening transition
// starts after 2 s of real time and never once the overlay has closed, and the lobby link opens and closes
// it.
#include "session/SessionTestSupport.h"

#include "lobby/resources/service/LobbyLink.h"
#include "session/errors/ConnectionOverlay.h"
#include "ui/framework/menus/DOTweenTransitionGroup.h"

namespace SessionTest {
namespace {

// Builds an overlay in code, drives it with stepped frames and reads the outcome off the
// transforms it moves. SetUp wires two clock arms and a separate transition group to the overlay,
// then runs one Step before the test body. The tests call Open and Close on the overlay or go
// through the lobby link, and compare hand angles, the height of the moved target and the menu
// state.
class ConnectionOverlayTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto* go = rt::GameObject::Create("ConnectionOverlay");
        longArm_ = rt::GameObject::Create("LongArm")->GetTransform();
        shortArm_ = rt::GameObject::Create("ShortArm")->GetTransform();
        target_ = rt::GameObject::Create("Moved")->GetTransform();
        auto* group = rt::GameObject::Create("Delayed")->AddComponent<DOTweenTransitionGroup>();
        // One linear, relative move of 100 units over 1 s: while it plays the target's height
        // keeps growing, so a height that stands still shows that the transition has stopped.
        DOTweenTransition t;
        t.m_affectedElement = target_;
        t.m_transitionType = static_cast<int32_t>(TRANSITION_TYPE::Move);
        t.m_transitionDestination = {0, 100, 0};
        t.m_isRelative = true;
        t.m_transitionTime = 1.0f;
        t.m_translationEaseType = rt::Ease::Linear;
        group->m_transitions.push_back(t);
        overlay_ = go->AddComponent<ConnectionOverlay>();
        overlay_->m_clockLongArm = longArm_;
        overlay_->m_clockShortArm = shortArm_;
        overlay_->m_baseRotationSpeed = 120;
        overlay_->m_delayedOpeningTransition = group;
        Step();
    }
    static float Z(rt::Transform* t) {
        // Maps an angle above 180 to its negative twin, so a clockwise turn read back as 330
        // becomes 330 - 360 = -30.
        float z = t->GetLocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    rt::Transform *longArm_ = nullptr, *shortArm_ = nullptr, *target_ = nullptr;
    ConnectionOverlay* overlay_ = nullptr;
};

TEST_F(ConnectionOverlayTest, HandsTurnOnlyWhileOpenTheShortOneTwelveTimesSlower) {
    EXPECT_EQ(ConnectionOverlay::Instance(), overlay_);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Z(longArm_), 0);
    ASSERT_TRUE(overlay_->Open());
    Step(0.25f);  // 30 degrees of the long hand, clockwise
    EXPECT_NEAR(Z(longArm_), -30, 1e-3);
    // A twelfth of the long hand's turn: 30 / 12 = 2.5 degrees.
    EXPECT_NEAR(Z(shortArm_), -2.5, 1e-3);
    ASSERT_TRUE(overlay_->Close());
    Step(0.25f);
    EXPECT_NEAR(Z(longArm_), -30, 1e-3);
}

TEST_F(ConnectionOverlayTest, TheDelayedOpeningStartsAfterTwoSecondsAndIsKilledOnClose) {
    ASSERT_TRUE(overlay_->Open());
    for (int i = 0; i < 9; ++i) Step(0.2f);  // 1.8 s
    EXPECT_FALSE(overlay_->IsDelayedOpeningPlaying());
    // 1.8 + 0.3 = 2.1 s passes the delay. The check waits one more step, so the start need not
    // fall in the very frame that crosses 2 s.
    Step(0.3f);
    Step(0.1f);
    EXPECT_TRUE(overlay_->IsDelayedOpeningPlaying());
    Step(0.1f);
    float y = target_->GetLocalPosition().y;
    EXPECT_GT(y, 0);
    ASSERT_TRUE(overlay_->Close());
    EXPECT_FALSE(overlay_->IsDelayedOpeningPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(target_->GetLocalPosition().y, y) << "killed, not completed";

    // Closed before the delay: the transition never starts.
    ASSERT_TRUE(overlay_->Open());
    Step(1.0f);
    ASSERT_TRUE(overlay_->Close());
    // Another 5 s, well past the delay. The target was not moved back after the first half, so its
    // height must still be the old y.
    for (int i = 0; i < 10; ++i) Step(0.5f);
    EXPECT_FALSE(overlay_->IsDelayedOpeningPlaying());
    EXPECT_FLOAT_EQ(target_->GetLocalPosition().y, y);
}

TEST_F(ConnectionOverlayTest, TheLobbyLinkOpensAndClosesTheInstance) {
    LobbyLink::Current().OpenConnectionOverlay();
    EXPECT_EQ(overlay_->State(), MENU_STATE::Opened);
    LobbyLink::Current().CloseConnectionOverlay();
    EXPECT_EQ(overlay_->State(), MENU_STATE::Closed);
    rt::Destroy(overlay_->GetGameObject());
    Step();
    EXPECT_EQ(ConnectionOverlay::Instance(), nullptr);
    LobbyLink::Current().OpenConnectionOverlay();  // nothing to open, no crash
}

}  // namespace
}  // namespace SessionTest
