// The raycaster keeps each object's world matrix between raycasts: whatever changes after a raycast (a pose,
// a rectangle, a parent, a raycast target) must show in the next one.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"

namespace {

using rt::RectTransform;
using rt::Vector2;

class GraphicRaycasterTest : public rt_test::UiTest {
public:  // the cases' steps reach in
    void SetUp() override {
        UiTest::SetUp();
        root_->GetGameObject()->AddComponent<rt::GraphicRaycaster>();
        eventSystem_ = rt::GameObject::Create("EventSystem")->AddComponent<rt::EventSystem>();
        Build();
    }

    // A panel at (400, 300) holding a 100 x 100 button at its centre, and a second panel elsewhere; those of
    // an earlier case are destroyed.
    void Build() {
        if (panel_) rt::DestroyImmediate(panel_->GetGameObject());
        if (other_) rt::DestroyImmediate(other_->GetGameObject());
        panel_ = MakeRect("Panel", nullptr, {300, 300});
        panel_->SetPosition({400, 300, 0});
        button_ = MakeRect("Button", panel_);
        image_ = button_->GetGameObject()->AddComponent<rt::Image>();
        other_ = MakeRect("Other", nullptr, {300, 300});
        other_->SetPosition({1400, 800, 0});
    }

    std::vector<std::string> HitsAt(Vector2 point) {
        rt::PointerEventData data(eventSystem_);
        data.position = point;
        std::vector<rt::RaycastResult> hits;
        eventSystem_->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject->GetName());
        return names;
    }
    bool ButtonHitAt(Vector2 point) { return HitsAt(point) == std::vector<std::string>{"Button"}; }
    // An image the size of the button at the panel's centre, drawn after what the panel holds.
    void AddImage(const std::string& name) { MakeRect(name, panel_)->GetGameObject()->AddComponent<rt::Image>(); }

    rt::EventSystem* eventSystem_ = nullptr;
    RectTransform* panel_ = nullptr;
    RectTransform* button_ = nullptr;
    RectTransform* other_ = nullptr;
    rt::Image* image_ = nullptr;
};

