/*
 * Tests the widgets and layout helpers by building small trees of rectangles and comparing the
 * sizes, anchors and positions they compute with sums worked out by hand. Rules that are plain
 * static functions are called directly, while the rest run inside the application, which is
 * stepped so that layout and timers take effect. Several components are added to an inactive
 * object, configured and only then activated, so that they start with their settings in place.
 * Screen size and time scale are global, so tests that change them put them back before they end.
 */
#include <cmath>

#include "FrameworkFixture.h"
#include "RectTransform.h"
#include "Time.h"
#include "rendering/Screen.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"
#include "ui/framework/contexts/ContextEvent.h"
#include "ui/framework/contexts/ContextTimeScale.h"
#include "ui/framework/layout/AspectRatioThreshold.h"
#include "ui/framework/layout/HideIfLargerThan.h"
#include "ui/framework/layout/ScaledStretchedRectTransform.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/LoadingMenu.h"
#include "ui/framework/widgets/LanguageToggleElement.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"
#include "ui/framework/widgets/XButtonToggleBarManager.h"
#include "ui/framework/widgets/XContentSizeFitter.h"

namespace framework_test {
namespace {

class WidgetsTest : public FrameworkTest {
protected:
    // A null parent leaves the rectangle at the top of the scene. The size is a size delta, which
    // is the real size only while both anchors lie on the same point; the toggle bar's buttons
    // pass zero because the bar sets their anchors.
    rt::RectTransform* Rect(const std::string& name, rt::Transform* parent, rt::Vector2 size) {
        auto* r = rt::GameObject::Create(name)->AddComponent<rt::RectTransform>();
        if (parent) r->SetParent(parent, false);
        r->SetSizeDelta(size);
        return r;
    }
};

// With nothing selected, n buttons get 1 / n each. With one selected at 0.4, the others share the
// remaining 0.6: for four buttons that is 0.6 / 3 = 0.2, for two it is 0.6. One button has no
// others and an empty bar has no buttons, so those widths are 0 where a plain division would
// divide by zero.
TEST(ToggleBarWidths, ShareTheBarWithoutDividingByZero) {
    struct Case {
        int buttons;
        float empty, unselected;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0.5f, 0.6f}, Case{4, 0.25f, 0.2f}}) {
        ToggleBarWidths w = ToggleBarWidths::For(c.buttons, 0.4f);
        EXPECT_FLOAT_EQ(w.emptySelection, c.empty) << c.buttons;
        EXPECT_FLOAT_EQ(w.unSelected, c.unselected) << c.buttons;
    }
}

TEST_F(WidgetsTest, ToggleBarSelectionWidensTheButtonAndUnSelectAllGivesEqualWidths) {
    auto* bar = Rect("Bar", nullptr, {400, 80});
    std::vector<XButton*> buttons;
    for (int k = 0; k < 4; ++k) {
        auto* b = Rect("B" + std::to_string(k), bar, {0, 0});
        b->GetGameObject()->AddComponent<rt::Image>();
        buttons.push_back(b->GetGameObject()->AddComponent<XButton>());
        Rect("Label", b, {0, 0})->GetGameObject()->AddComponent<rt::Text>();
    }
    Rect("NoText", bar, {0, 0})->GetGameObject()->AddComponent<XButton>();  // not part of the bar
    auto* manager = bar->GetGameObject()->AddComponent<XButtonToggleBarManager>();
    manager->_selectedBtnWidth = 0.4f;
    Frames(1);
    // Five children are buttons, but the one without a text is left out, so it takes no share of
    // the width.
    ASSERT_EQ(manager->Buttons().size(), 4u);
    // The anchors are fractions of the bar's width, so each pair holds the left and right edge of
    // a button between 0 and 1.
    auto spans = [&] {
        std::vector<std::pair<float, float>> out;
        for (auto* b : buttons) {
            auto* r = rt::RectTransform::From(b->GetTransform());
            out.emplace_back(r->GetAnchorMin().x, r->GetAnchorMax().x);
        }
        return out;
    };
    auto expectSpans = [&](std::vector<std::pair<float, float>> expected) {
        auto got = spans();
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(got[k].first, expected[k].first, 1e-5) << k;
            EXPECT_NEAR(got[k].second, expected[k].second, 1e-5) << k;
        }
    };
    expectSpans({{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}});
    // The second button grows to 0.4 and the other three shrink to 0.2, which puts the edges at 0,
    // 0.2, 0.6, 0.8 and 1. The buttons stay in order and leave no gap.
    buttons[1]->Press();
    EXPECT_EQ(manager->CurrentSelectedButton(), buttons[1]);
    expectSpans({{0, 0.2f}, {0.2f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1}});
    manager->UnSelectAll();
    EXPECT_EQ(manager->CurrentSelectedButton(), nullptr);
    expectSpans({{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}});
}

