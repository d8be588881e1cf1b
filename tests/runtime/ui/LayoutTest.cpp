#include <gtest/gtest.h>

#include "Reflection.h"
#include "UiFixture.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RawImage.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

using rt::Rect;
using rt::RectTransform;
using rt::Vector2;

class LayoutTest : public rt_test::UiTest {
protected:
    rt::LayoutElement* Preferred(RectTransform* rect, float w, float h) {
        auto* e = rect->GetGameObject()->AddComponent<rt::LayoutElement>();
        if (w >= 0) e->SetPreferredWidth(w);
        if (h >= 0) e->SetPreferredHeight(h);
        return e;
    }
};

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesInTheirParent) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* stretched = MakeRect("Stretched", parent, {-20, -40});
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    EXPECT_RECT(InParent(stretched), 10, 20, 380, 160);

    RectTransform* corner = MakeRect("Corner", parent, {50, 30});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-5, -5});
    EXPECT_RECT(InParent(corner), 345, 165, 50, 30);

    // Offsets move the edges; the size follows the parent when anchors stretch.
    stretched->SetOffsetMin({0, 0});
    stretched->SetOffsetMax({0, 0});
    EXPECT_RECT(InParent(stretched), 0, 0, 400, 200);
    parent->SetSizeDelta({600, 300});
    EXPECT_RECT(InParent(stretched), 0, 0, 600, 300);
    EXPECT_RECT(InParent(corner), 545, 265, 50, 30);

    // The overlay canvas maps its elements to screen pixels.
    std::array<rt::Vector3, 4> corners;
    corner->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 960 - 300 + 545, 1e-3);
    EXPECT_NEAR(corners[0].y, 540 - 150 + 265, 1e-3);
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPreferredAndFlexibleSizes) {
    RectTransform* row = MakeRect("Row", nullptr, {300, 100});
    auto* group = row->GetGameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    group->SetPadding({5, 5, 10, 10});
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", row);
    RectTransform* b = MakeRect("B", row);
    RectTransform* c = MakeRect("C", row);
    Preferred(a, 50, 20);
    Preferred(b, 100, 40);
    Preferred(c, 50, 200);

    rt::Canvas::ForceUpdateCanvases();
    // Preferred widths fit; without flexible children they start at the padding (upper-left alignment).
    EXPECT_RECT(InParent(a), 5, 100 - 10 - 20, 50, 20);
    EXPECT_RECT(InParent(b), 65, 100 - 10 - 40, 100, 40);
    // Taller than the inner height: shrunk to the inner height (its minimum is 0).
    EXPECT_RECT(InParent(c), 175, 10, 50, 80);
    EXPECT_FLOAT_EQ(group->GetPreferredWidth(), 5 + 5 + 200 + 20);
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 220);

    // A flexible child takes the whole surplus; centred alignment moves the others across.
    rt::LayoutElement* flexible = b->GetGameObject()->GetComponent<rt::LayoutElement>();
    flexible->SetFlexibleWidth(1);
    group->SetChildAlignment(rt::TextAnchor::MiddleCenter);
    Step();
    EXPECT_RECT(InParent(a), 5, 100 - 10 - 20 - 30, 50, 20);
    EXPECT_RECT(InParent(b), 65, 30, 170, 40);
    EXPECT_RECT(InParent(c), 245, 10, 50, 80);

    // Squeezed below the preferred total, children blend from their minimum (0 here) towards preferred.
    row->SetSizeDelta({10 + 20 + 100, 100});
    Step();
    EXPECT_RECT(InParent(a), 5, 40, 25, 20);
    EXPECT_RECT(InParent(b), 40, 30, 50, 40);
    EXPECT_RECT(InParent(c), 100, 10, 25, 80);
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsInactiveAndIgnoredChildren) {
    RectTransform* column = MakeRect("Column", nullptr, {200, 300});
    auto* group = column->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", column);
    RectTransform* hidden = MakeRect("Hidden", column);
    RectTransform* ignored = MakeRect("Ignored", column, {30, 30});
    RectTransform* b = MakeRect("B", column);
    Preferred(a, -1, 50);
    Preferred(hidden, -1, 50);
    Preferred(ignored, -1, 50)->SetIgnoreLayout(true);
    Preferred(b, -1, 60);
    hidden->GetGameObject()->SetActive(false);
    Step();

    // Width forced to expand over the whole column; heights preferred, stacked from the top.
    EXPECT_RECT(InParent(a), 0, 250, 200, 50);
    EXPECT_RECT(InParent(b), 0, 300 - 50 - 4 - 60, 200, 60);
    EXPECT_RECT(InParent(ignored), 85, 135, 30, 30);

    // Activating a child lays the column out again in the next canvas update.
    hidden->GetGameObject()->SetActive(true);
    Step();
    EXPECT_RECT(InParent(hidden), 0, 300 - 50 - 4 - 50, 200, 50);
    EXPECT_RECT(InParent(b), 0, 300 - 50 - 4 - 50 - 4 - 60, 200, 60);

    group->SetReverseArrangement(true);
    Step();
    EXPECT_RECT(InParent(b), 0, 240, 200, 60);
    EXPECT_RECT(InParent(a), 0, 300 - 60 - 4 - 50 - 4 - 50, 200, 50);
}

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCornerAndAxis) {
    RectTransform* gridRect = MakeRect("Grid", nullptr, {330, 400});
    auto* grid = gridRect->GetGameObject()->AddComponent<rt::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({15, 10});
    grid->SetPadding({0, 0, 5, 5});
    grid->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    RectTransform* cells[7];
    for (int i = 0; i < 7; ++i) cells[i] = MakeRect("Cell" + std::to_string(i), gridRect, {10, 10});
    rt::Canvas::ForceUpdateCanvases();

    EXPECT_RECT(InParent(cells[0]), 0, 400 - 5 - 50, 100, 50);
    EXPECT_RECT(InParent(cells[2]), 230, 345, 100, 50);
    EXPECT_RECT(InParent(cells[3]), 0, 400 - 5 - 50 - 60, 100, 50);
    EXPECT_RECT(InParent(cells[6]), 0, 400 - 5 - 50 - 120, 100, 50);
    // Three rows: 3 x 50 + 2 x 10 + padding 10.
    EXPECT_FLOAT_EQ(grid->GetPreferredHeight(), 180);
    EXPECT_FLOAT_EQ(grid->GetPreferredWidth(), 330);

    // Lower-right start, filled column by column: two columns of three rows, placed bottom-right first,
    // the block aligned to the upper left.
    grid->SetConstraint(rt::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetStartCorner(rt::GridLayoutGroup::Corner::LowerRight);
    grid->SetStartAxis(rt::GridLayoutGroup::Axis::Vertical);
    Step();
    // 7 children over 3 rows: 3 columns; cell 0 in the last column, last row.
    EXPECT_RECT(InParent(cells[0]), 230, 400 - 5 - 50 - 120, 100, 50);
    EXPECT_RECT(InParent(cells[1]), 230, 400 - 5 - 50 - 60, 100, 50);
    EXPECT_RECT(InParent(cells[3]), 115, 400 - 5 - 50 - 120, 100, 50);
    EXPECT_RECT(InParent(cells[6]), 0, 400 - 5 - 50 - 120, 100, 50);

    // Flexible: as many columns as fit the width (330: three of 100 + 15).
    grid->SetConstraint(rt::GridLayoutGroup::Constraint::Flexible);
    grid->SetStartCorner(rt::GridLayoutGroup::Corner::UpperLeft);
    grid->SetStartAxis(rt::GridLayoutGroup::Axis::Horizontal);
    gridRect->SetSizeDelta({329, 400});
    Step();
    EXPECT_RECT(InParent(cells[2]), 0, 400 - 5 - 50 - 60, 100, 50);
    EXPECT_RECT(InParent(cells[1]), 115, 345, 100, 50);
}

// A grid of its own: the grid's passes, then cells stretched to share the whole width between the columns.
class StretchedGrid : public rt::GridLayoutGroup {
    RT_OBJECT(StretchedGrid, rt::GridLayoutGroup, "Tests.StretchedGrid")
public:
    void SetLayoutVertical() override {
        GridLayoutGroup::SetLayoutVertical();
        Cells cells = ComputeCells();
        Vector2 cell = GetCellSize(), spacing = GetSpacing();
        float width = (GetRectTransform()->GetRect().width - spacing.x * (cells.columns - 1)) / cells.columns;
        float start = GetStartOffset(0, cells.usedColumns * cell.x + (cells.usedColumns - 1) * spacing.x);
        const auto& children = GetRectChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            int column = static_cast<int>(i) % cells.cellsPerMainAxis;
            SetChildAlongAxis(children[i], 0, start + (width + spacing.x) * column, width, 1);
        }
    }
};
RT_OBJECT_JSON(StretchedGrid)