TEST_F(GraphicRaycasterTest, AChangeAfterARaycastIsHitAtItsNewPlace) {
    using Step = std::function<void(GraphicRaycasterTest&)>;
    struct Case {
        const char* what;
        Step prepare;  // before the first raycast
        Step change;   // after it
        Vector2 now;   // a point that the button covers only after the change
    };
    const std::vector<Case> cases = {
        {"the button moves",
         {},
         [](auto& t) {
             t.button_->SetAnchoredPosition({200, 0});
         },
         {600, 300}},
        {"its parent moves",
         {},
         [](auto& t) {
             t.panel_->SetLocalPosition({-260, -140, 0});
         },
         {700, 400}},
        {"its parent is scaled",
         {},
         [](auto& t) {
             t.panel_->SetLocalScale({4, 4, 1});
         },
         {530, 300}},
        {"its parent is rotated",
         [](auto& t) {
             t.button_->SetAnchoredPosition({100, 0});
         },
         [](auto& t) { t.panel_->SetLocalRotation(rt::Quaternion::Euler(0, 0, 90)); },
         {400, 400}},
        {"its parent is resized (corner anchors)",
         [](auto& t) {
             t.button_->SetAnchorMin({1, 1});
             t.button_->SetAnchorMax({1, 1});
             t.button_->SetAnchoredPosition({-50, -50});
         },
         [](auto& t) {
             t.panel_->SetSizeDelta({600, 600});
         },
         {650, 550}},
        {"it is reparented", {}, [](auto& t) { t.button_->SetParent(t.other_, false); }, {1400, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        if (c.prepare) c.prepare(*this);
        const rt::Vector3 at = button_->GetPosition();
        ASSERT_TRUE(ButtonHitAt({at.x, at.y}));  // every matrix is cached now
        EXPECT_FALSE(ButtonHitAt(c.now));
        c.change(*this);
        EXPECT_TRUE(ButtonHitAt(c.now));
    }
}

TEST_F(GraphicRaycasterTest, AnUnchangedHierarchyHitsTheSameAgainAndAMoveBackIsSeen) {
    ASSERT_TRUE(ButtonHitAt({400, 300}));
    ASSERT_TRUE(ButtonHitAt({440, 340}));
    panel_->SetLocalPosition({-160, -240, 0});
    EXPECT_FALSE(ButtonHitAt({400, 300}));
    EXPECT_TRUE(ButtonHitAt({800, 300}));
    panel_->SetLocalPosition({-560, -240, 0});
    EXPECT_TRUE(ButtonHitAt({400, 300}));
    EXPECT_FALSE(ButtonHitAt({800, 300}));
}

TEST_F(GraphicRaycasterTest, ATargetTurnedOffAfterARaycastIsNoLongerHit) {
    struct Case {
        const char* what;
        std::function<void(GraphicRaycasterTest&, bool)> set;
    };
    const std::vector<Case> cases = {
        {"raycast target", [](auto& t, bool on) { t.image_->SetRaycastTarget(on); }},
        {"graphic enabled", [](auto& t, bool on) { t.image_->SetEnabled(on); }},
        {"object active", [](auto& t, bool on) { t.button_->GetGameObject()->SetActive(on); }},
        {"parent active", [](auto& t, bool on) { t.panel_->GetGameObject()->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        ASSERT_TRUE(ButtonHitAt({400, 300}));
        c.set(*this, false);
        EXPECT_TRUE(HitsAt({400, 300}).empty());
        c.set(*this, true);
        EXPECT_TRUE(ButtonHitAt({400, 300}));
    }
}

// The raycaster places each rectangle from its parent's as it walks down; the rectangle it hits is the one
// the rectangle's own corners give, through stretched anchors, pivots and offsets, and after the top resizes.
TEST_F(GraphicRaycasterTest, AStretchedRectangleIsHitWithinItsOwnCorners) {
    RectTransform* middle = MakeRect("Middle", panel_);
    middle->SetAnchorMin({0.1f, 0.2f});
    middle->SetAnchorMax({0.9f, 0.7f});
    middle->SetPivot({0.3f, 0.8f});
    middle->SetSizeDelta({-20, 10});
    middle->SetAnchoredPosition({5, -7});
    button_->SetParent(middle, false);
    button_->SetAnchorMin({0.5f, 0});
    button_->SetAnchorMax({1, 0.5f});
    button_->SetPivot({0, 1});
    button_->SetSizeDelta({10, 20});
    button_->SetAnchoredPosition({3, 4});
    for (Vector2 panelSize : {Vector2{300, 300}, Vector2{500, 240}}) {
        SCOPED_TRACE(panelSize.x);
        panel_->SetSizeDelta(panelSize);
        std::array<rt::Vector3, 4> corners;
        button_->GetWorldCorners(corners);  // lower-left, upper-left, upper-right, lower-right
        const Vector2 low{corners[0].x, corners[0].y}, high{corners[2].x, corners[2].y};
        ASSERT_GT(high.x - low.x, 4);
        ASSERT_GT(high.y - low.y, 4);
        EXPECT_TRUE(ButtonHitAt({low.x + 1, low.y + 1}));
        EXPECT_TRUE(ButtonHitAt({high.x - 1, high.y - 1}));
        EXPECT_FALSE(ButtonHitAt({low.x - 1, low.y + 1}));
        EXPECT_FALSE(ButtonHitAt({high.x + 1, high.y - 1}));
        EXPECT_FALSE(ButtonHitAt({low.x + 1, high.y + 1}));
        EXPECT_FALSE(ButtonHitAt({high.x - 1, low.y - 1}));
    }
}

// The raycaster lists the objects and graphics under its canvas once and walks that list while the scene's
// contents stand still: a graphic added, destroyed or reordered, or a nested canvas switched, after a
// raycast shows in the next one.
TEST_F(GraphicRaycasterTest, WhatIsAddedTakenOrReorderedAfterARaycastShows) {
    struct Case {
        const char* what;
        std::function<void(GraphicRaycasterTest&)> change;
        Vector2 at;
        std::vector<std::string> before, after;
    };
    const std::vector<Case> cases = {
        {"a graphic added",
         [](auto& t) { t.other_->GetGameObject()->template AddComponent<rt::Image>(); },
         {1400, 800},
         {},
         {"Other"}},
        {"a graphic destroyed", [](auto& t) { rt::DestroyImmediate(t.image_); }, {400, 300}, {"Button"}, {}},
        {"an object made under the panel",
         [](auto& t) { t.AddImage("Late"); },
         {400, 300},
         {"Button"},
         {"Late", "Button"}},
        {"the top graphic sent below",
         [](auto& t) {
             t.AddImage("Cover");
             t.HitsAt({400, 300});
             t.button_->SetAsLastSibling();
         },
         {400, 300},
         {"Button"},
         {"Button", "Cover"}},
        {"a nested canvas enabled over the button",
         [](auto& t) {
             auto* nested = t.button_->GetGameObject()->template AddComponent<rt::Canvas>();
             t.HitsAt({400, 300});
             nested->SetEnabled(false);
             EXPECT_EQ(t.HitsAt({400, 300}), std::vector<std::string>{"Button"});
             nested->SetEnabled(true);
         },
         {400, 300},
         {"Button"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        ASSERT_EQ(HitsAt(c.at), c.before);  // the walk is listed now
        c.change(*this);
        EXPECT_EQ(HitsAt(c.at), c.after);
    }
}

}  // namespace