TEST_F(WidgetsTest, HoldButtonClicksOnceWhenHeldAndNotAgainOnRelease) {
    auto* button = Rect("Hold", nullptr, {100, 100})->GetGameObject()->AddComponent<HoldButton>();
    button->_HoldTime = 1.5f;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    rt::PointerEventData press;
    button->OnPointerDown(press);
    // Five steps of 0.25 s make 1.25 s, short of the hold time of 1.5 s. The sixth reaches it
    // exactly, and the click comes in that frame while the pointer is still down.
    for (int k = 0; k < 5; ++k) app_->Step(0.25f);
    EXPECT_EQ(clicks, 0);
    app_->Step(0.25f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPointerDown());
    // These are the calls that follow when the finger lifts. The hold has already clicked, so they
    // must not click again.
    button->OnPointerUp(press);
    button->OnPointerClick(press);
    EXPECT_EQ(clicks, 1);
    // A short tap clicks as a plain button does; a secondary button never starts a hold.
    button->OnPointerDown(press);
    button->OnPointerUp(press);
    button->OnPointerClick(press);
    EXPECT_EQ(clicks, 2);
    rt::PointerEventData right;
    right.button = rt::InputButton::Right;
    button->OnPointerDown(right);
    EXPECT_FALSE(button->IsPointerDown());
}

TEST_F(WidgetsTest, ContentSizeFitterSumsOrOverlaysItsTexts) {
    // Texts of 10, 5 and 3 letters as wide as the shipped font makes them at size 20: over 200 together.
    ASSERT_NE(rt::TextLayout::GetGlyphMetrics(), nullptr);
    // The expected widths are built from the measured advance of one letter, so they follow the
    // font in place of fixed pixel numbers.
    const float a = rt::TextLayout::GetGlyphMetrics()->Advance('a', 20, false);
    struct Case {
        XContentSizeFitter::FitBehaviour fit;
        float maxWidth, forcedWidth, expectedWidth;
    };
    // All adds up the 18 letters and puts a padding of 10 before, between and after the texts: 4 *
    // 10 = 40. Largest takes the 10 letters of the longest text with padding at its two ends. A
    // maximum of 0 means no limit, while 200 cuts the sum down. A forced width of 250 wins even
    // over that maximum, and a forced width of 0 forces nothing.
    const Case cases[] = {{XContentSizeFitter::FitBehaviour::All, 0, 0, 18 * a + 40},
                          {XContentSizeFitter::FitBehaviour::Largest, 0, 0, 10 * a + 20},
                          {XContentSizeFitter::FitBehaviour::All, 200, 0, 200},
                          {XContentSizeFitter::FitBehaviour::All, 200, 250, 250}};
    for (const Case& c : cases) {
        auto* box = Rect("Box", nullptr, {10, 10});
        for (const char* t : {"aaaaaaaaaa", "aaaaa", "aaa"}) {
            auto* text = Rect("Text", box, {0, 0})->GetGameObject()->AddComponent<rt::Text>();
            text->SetFontSize(20);
            text->SetText(t);
        }
        // At 500 wide, this child would dominate each of the sums if its width were counted.
        Rect("Hidden", box, {500, 500})->GetGameObject()->SetActive(false);
        auto* fitter = box->GetGameObject()->AddComponent<XContentSizeFitter>();
        fitter->m_direction = static_cast<int32_t>(XContentSizeFitter::Direction::Horizontal);
        fitter->m_padding = {10, 0};
        fitter->m_fitBehaviourHorizontal = c.fit;
        fitter->m_maxSize = {c.maxWidth, 0};
        fitter->ForcedSize({c.forcedWidth, 0});
        // The fitter works from a cached list of objects, so the list is rebuilt once the children
        // and settings are final.
        fitter->ForceRefreshCachedObjects();
        int changes = 0;
        auto token = fitter->onSizeChanged.Subscribe([&] { ++changes; });
        fitter->ForceResize();
        Frames(1);
        // The inactive child counts in the padding of All (k = 4 + 1) but adds no width.
        const float expected = c.fit == XContentSizeFitter::FitBehaviour::All && c.maxWidth == 0
                                   ? c.expectedWidth + 10
                                   : c.expectedWidth;
        EXPECT_FLOAT_EQ(box->GetRect().width, expected);
        // One change of size raises one event, although a forced resize and a whole frame have
        // both run.
        EXPECT_EQ(changes, 1);
        // Destroyed at once, not at the end of a frame, so the box is gone before the next case
        // builds its own.
        rt::DestroyImmediate(box->GetGameObject());
    }
}