TEST_F(LayoutTest, ASubclassOfTheGridReusesItsPassesAndPlacesCellsItself) {
    RectTransform* gridRect = MakeRect("Grid", nullptr, {330, 400});
    auto* grid = gridRect->GetGameObject()->AddComponent<StretchedGrid>();
    grid->SetCellSize({80, 50});
    grid->SetSpacing({15, 10});
    grid->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    RectTransform* cells[4];
    for (int i = 0; i < 4; ++i) cells[i] = MakeRect("Cell" + std::to_string(i), gridRect, {10, 10});
    Step();
    EXPECT_RECT(InParent(cells[0]), 0, 350, 100, 50);
    EXPECT_RECT(InParent(cells[1]), 115, 350, 100, 50);
    EXPECT_RECT(InParent(cells[2]), 230, 350, 100, 50);
    EXPECT_RECT(InParent(cells[3]), 0, 290, 100, 50);
    // The sizes it reports are the grid's, from the configured cell size.
    EXPECT_FLOAT_EQ(grid->GetPreferredWidth(), 3 * 80 + 2 * 15);
    EXPECT_FLOAT_EQ(grid->GetPreferredHeight(), 2 * 50 + 10);

    // Its own passes run on every change, like the grid's.
    gridRect->SetSizeDelta({630, 400});
    Step();
    EXPECT_RECT(InParent(cells[2]), 430, 350, 200, 50);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTheGroupsPreferredSize) {
    RectTransform* list = MakeRect("List", nullptr, {10, 10});
    list->SetPivot({0.5f, 1});
    auto* group = list->GetGameObject()->AddComponent<rt::VerticalLayoutGroup>();
    group->SetPadding({2, 2, 3, 3});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    auto* fitter = list->GetGameObject()->AddComponent<rt::ContentSizeFitter>();
    fitter->SetVerticalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(rt::ContentSizeFitter::FitMode::MinSize);
    for (int i = 0; i < 3; ++i) {
        auto* item = MakeRect("Item" + std::to_string(i), list);
        auto* e = Preferred(item, 80, 40);
        e->SetMinWidth(60);
    }
    Step();
    EXPECT_FLOAT_EQ(list->GetRect().height, 3 + 3 + 3 * 40 + 2 * 5);
    EXPECT_FLOAT_EQ(list->GetRect().width, 2 + 2 + 60);
    EXPECT_RECT(InParent(list->GetChild(2)->GetGameObject()->GetComponent<RectTransform>()), 2, 3, 60, 40);

    // A new child grows the list in the next canvas update; its top edge stays put (pivot at the top).
    float top = list->GetLocalPosition().y;
    Preferred(MakeRect("Item3", list), 80, 40);
    Step();
    EXPECT_FLOAT_EQ(list->GetRect().height, 6 + 4 * 40 + 3 * 5);
    EXPECT_FLOAT_EQ(list->GetLocalPosition().y, top);

    // Image sizes count: a 200 x 64 sprite at 100 pixels per unit.
    auto* iconRect = MakeRect("Icon", list);
    auto* icon = iconRect->GetGameObject()->AddComponent<rt::Image>();
    icon->SetSprite(rt::Sprite::CreatePlaceholder("icon", 200, 64));
    Step();
    EXPECT_FLOAT_EQ(list->GetRect().height, 6 + 4 * 40 + 64 + 4 * 5);
}

}  // namespace

