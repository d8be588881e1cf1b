#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace {

class CanvasTest : public rt_test::UiTest {};

TEST_F(CanvasTest, GroupsCombineDownTheTreeUntilOneIgnoresItsParents) {
    rt::RectTransform* panel = MakeRect("Panel");
    rt::RectTransform* row = MakeRect("Row", panel);
    auto* image = MakeRect("Icon", row)->GetGameObject()->AddComponent<rt::Image>();
    auto* button = image->GetGameObject()->AddComponent<rt::Button>();
    image->SetColor({1, 1, 1, 0.8f});
    auto* outer = panel->GetGameObject()->AddComponent<rt::CanvasGroup>();
    auto* inner = row->GetGameObject()->AddComponent<rt::CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(image->GetDrawnColor().a, 0.8f * 0.25f);
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->GetDrawnColor().a, 0.8f * 0.5f);
    inner->SetIgnoreParentGroups(false);
    inner->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(image->GetDrawnColor().a, 0.8f * 0.5f);
    outer->SetAlpha(7);
    EXPECT_EQ(outer->GetAlpha(), 1);

    // Interactable: every enabled group up to one that ignores its parents; the control hears at once.
    outer->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->GetCurrentSelectionState(), rt::Selectable::SelectionState::Disabled);
    inner->SetEnabled(true);
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(button->GetCurrentSelectionState(), rt::Selectable::SelectionState::Normal);
}

TEST_F(CanvasTest, NestedCanvasesShareTheirRootsSortingUnlessTheyOverrideIt) {
    canvas_->SetSortingOrder(3);
    canvas_->SetSortingLayerName("Default");
    auto* nested = MakeRect("Popup")->GetGameObject()->AddComponent<rt::Canvas>();
    nested->SetSortingOrder(9);
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), canvas_);
    EXPECT_EQ(nested->GetSortingOrder(), 3);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->GetSortingOrder(), 9);

    // The scale factor sizes an overlay root canvas: the screen in canvas units.
    canvas_->SetScaleFactor(2);
    Step();
    EXPECT_FLOAT_EQ(root_->GetRect().width, 960);
    EXPECT_FLOAT_EQ(root_->GetRect().height, 540);
    EXPECT_EQ(root_->GetLocalScale().x, 2);
    EXPECT_EQ(root_->GetLocalScale().y, 2);
    canvas_->SetScaleFactor(0);  // refused
    EXPECT_EQ(canvas_->GetScaleFactor(), 2);
}

// Root canvases draw in the order they were enabled; the order follows a root disabled and enabled again
// (it goes last), a root moved under another canvas (no longer a root: those after it move up) and a root
// destroyed, whichever question came before.
TEST_F(CanvasTest, RootCanvasesDrawInTheOrderTheyWereEnabled) {
    auto root = [](const std::string& name) {
        return rt::GameObject::Create(name)->AddComponent<rt::Canvas>();
    };
    rt::Canvas* a = root("A");
    rt::Canvas* b = root("B");
    rt::Canvas* c = root("C");
    auto* nested = MakeRect("Nested")->GetGameObject()->AddComponent<rt::Canvas>();
    EXPECT_EQ(canvas_->GetRenderOrder(), 0);
    EXPECT_EQ(a->GetRenderOrder(), 1);
    EXPECT_EQ(b->GetRenderOrder(), 2);
    EXPECT_EQ(c->GetRenderOrder(), 3);
    EXPECT_EQ(nested->GetRenderOrder(), 0);  // its root's

    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(b->GetRenderOrder(), 1);
    EXPECT_EQ(c->GetRenderOrder(), 2);
    EXPECT_EQ(a->GetRenderOrder(), 3);

    b->GetTransform()->SetParent(root_, false);  // now nested under the fixture's canvas
    EXPECT_FALSE(b->IsRootCanvas());
    EXPECT_EQ(b->GetRenderOrder(), 0);
    EXPECT_EQ(c->GetRenderOrder(), 1);
    EXPECT_EQ(a->GetRenderOrder(), 2);

    rt::DestroyImmediate(c->GetGameObject());
    EXPECT_EQ(a->GetRenderOrder(), 1);
}

}  // namespace