// The result falls from 1 at the threshold to 0 at the target: for an aspect of 2.0 it is (2.2 -
// 2.0) / (2.2 - 1.8) = 0.5. Beyond the target, as with 2.4, it stays at 0. In the last case
// threshold and target are equal, where the division would have a zero divisor; the answer has to
// be 0 and a real number.
TEST(AspectRatioThreshold, ProgressBetweenTheThresholdAndTheTarget) {
    struct Case {
        float aspect, threshold, target, t;
    };
    for (const Case c : {Case{2.0f, 1.8f, 2.2f, 0.5f}, Case{2.4f, 1.8f, 2.2f, 0}, Case{1.8f, 1.8f, 2.2f, 1},
                         Case{2.0f, 1.8f, 1.8f, 0}}) {
        const float t = AspectRatioThreshold::Progress(c.aspect, c.threshold, c.target);
        EXPECT_FALSE(std::isnan(t));
        EXPECT_NEAR(t, c.t, 1e-5) << c.aspect << " " << c.threshold << " " << c.target;
    }
}

TEST_F(WidgetsTest, ScaleAndActivationFollowTheScreenShape) {
    struct Case {
        int w, h;
        float expectedScale;
    };
    // The scale runs from 1 at the threshold of 1.8 to 0.8 at the target of 2.2. A screen of 2000
    // by 1000 is halfway, so 0.9; 2400 by 1000 is past the target and stays at 0.8.
    for (const Case c : {Case{2000, 1000, 0.9f}, Case{2400, 1000, 0.8f}, Case{1800, 1000, 1.0f}}) {
        rt::Screen::SetResolution(c.w, c.h);
        auto* go = rt::GameObject::Create("Scaled");
        // The component reads the screen when it is activated, so the object stays inactive until
        // the three fields are set.
        go->SetActive(false);
        auto* scale = go->AddComponent<ScaleForAspectRatioThreshold>();
        scale->_targetScale = 0.8f;
        scale->_aspectRatioThreshold = 1.8f;
        scale->_targetAspectRatio = 2.2f;
        go->SetActive(true);
        EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, c.expectedScale, 1e-4) << c.w;
    }
    rt::Screen::SetResolution(1800, 1000);
    auto* target = rt::GameObject::Create("Shown");
    auto* go = rt::GameObject::Create("Switch");
    go->SetActive(false);
    auto* activate = go->AddComponent<ActivateObjectForAspectRatioThreshold>();
    activate->_objectToActivate = target;
    activate->_aspectRatioThreshold = 1.8f;
    // The screen is exactly at the threshold, 1800 / 1000 = 1.8, so this also fixes the edge:
    // equal counts as under. The target starts active and has to stay so.
    activate->_thresholdType = AspectRatioThreshold::ThresholdType::Under;
    go->SetActive(true);
    EXPECT_TRUE(target->IsActiveSelf());
    // The resolution is global and would otherwise carry over into the tests that follow.
    rt::Screen::SetResolution(1920, 1080);
}

