// The shipped guide's pointers tap: the zone's click icon and the pointer step's hand, each a picture that
// sinks and comes back with its animator, and rests when the step asks for no animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Resources.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "progression/tutorial/ui/TutorialPointer.h"
#include "progression/tutorial/ui/TutorialTapMotion.h"

namespace {

class ShippedPointersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
        ASSERT_NE(prefab, nullptr);
        ui_ = rt::Instantiate(prefab);
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The lowest and highest local height of the tapping picture over `frames` frames.
    std::pair<float, float> Span(const TutorialTapMotion& tap, int frames) {
        float low = 0, high = 0;
        for (int i = 0; i < frames; ++i) {
            app_->Step(1.0f / 60);
            const float y = tap.m_target->GetLocalPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        return {low, high};
    }

    std::unique_ptr<rt::Application> app_;
    rt::GameObject* ui_ = nullptr;
};

TEST_F(ShippedPointersTest, TheZonesIconAndTheGuidesHandTapWhileTheirAnimatorsPlay) {
    rt::LogCapture log;
    auto* overlay = ui_->GetComponentInChildren<TutorialOverlay>(true);
    ASSERT_TRUE(overlay && overlay->_pointer);
    auto* icon = overlay->_pointer->GetGameObject()->GetComponent<TutorialTapMotion>();
    ASSERT_TRUE(icon && icon->m_target);
    EXPECT_EQ(icon->m_animator.Get(), overlay->_pointerAnimator.Get());
    overlay->Initialize({0, 0}, {1, 1}, {0, 0, 0}, {0, 0}, 1, true);
    overlay->Open();
    // A loop lasts 0.8 s: over a second the icon goes all the way down and back up.
    auto [low, high] = Span(*icon, 60);
    EXPECT_LT(low, -0.9f * icon->m_pressDepth);
    EXPECT_GT(high, -0.1f * icon->m_pressDepth);
    EXPECT_FALSE(log.HasFragment("no state")) << "the icon's animator was asked for a state it lacks";

    // Shown again without animation: the icon rests, at its full size.
    overlay->Initialize({0, 0}, {1, 1}, {0, 0, 0}, {0, 0}, 1, false);
    Span(*icon, 5);
    EXPECT_EQ(icon->m_target->GetLocalPosition(), rt::Vector3(0, 0, 0));
    EXPECT_EQ(icon->m_target->GetLocalScale(), rt::Vector3(1, 1, 1));

    auto* pointer = ui_->GetComponentInChildren<TutorialPointer>(true);
    ASSERT_TRUE(pointer && pointer->_pointer);
    auto* hand = pointer->_pointer->GetGameObject()->GetComponent<TutorialTapMotion>();
    ASSERT_TRUE(hand && hand->m_target && hand->m_animator);
    pointer->Initialize({0, 0, 0}, {0, 0}, 1, PointerOrigin::BottomRight);
    pointer->Open();
    std::tie(low, high) = Span(*hand, 60);
    EXPECT_LT(low, -0.9f * hand->m_pressDepth) << "the guide's hand stands still";
}

}  // namespace