namespace {

TEST_F(LayoutTest, CanvasScalerFitsTheReferenceResolutionAndImagesKeepTheirAspect) {
    auto* scaler = canvas_->GetGameObject()->AddComponent<rt::CanvasScaler>();
    scaler->SetUiScaleMode(rt::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1);
    // Matching the height: 1080 / 1920 of the reference on this 1920 x 1080 screen.
    EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 0.5625f);
    EXPECT_NEAR(root_->GetRect().height, 1920, 1e-3);
    EXPECT_NEAR(root_->GetRect().width, 1920 / 0.5625f, 1e-2);
    scaler->SetScreenMatchMode(rt::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 0.5625f);
    scaler->SetScreenMatchMode(rt::CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 1920.0f / 1080);
    // A new screen size is taken at the next canvas update; elements stay in reference units.
    scaler->SetScreenMatchMode(rt::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    rt::Screen::SetResolution(1080, 1920);
    RectTransform* corner = MakeRect("Corner", nullptr, {100, 100});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    Step();
    EXPECT_FLOAT_EQ(canvas_->GetScaleFactor(), 1);
    std::array<rt::Vector3, 4> corners;
    corner->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3);

    // A 200 x 100 sprite at 50 pixels per unit: 400 x 200 on the canvas; drawn at its aspect inside a square.
    auto* image = MakeRect("Picture", nullptr, {300, 300})->GetGameObject()->AddComponent<rt::Image>();
    image->SetSprite(rt::Sprite::CreatePlaceholder("picture", 200, 100, 50));
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 400);
    image->SetPreserveAspect(true);
    EXPECT_RECT(image->GetDrawRect(), -150, -75, 300, 150);
    image->GetRectTransform()->SetPivot({0.5f, 0});
    EXPECT_RECT(image->GetDrawRect(), -150, 0, 300, 150);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), (Vector2{400, 200}));
    auto* raw = MakeRect("Raw", nullptr, {10, 10})->GetGameObject()->AddComponent<rt::RawImage>();
    raw->SetTexture(rt::Texture2D::CreatePlaceholder("bg", 640, 360));
    raw->SetUvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->GetRectTransform()->GetSizeDelta(), (Vector2{320, 360}));
}

}  // namespace