TEST_F(WidgetsTest, SafeAreaAnchorsAndImagesHiddenPastASize) {
    rt::Screen::SetResolution(1000, 2000);
    rt::Screen::SetSafeArea(rt::Rect(0, 100, 1000, 1800));
    auto* safe = Rect("Safe", nullptr, {0, 0});
    safe->GetGameObject()->SetActive(false);
    safe->GetGameObject()->AddComponent<ResizeToScreenSafeArea>();
    safe->GetGameObject()->SetActive(true);
    // The safe area starts 100 up on a screen 2000 high, 100 / 2000 = 0.05, and ends at (100 +
    // 1800) / 2000 = 0.95. It covers the full width, so the x anchors are 0 and 1.
    EXPECT_EQ(safe->GetAnchorMin(), rt::Vector2(0, 0.05f));
    EXPECT_EQ(safe->GetAnchorMax(), rt::Vector2(1, 0.95f));
    rt::Screen::Reset();

    auto* box = Rect("Box", nullptr, {10, 10});
    auto* fitter = box->GetGameObject()->AddComponent<XContentSizeFitter>();
    fitter->m_direction = static_cast<int32_t>(XContentSizeFitter::Direction::Horizontal);
    auto* wide = Rect("Wide", box, {300, 10});
    auto* icon = Rect("Icon", wide, {10, 10})->GetGameObject()->AddComponent<rt::Image>();
    auto* hide = wide->GetGameObject()->AddComponent<HideIfLargerThan>();
    // Reaching the limit is enough to hide: 300 is hidden and 299 is shown. The 0 leaves the
    // height without a limit, since the box is 10 high and its icon still comes back.
    hide->m_size = {300, 0};
    fitter->ForceRefreshCachedObjects();
    fitter->ForceResize();
    Frames(2);
    EXPECT_FLOAT_EQ(fitter->PreferredSize().x, 300);
    // The image component below the wide object is switched off, not the object, so the layout
    // still measures it and can notice when it fits again.
    EXPECT_FALSE(icon->IsEnabled());
    wide->SetSizeDelta({299, 10});
    // The check follows the fitter's resize, so a new size alone is not relied on; the resize is
    // forced and a frame is run before the icon is read.
    fitter->ForceResize();
    Frames(1);
    EXPECT_TRUE(icon->IsEnabled());
}

TEST_F(WidgetsTest, SetHeightToSumChildrenCases) {
    auto* grid = Rect("Grid", nullptr, {300, 0});
    auto* layout = grid->GetGameObject()->AddComponent<rt::GridLayoutGroup>();
    layout->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetCellSize({100, 100});
    layout->SetSpacing({0, 10});
    rt::RectOffset padding;
    padding.top = 5;
    padding.bottom = 5;
    layout->SetPadding(padding);
    for (int k = 0; k < 7; ++k) Rect("Cell", grid, {100, 100});
    auto* gridHeight = grid->GetGameObject()->AddComponent<SetHeightToSumChildren>();
    gridHeight->_rectTransform = grid;
    // Seven cells in three columns fill three rows: 3 * 100 for the cells, 2 * 10 for the gaps
    // between the rows and 5 + 5 of padding make 330.
    EXPECT_FLOAT_EQ(gridHeight->SetHeight(), 330);

    auto* list = Rect("List", nullptr, {300, 0});
    list->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>()->SetSpacing(10);
    Rect("A", list, {300, 50});
    Rect("B", list, {300, 50});
    auto* listHeight = list->GetGameObject()->AddComponent<SetHeightToSumChildren>();
    listHeight->_rectTransform = list;
    // For a list, the spacing is added once for each child and not only between them: 2 * (50 +
    // 10) = 120.
    EXPECT_FLOAT_EQ(listHeight->SetHeight(), 120);

    auto* empty = Rect("Empty", nullptr, {300, 77});
    auto* emptyHeight = empty->GetGameObject()->AddComponent<SetHeightToSumChildren>();
    emptyHeight->_rectTransform = empty;
    // Without children the sum is 0 and replaces the old height of 77. A minimum then lifts the
    // result to 40, and the last check shows that the value is also written to the rectangle, not
    // just returned.
    EXPECT_FLOAT_EQ(emptyHeight->SetHeight(), 0);
    emptyHeight->_minHeight = 40;
    EXPECT_FLOAT_EQ(emptyHeight->SetHeight(), 40);
    EXPECT_FLOAT_EQ(empty->GetSizeDelta().y, 40);
}

