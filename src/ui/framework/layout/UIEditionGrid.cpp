/*
 * Switches an element between a grid arrangement of its children and one where each child fills
 * it. Awake finds the components and prepares the grid, then goes through SetGridOn, as the toggle
 * does, so the children are reset whenever the grid goes off.
 */
#include "UIEditionGrid.h"

#include "GameObject.h"

void UIEditionGrid::Awake() {
    _cachedRectTransform = rt::RectTransform::From(GetTransform());
    _grid = GetGameObject()->GetComponent<rt::GridLayoutGroup>();
    if (auto* grid = _grid.Get()) {
        grid->SetConstraint(rt::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetChildAlignment(rt::TextAnchor::MiddleCenter);
        grid->SetStartAxis(rt::GridLayoutGroup::Axis::Horizontal);
        grid->SetStartCorner(rt::GridLayoutGroup::Corner::UpperLeft);
    }
    // Outside the editor the application is always running: the grid is only an editing aid.
    SetGridOn(false);
}

void UIEditionGrid::SetGridOn(bool on) {
    // The grid is disabled before ResetChildren places the children by hand.
    if (auto* grid = _grid.Get()) grid->SetEnabled(on);
    SetEnabled(on);
    if (!on) ResetChildren();
}

void UIEditionGrid::ToggleGridLayout() {
    m_gridLayout = !m_gridLayout;
    SetGridOn(m_gridLayout);
}

void UIEditionGrid::ResetChildren() {
    auto* self = _cachedRectTransform.Get();
    if (!self) return;
    const rt::Rect r = self->GetRect();
    for (int k = 0; k < self->GetChildCount(); ++k) {
        auto* child = rt::RectTransform::From(self->GetChild(k));
        if (!child) continue;
        // Anchors on opposite corners let a child follow later size changes of the element.
        child->SetAnchorMin(rt::Vector2(0, 0));
        child->SetAnchorMax(rt::Vector2(1, 1));
        child->SetPivot(rt::Vector2(0.5f, 0.5f));
        child->SetAnchoredPosition(rt::Vector2(0, 0));
        // With these anchors, a size equal to the element's own leaves no margin on either side.
        child->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, r.width);
        child->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, r.height);
    }
}
