#include <gtest/gtest.h>

#include <cmath>

#include "Time.h"
#include "UiFixture.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Scrollbar.h"

namespace {

using rt::GameObject;
using rt::Input;
using rt::RectTransform;
using rt::Vector2;

// A 200 x 200 view centred at (500, 500) on a 1000-high list anchored at its top.
class ScrollRectTest : public rt_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root_->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        RectTransform* view = MakeRect("Scroll View", nullptr, {200, 200});
        view->SetPosition({500, 500, 0});
        view->GetGameObject()->AddComponent<rt::Image>();
        scroll_ = view->GetGameObject()->AddComponent<rt::ScrollRect>();
        viewport_ = MakeRect("Viewport", view, {0, 0});
        viewport_->SetAnchorMin({0, 0});
        viewport_->SetAnchorMax({1, 1});
        viewport_->GetGameObject()->AddComponent<rt::RectMask2D>();
        content_ = MakeRect("Content", viewport_, {0, 1000});
        content_->SetAnchorMin({0, 1});
        content_->SetAnchorMax({1, 1});
        content_->SetPivot({0.5f, 1});
        scroll_->SetViewport(viewport_);
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
    }

    void Drag(Vector2 from, Vector2 step, int moves) {
        Input::InjectTouchBegin(1, from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            Input::InjectTouchMove(1, from + step * static_cast<float>(i));
            Step();
        }
    }
    void Release(Vector2 at) {
        Input::InjectTouchEnd(1, at);
        Step();
    }

    float ContentY() const { return content_->GetAnchoredPosition().y; }

    rt::ScrollRect* scroll_ = nullptr;
    RectTransform* viewport_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionsMapTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll_->GetVerticalNormalizedPosition(), 1);
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 800);
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 600);
    EXPECT_FLOAT_EQ(scroll_->GetVerticalNormalizedPosition(), 0.25f);

    // Content no larger than the view counts as the view's size: 0 where it covers the view, 1 pushed below.
    content_->SetSizeDelta({0, 150});
    content_->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll_->GetVerticalNormalizedPosition(), 0);
    content_->SetAnchoredPosition({0, -20});
    EXPECT_FLOAT_EQ(scroll_->GetVerticalNormalizedPosition(), 1);

    // A vertical scrollbar mirrors the position and drives it.
    content_->SetSizeDelta({0, 1000});
    content_->SetAnchoredPosition({0, 0});
    auto* bar = MakeRect("Bar", nullptr, {20, 200})->GetGameObject()->AddComponent<rt::Scrollbar>();
    bar->SetDirection(rt::Scrollbar::Direction::BottomToTop);
    RectTransform* handle = MakeRect("Handle", bar->GetRectTransform(), {0, 0});
    bar->SetHandleRect(handle);
    scroll_->SetVerticalScrollbar(bar);
    Step();
    EXPECT_FLOAT_EQ(bar->GetSize(), 0.2f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1);
    EXPECT_FLOAT_EQ(handle->GetAnchorMin().y, 0.8f);
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 400);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesAndDeceleratesOnUnscaledTime) {
    content_->SetAnchoredPosition({0, 100});
    Drag({500, 500}, {0, 20}, 4);
    // The drag began at the first move (20 >= the threshold of 10) and followed the next three.
    EXPECT_FLOAT_EQ(ContentY(), 160);
    Vector2 velocity = scroll_->GetVelocity();
    EXPECT_GT(velocity.y, 0);
    Release({500, 580});
    float last = ContentY(), lastStep = 1e9f;
    int moving = 0;
    rt::Time::SetTimeScale(0);  // the scroll view runs on unscaled time
    for (int i = 0; i < 600 && scroll_->GetVelocity().y != 0; ++i) {
        Step();
        float stepLength = ContentY() - last;
        // Each frame moves less than the one before; the last, once below 1 unit per second, not at all.
        EXPECT_GE(stepLength, 0);
        EXPECT_LE(stepLength, lastStep * 1.0001f);
        lastStep = stepLength;
        last = ContentY();
        ++moving;
    }
    EXPECT_GT(moving, 10);
    EXPECT_EQ(scroll_->GetVelocity().y, 0);
    Step(5);
    EXPECT_FLOAT_EQ(ContentY(), last);

    // Without deceleration left (rate 0) the content stops in the first frame after the release.
    scroll_->SetDecelerationRate(0);
    Drag({500, 500}, {0, 20}, 4);
    Release({500, 580});
    float stopped = ContentY();
    Step(3);
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStaysInside) {
    // Pulled 100 below its top: the rubber band moves it less than the finger.
    Drag({500, 500}, {0, -25}, 5);
    float pulled = ContentY();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    Release({500, 375});
    Step(120);
    EXPECT_NEAR(ContentY(), 0, 0.01);

    scroll_->SetMovementType(rt::ScrollRect::MovementType::Clamped);
    Drag({500, 500}, {0, -25}, 5);
    EXPECT_NEAR(ContentY(), 0, 1e-3);
    Release({500, 375});
    scroll_->SetVerticalNormalizedPosition(0);
    Drag({500, 500}, {0, 25}, 5);
    EXPECT_NEAR(ContentY(), 800, 1e-3);
    Release({500, 625});
}

TEST_F(ScrollRectTest, DraggingAcrossAButtonScrollsWithoutClicking) {
    RectTransform* rowRect = MakeRect("Row", content_, {200, 100});
    rowRect->SetPosition({500, 550, 0});
    rowRect->GetGameObject()->AddComponent<rt::Image>();
    auto* row = rowRect->GetGameObject()->AddComponent<rt::Button>();
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });

    Drag({500, 550}, {0, 15}, 3);
    EXPECT_FLOAT_EQ(ContentY(), 30);
    EXPECT_FALSE(row->IsPointerDown());
    Release({500, 595});
    EXPECT_EQ(clicks, 0);

    // A tap on it still clicks; a tap where the mask hides it (outside the view) does not.
    scroll_->StopMovement();
    content_->SetAnchoredPosition({0, 0});
    Step();
    Input::InjectTouchBegin(2, {500, 560});
    Step();
    Input::InjectTouchEnd(2, {500, 560});
    Step();
    EXPECT_EQ(clicks, 1);
    content_->SetAnchoredPosition({0, 140});
    Step();
    Input::InjectTouchBegin(2, {500, 605});
    Step();
    Input::InjectTouchEnd(2, {500, 605});
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