TEST_F(WidgetsTest, ScaledStretchedRectTransformKeepsItsMargins) {
    auto* parent = Rect("Parent", nullptr, {200, 100});
    auto* child = Rect("Child", parent, {0, 0});
    child->SetLocalScale({0.5f, 0.5f, 1});
    child->GetGameObject()->SetActive(false);
    auto* stretch = child->GetGameObject()->AddComponent<ScaledStretchedRectTransform>();
    stretch->_left = stretch->_right = stretch->_top = stretch->_bottom = 10;
    child->GetGameObject()->SetActive(true);
    EXPECT_EQ(child->GetAnchoredPosition(), rt::Vector2(10, -10));
    // The margins leave 200 - 20 = 180 by 100 - 20 = 80 inside the parent. The child is drawn at
    // half size, so its rectangle has to be twice that, 360 by 160, to fill the space.
    EXPECT_FLOAT_EQ(child->GetRect().width, 360);
    EXPECT_FLOAT_EQ(child->GetRect().height, 160);
    parent->SetSizeDelta({300, 100});
    Frames(1);
    // After the parent grows, the next frame works the width out again: (300 - 20) / 0.5 = 560.
    EXPECT_FLOAT_EQ(child->GetRect().width, 560);
}

TEST_F(WidgetsTest, SmoothSnappingScrollsToTheChildAndReenablesTheScrollView) {
    auto* view = Rect("View", nullptr, {300, 100});
    auto* scroll = view->GetGameObject()->AddComponent<rt::ScrollRect>();
    auto* content = Rect("Content", view, {300, 400});
    // With anchors and pivot at the top left, the anchored position is (0, 0) at the start of the
    // list, and y grows as the content scrolls up.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    auto* group = content->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>();
    group->SetSpacing(10);
    Rect("A", content, {300, 100});
    Rect("B", content, {300, 50});
    auto* c = Rect("C", content, {300, 80});
    view->GetGameObject()->SetActive(false);
    auto* snap = view->GetGameObject()->AddComponent<UI::Utils::ScrollRectSmoothSnapping>();
    snap->_viewport = view;
    snap->_content = content;
    snap->_layoutGroup = group;
    view->GetGameObject()->SetActive(true);
    // The scroll view is switched off during a snap and normally comes back on when it ends. This
    // request suppresses that for the next snap, so it has to be made before the snap starts.
    snap->DisableScrollingAfterEndOfNextSnapping();
    snap->SmoothlySnapTo(c, 0);
    EXPECT_TRUE(snap->IsSnapping());
    EXPECT_FLOAT_EQ(snap->ValueToSnapTo(), 160);
    EXPECT_FALSE(scroll->IsEnabled());
    // The step count is limited, so a snap that never ends fails the next check and does not hang
    // the test.
    for (int k = 0; k < 10 && snap->IsSnapping(); ++k) app_->Step(0.02f);
    EXPECT_FALSE(snap->IsSnapping());
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 160);
    EXPECT_FALSE(scroll->IsEnabled());  // kept off once, as asked
    rt::LogCapture log;
    // There are only three children, so index 7 has no target. The call writes a log line and does
    // not throw.
    snap->SmoothlySnapTo(7, 0);
    EXPECT_TRUE(
        log.Has("Can't snap to element at index : 7 because it doesn't exist as a child of the Scroll View "
                "Content Container"));
}

TEST_F(WidgetsTest, SmoothSnappingAlongARowMovesTheContentLeftUntilTheChildIsAtTheViewportsStart) {
    auto* view = Rect("View", nullptr, {200, 300});
    view->GetGameObject()->AddComponent<rt::ScrollRect>();
    auto* content = Rect("Content", view, {400, 300});
    // The same top-left anchoring as for a column, but here scrolling moves the content to the
    // left, so the positions are zero or negative.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    auto* group = content->GetGameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    Rect("A", content, {100, 300});
    Rect("B", content, {50, 300});
    auto* c = Rect("C", content, {80, 300});
    auto* d = Rect("D", content, {80, 300});
    view->GetGameObject()->SetActive(false);
    auto* snap = view->GetGameObject()->AddComponent<UI::Utils::ScrollRectSmoothSnapping>();
    snap->_viewport = view;
    snap->_content = content;
    snap->_layoutGroup = group;
    view->GetGameObject()->SetActive(true);
    // Snapped to C, to D past the end of the scrollable range (clamped to it), then back to the start.
    struct Case {
        rt::RectTransform* child;
        float position;
    };
    // The content is 400 wide and the viewport 200, which leaves 200 of travel. D lies further
    // along than that, so its snap stops at -200. The cases share one content, and each starts
    // where the one before ended; the null child stands for the first index.
    for (const Case k : {Case{c, -160}, Case{d, -200}, Case{nullptr, 0}}) {
        if (k.child)
            snap->SmoothlySnapTo(k.child, 0);
        else
            snap->SmoothlySnapTo(0, 0);
        for (int step = 0; step < 20 && snap->IsSnapping(); ++step) app_->Step(0.02f);
        EXPECT_FALSE(snap->IsSnapping());
        EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, k.position);
        // A snap along the row must leave the other axis alone.
        EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 0);
    }
}

