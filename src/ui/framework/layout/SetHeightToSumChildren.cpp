/*
 * Computes an element's height from its active children and writes it to the rect, working from
 * the innermost nested element outwards. The safe-area component below is separate and sets
 * anchors from screen pixels.
 */
#include "SetHeightToSumChildren.h"

#include "GameObject.h"
#include "rendering/Screen.h"
#include "ui/GridLayoutGroup.h"
#include "ui/VerticalLayoutGroup.h"

// Returns 0 and changes nothing when _rectTransform is unset; a parent's sum then counts this
// element as 0.
float SetHeightToSumChildren::SetHeight() {
    rt::RectTransform* target = _rectTransform.Get();
    if (!target) return 0;
    rt::LayoutGroup* group = _layoutGroup.Get();
    float height = 0;
    auto* grid = dynamic_cast<rt::GridLayoutGroup*>(group);
    if (grid && grid->GetConstraint() == rt::GridLayoutGroup::Constraint::FixedColumnCount) {
        int active = 0;
        for (int k = 0; k < target->GetChildCount(); ++k) active += target->GetChild(k)->GetGameObject()->IsActiveSelf();
        // A column count of 0 or less is taken as 1, which keeps the division below valid.
        const int columns = grid->GetConstraintCount() > 0 ? grid->GetConstraintCount() : 1;
        if (active > 0) {
            // A partly filled row counts as a whole one: 7 children in 3 columns make 3 rows. With
            // cells of 100, spacing 10 and padding 5 + 5, the height is 300 + 20 + 10 = 330.
            const int rows = active / columns + (active % columns != 0 ? 1 : 0);
            const rt::RectOffset padding = grid->GetPadding();
            height = rows * grid->GetCellSize().y + (rows - 1) * grid->GetSpacing().y + padding.top + padding.bottom;
        }
    } else {
        auto* vertical = dynamic_cast<rt::VerticalLayoutGroup*>(group);
        int active = 0;
        for (int k = 0; k < target->GetChildCount(); ++k) {
            rt::Transform* child = target->GetChild(k);
            if (!child->GetGameObject()->IsActiveSelf()) continue;
            ++active;
            // A nested element is resized by this call, and the height it returns already includes
            // its own minimum.
            if (auto* nested = child->GetGameObject()->GetComponent<SetHeightToSumChildren>())
                height += nested->SetHeight();
            else if (auto* rect = rt::RectTransform::From(child))
                height += rect->GetSizeDelta().y;
            if (vertical) height += vertical->GetSpacing();
        }
        if (active > 0 && group) height += group->GetPadding().top + group->GetPadding().bottom;
    }
    if (height < _minHeight && _minHeight >= 0) height = _minHeight;
    rt::Vector2 size = target->GetSizeDelta();
    size.y = height;
    target->SetSizeDelta(size);
    return height;
}

void ResizeToScreenSafeArea::Awake() {
    auto* rect = rt::RectTransform::From(GetTransform());
    const float w = static_cast<float>(rt::Screen::GetWidth());
    const float h = static_cast<float>(rt::Screen::GetHeight());
    if (!rect || w <= 0 || h <= 0) return;
    const rt::Rect safe = rt::Screen::GetSafeArea();
    // Anchors are fractions of the parent: a safe area from 50 to 950 on a width of 1000 gives
    // 0.05 and 0.95.
    rect->SetAnchorMin(rt::Vector2(safe.x / w, safe.y / h));
    rect->SetAnchorMax(rt::Vector2((safe.x + safe.width) / w, (safe.y + safe.height) / h));
}