TEST_F(WidgetsTest, ScrollViewSnappingCentresTheClosestElementAndClampsSnapTo) {
    auto* centre = Rect("Centre", nullptr, {10, 10});
    centre->SetPosition({500, 0, 0});
    auto* content = Rect("Content", nullptr, {1000, 100});
    content->SetPosition({0, 0, 0});
    // The elements stand at 0, 200, 400 and 600, and the content is at the origin, so these are
    // world positions as well.
    for (int k = 0; k < 4; ++k)
        Rect("E" + std::to_string(k), content, {100, 100})->SetLocalPosition({k * 200.0f, 0, 0});
    content->GetGameObject()->SetActive(false);
    auto* snapping = rt::GameObject::Create("Snap")->AddComponent<ScrollViewSnapping>();
    snapping->m_centerRef = centre;
    snapping->m_contentPanel = content;
    content->GetGameObject()->SetActive(true);
    snapping->Init(false);
    // The frame run while dragging picks the nearest element; the content is not dragged here, so
    // the positions above still hold.
    snapping->startDragging();
    Frames(1);
    EXPECT_EQ(snapping->CurrentIndex(),
              2);  // at 400, the nearest to 500 (the one at 600 is as near but later)
    snapping->stopDragging();
    // Ten seconds of frames are plenty for the content to glide 100 to the right, which takes the
    // chosen element from 400 to 500.
    for (int k = 0; k < 600; ++k) app_->Step(1.0f / 60);
    EXPECT_NEAR(snapping->ClosestElement()->GetPosition().x, 500, 1e-3);
    // An index outside 0 to 3 is brought to the nearest end, so 10 becomes 3 and -3 becomes 0.
    snapping->SnapTo(10);
    EXPECT_EQ(snapping->CurrentIndex(), 3);
    snapping->SnapTo(-3);
    EXPECT_EQ(snapping->CurrentIndex(), 0);
}

// The glide eases towards the centre and never changes sign at the usual speed, so it ends on arrival; a
// speed that overshoots ends on the overshoot. Either way the snap-complete event is raised once per glide,
// with the element exactly centred, and again for the next element asked for.
TEST_F(WidgetsTest, ScrollViewSnappingRaisesSnapCompleteOncePerGlide) {
    // Multiplied by the frame time of 1/60 s, 10 gives about 0.17 of the distance, a slow
    // approach, while 90 gives 1.5 and carries the content past the centre. The two speeds thus
    // reach the two ways in which a glide can end.
    for (float lerpSpeed : {10.0f, 90.0f}) {
        SCOPED_TRACE(lerpSpeed);
        auto* centre = Rect("Centre", nullptr, {10, 10});
        centre->SetPosition({500, 0, 0});
        auto* content = Rect("Content", nullptr, {1000, 100});
        content->SetPosition({0, 0, 0});
        for (int k = 0; k < 4; ++k)
            Rect("E" + std::to_string(k), content, {100, 100})->SetLocalPosition({k * 200.0f, 0, 0});
        auto* snapping = rt::GameObject::Create("Snap")->AddComponent<ScrollViewSnapping>();
        snapping->m_centerRef = centre;
        snapping->m_contentPanel = content;
        snapping->m_lerpSpeed = lerpSpeed;
        snapping->Init(false);
        int completed = 0;
        snapping->OnSnapComplete.AddListener([&] { ++completed; });
        snapping->SnapTo(1);  // at 200, 300 from the centre
        // Five seconds of frames go on well after the arrival, so an event raised again in each
        // later frame would push the count above 1.
        for (int k = 0; k < 300; ++k) app_->Step(1.0f / 60);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(snapping->GlideEnded());
        EXPECT_FLOAT_EQ(snapping->ClosestElement()->GetPosition().x, 500);
        snapping->SnapTo(3);
        // A new request reopens the glide at once, before a frame has run, which is what allows
        // the event to be raised again.
        EXPECT_FALSE(snapping->GlideEnded());
        for (int k = 0; k < 300; ++k) app_->Step(1.0f / 60);
        EXPECT_EQ(completed, 2);
        EXPECT_FLOAT_EQ(snapping->ClosestElement()->GetPosition().x, 500);
        rt::Destroy(snapping->GetGameObject());
        rt::Destroy(content->GetGameObject());
        rt::Destroy(centre->GetGameObject());
        // Destroy takes effect only when a frame runs. This step removes the old objects before
        // the next speed builds its own, and before the counter that the listener refers to goes
        // out of scope.
        app_->Step(1.0f / 60);
    }
}

TEST(LanguageToggleElement, LanguageNames) {
    EXPECT_EQ(LanguageToggleElement::LanguageName(rt::SystemLanguage::English), "English");
    EXPECT_EQ(LanguageToggleElement::LanguageName(rt::SystemLanguage::Afrikaans), "Afrikaans");
    // 99 is no named language, so the cast tests the fallback: a fixed word and no failure.
    EXPECT_EQ(LanguageToggleElement::LanguageName(static_cast<rt::SystemLanguage>(99)), "Unknown");
}

TEST(SmallRules, VisibilityAndStateSpeed) {
    // The calls fit this reading: the element's top is the first plus the third argument, the
    // second is its height, and the viewport runs from 0 down to minus the fourth. In the first
    // line the top is at 50 and the bottom at 0, just touching; in the last the top is at -201,
    // one unit below the edge at -200. Touching counts as visible.
    EXPECT_TRUE(AutoUIElementToggler::Visible(-100, 50, 150, 200));   // bottom edge touching the top
    EXPECT_TRUE(AutoUIElementToggler::Visible(-350, 50, 150, 200));   // top edge touching the bottom
    EXPECT_FALSE(AutoUIElementToggler::Visible(-90, 50, 200, 200));   // above the viewport
    EXPECT_FALSE(AutoUIElementToggler::Visible(-401, 50, 200, 200));  // below it
    // The non-zero results match 1.1 * 2 / 1 = 2.2 and 1.1 * 1 / 2 = 0.55. A second argument of 0
    // gives a speed of 0, not a division by zero. The last two lines pass the same numbers, so the
    // flags alone decide between 0.55 and 0.
    EXPECT_FLOAT_EQ(OnPlayAnimationSpeedSet::SpeedFor(2, 1, true, false), 2.2f);
    EXPECT_FLOAT_EQ(OnPlayAnimationSpeedSet::SpeedFor(2, 0, true, true), 0);
    EXPECT_FLOAT_EQ(OnPlayAnimationSpeedSet::SpeedFor(1, 2, false, true), 0.55f);
    EXPECT_FLOAT_EQ(OnPlayAnimationSpeedSet::SpeedFor(1, 2, true, false), 0);
}

TEST_F(WidgetsTest, AutoDisableAndTheStretchingGrid) {
    auto* go = rt::GameObject::Create("Short");
    go->AddComponent<AutoDisable>();
    // 115 frames are about 1.92 s and 125 about 2.08 s, so the object must switch itself off close
    // to 2 s after its start.
    Frames(115);
    EXPECT_TRUE(go->IsActiveSelf());
    Frames(10);
    EXPECT_FALSE(go->IsActiveSelf());

    auto* grid = Rect("Grid", nullptr, {330, 400});
    auto* layout = grid->GetGameObject()->AddComponent<AutoExpandGridLayoutGroup>();
    layout->SetCellSize({80, 50});
    layout->SetSpacing({15, 10});
    layout->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    std::vector<rt::RectTransform*> cells;
    for (int k = 0; k < 3; ++k) cells.push_back(Rect("Cell", grid, {10, 10}));
    Frames(1);
    for (int k = 0; k < 3; ++k) {
        // The two gaps take 2 * 15 of the 330, and the remaining 300 shared by three columns makes
        // cells 100 wide, whatever the cell size of 80 says. Neighbours are therefore 100 + 15 =
        // 115 apart.
        EXPECT_FLOAT_EQ(cells[k]->GetRect().width, 100);
        EXPECT_NEAR(cells[k]->GetLocalPosition().x - cells[0]->GetLocalPosition().x, 115.0f * k, 1e-3);
    }
}

TEST_F(WidgetsTest, LoadingMenuOpensWithForegroundLoadingAndSurvivesEmptyThemedSets) {
    auto* root = Rect("Loading", nullptr, {100, 100});
    auto* tip = Rect("Tip", root, {100, 20})->GetGameObject()->AddComponent<rt::Text>();
    root->GetGameObject()->SetActive(false);
    auto* menu = root->GetGameObject()->AddComponent<LoadingMenu>();
    menu->m_loadingTip = tip;
    // A themed set with neither backgrounds nor tips: the refresh must not pick from an empty
    // list, and it leaves the tip text empty.
    menu->m_backgroundsAndTips = {LoadingMenu::BackgroundsAndTips{{}, {}}};
    root->GetGameObject()->SetActive(true);
    menu->RefreshBackgroundAndLoadingTip(true);
    EXPECT_EQ(tip->GetText(), "");
    menu->m_backgroundsAndTips = {
        LoadingMenu::BackgroundsAndTips{{}, {LocalizationKey(std::string("tip_only"))}}};
    menu->m_cycleRate = 1;

    // A task that stays running until the test calls Finish, so the test alone decides how long
    // the loading lasts.
    struct Held : CobbalEngine::Tasks::AsyncTask {
        float progress() const override { return 0; }
        std::any result() const override { return {}; }
        void Init() override { SetStatus(Status::Running); }
        void OnExecute() override {}
        void Dispose() override {}
        void Finish() { SetStatus(Status::Success); }
    };
    auto task = std::make_shared<Held>();
    CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager.StartTask(task, false);
    // The test never calls Open on the menu; in this frame it notices the running task and opens
    // by itself. The set now has a tip but no background, and the tip still has to appear.
    Frames(1);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_EQ(tip->GetText(), "tip_only");
    // While the menu is open, the next change of tip has a time set. Once it has closed, the value
    // is -1, which means that no refresh is planned.
    EXPECT_GT(menu->NextRefreshTime(), 0);
    task->Finish();
    Frames(2);
    EXPECT_EQ(menu->State(), MENU_STATE::Closed);
    EXPECT_EQ(menu->NextRefreshTime(), -1);
}

TEST_F(WidgetsTest, ContextComponentsFireOnlyConfiguredEventsAndRestoreTheTimeScale) {
    auto* go = rt::GameObject::Create("Object");
    auto* events = go->AddComponent<ContextEvent>();
    int fired = 0;
    events->m_onContextEnterEvent.AddListener([&] { ++fired; });
    events->OnContextEnter();
    // A listener alone is not enough: the component has not been configured to raise this event,
    // so entering the context leaves the count at 0.
    EXPECT_EQ(fired, 0);
    auto* scale = go->AddComponent<ContextTimeScale>();
    scale->m_timeScale = 0;
    scale->m_restoreForChild = true;
    // Starting from 0.5 and not from 1 shows that the component restores the scale it found and
    // not a fixed normal value.
    rt::Time::SetTimeScale(0.5f);
    scale->OnContextEnter();
    EXPECT_EQ(rt::Time::GetTimeScale(), 0);
    // With m_restoreForChild set, the child context runs at the saved 0.5. Coming back applies 0
    // again, so the saved value must survive the visit to the child for the final leave to restore
    // it.
    scale->OnChildContextEnter();
    EXPECT_EQ(rt::Time::GetTimeScale(), 0.5f);
    scale->OnBackFromChildContext();
    EXPECT_EQ(rt::Time::GetTimeScale(), 0);
    scale->OnContextLeave();
    EXPECT_EQ(rt::Time::GetTimeScale(), 0.5f);
    rt::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace framework_test
