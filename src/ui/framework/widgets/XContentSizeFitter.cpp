/*
 * Computes the size of a rectangle from its children and applies it. Collect sorts the direct
 * children into four lists and subscribes to those that can report a change; a report only sets
 * _shouldResize, and the next Update runs the computation. That adds up or compares the child
 * sizes per axis, applies padding and limits, stores the preferred size, resizes the rectangle and
 * then notifies listeners, among them a parent fitter.
 */
#include "XContentSizeFitter.h"

#include <algorithm>

#include "GameObject.h"

void XContentSizeFitter::Collect() {
    // Dropping the old lists and subscriptions first lets Collect run repeatedly without counting
    // a child twice.
    Release();
    _cachedRectTransform = rt::RectTransform::From(GetTransform());
    rt::Transform* self = GetTransform();
    rt::Ref<XContentSizeFitter> me(this);
    auto mark = [me] {
        if (auto* f = me.Get()) f->OnSizeChanged();
    };
    for (int k = 0; k < self->GetChildCount(); ++k) {
        rt::Transform* child = self->GetChild(k);
        rt::GameObject* go = child->GetGameObject();
        // The first match decides: a child with both a fitter and a text counts as a fitter, so
        // its computed size is used.
        if (auto* fitter = go->GetComponent<XContentSizeFitter>()) {
            _childContentSizeFitters.emplace_back(fitter);
            FreshSubscription s;
            s = fitter->onSizeChanged.Subscribe(mark);
            _subscriptions.push_back(std::move(s));
        } else if (auto* text = go->GetComponent<rt::Text>()) {
            _childTexts.emplace_back(text);
            FreshSubscription s;
            s = text->RegisterDirtyVerticesCallback(mark);
            _subscriptions.push_back(std::move(s));
        } else if (auto* rich = go->GetComponent<rt::RichText>()) {
            _childTmpTexts.emplace_back(rich);
            FreshSubscription s;
            s = rich->RegisterDirtyVerticesCallback(mark);
            _subscriptions.push_back(std::move(s));
        } else if (auto* rect = rt::RectTransform::From(child)) {
            // Plain rectangles get no subscription, so a change of their size alone does not mark
            // this fitter; ForceResize does.
            _childRectTransforms.emplace_back(rect);
        }
    }
}

void XContentSizeFitter::Release() {
    _subscriptions.clear();
    _childRectTransforms.clear();
    _childContentSizeFitters.clear();
    _childTexts.clear();
    _childTmpTexts.clear();
}

// Takes no lock and works directly on the objects, so it must run on the main thread.
void XContentSizeFitter::OnSizeChangedThreadSafe() {
    if (IsDestroyPending()) return;
    // Cleared before the work, so a mark set while children are being resized survives for the
    // next update.
    _shouldResize = false;
    rt::RectTransform* rect = _cachedRectTransform.Get();
    if (!rect) return;
    const rt::Rect current = rect->GetRect();
    float W = current.width;
    float H = current.height;
    float CW = 0;
    float CH = 0;
    auto accumulate = [](float& into, float value, FitBehaviour how) {
        into = how == FitBehaviour::All ? into + value : std::max(into, value);
    };
    // Counts inactive children too: they add no size, but their share of the padding stays.
    const int childCount = static_cast<int>(_childRectTransforms.size() + _childContentSizeFitters.size() +
                                            _childTexts.size() + _childTmpTexts.size());
    auto textsInto = [&](float& into, FitBehaviour how, bool horizontal) {
        for (auto& t : _childTexts)
            if (auto* text = t.Get(); text && text->IsActiveAndEnabled()) {
                const rt::Vector3 s = text->GetTransform()->GetLocalScale();
                accumulate(into, horizontal ? text->GetPreferredWidth() * s.x : text->GetPreferredHeight() * s.y, how);
            }
        for (auto& t : _childTmpTexts)
            if (auto* text = t.Get(); text && text->IsActiveAndEnabled()) {
                const rt::Vector3 s = text->GetTransform()->GetLocalScale();
                accumulate(into, horizontal ? text->GetPreferredWidth() * s.x : text->GetPreferredHeight() * s.y, how);
            }
    };
    auto othersInto = [&](float& into, FitBehaviour how, bool horizontal) {
        for (auto& r : _childRectTransforms)
            if (auto* child = r.Get(); child && child->GetGameObject()->IsActiveInHierarchy()) {
                const rt::Rect cr = child->GetRect();
                const rt::Vector3 s = child->GetLocalScale();
                accumulate(into, horizontal ? cr.width * s.x : cr.height * s.y, how);
            }
        for (auto& f : _childContentSizeFitters)
            if (auto* fitter = f.Get(); fitter && fitter->GetGameObject()->IsActiveInHierarchy())
                accumulate(into, horizontal ? fitter->PreferredSize().x : fitter->PreferredSize().y, how);
    };
    if (IsHorizontal()) {
        textsInto(CW, m_fitBehaviourHorizontal, true);
        CW = std::max(CW, m_minTextSize.x);
        othersInto(CW, m_fitBehaviourHorizontal, true);
        // Largest overlays the children and needs padding on two sides; All needs it around and
        // between them. Widths 50, 30 and 20 with padding 5 and margin 10 give 10 + 100 + 5 * 4 =
        // 130 for All and 10 + 50 + 5 * 2 = 70 for Largest.
        const int k = m_fitBehaviourHorizontal == FitBehaviour::Largest ? 2 : childCount + 1;
        W = std::max(m_margins.x + CW + m_padding.x * k, m_minSize.x);
    }
    if (IsVertical()) {
        textsInto(CH, m_fitBehaviourVertical, false);
        othersInto(CH, m_fitBehaviourVertical, false);
        CH = std::max(CH, m_minTextSize.y);
        const int k = m_fitBehaviourVertical == FitBehaviour::Largest ? 2 : childCount + 1;
        H = std::max(m_margins.y + CH + m_padding.y * k, m_minSize.y);
    }
    // A maximum of 0 or less means no limit. It is applied after the minimum, so it wins if the
    // two conflict.
    if (W > m_maxSize.x && m_maxSize.x > 0) W = m_maxSize.x;
    if (H > m_maxSize.y && m_maxSize.y > 0) H = m_maxSize.y;
    // Stored without the forced size, so on a fitted axis a parent's forcing does not feed back
    // into its own next sum. Preferred 80 and forced 120 give a rectangle of 120 while
    // PreferredSize stays 80.
    _preferredSize = rt::Vector2(W, H);
    // The forced size is applied last and may exceed the maximum. An axis that is not fitted keeps
    // its current size, subject to the maximum and the forced size.
    rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, std::max(W, _forcedSize.x));
    rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, std::max(H, _forcedSize.y));
    if (m_resizeChildren) {
        // Gives plain rectangles and nested fitters the content size, without padding or margins;
        // texts are left alone.
        auto resize = [&](rt::RectTransform::Axis axis, float size) {
            const bool horizontal = axis == rt::RectTransform::Axis::Horizontal;
            for (auto& r : _childRectTransforms)
                if (auto* child = r.Get()) child->SetSizeWithCurrentAnchors(axis, size);
            for (auto& f : _childContentSizeFitters)
                if (auto* fitter = f.Get()) {
                    // Changes one axis and keeps the other, which a separate call may have set.
                    rt::Vector2 forced = fitter->ForcedSize();
                    (horizontal ? forced.x : forced.y) = size;
                    fitter->ForcedSize(forced);
                    // ForcedSize only stores the value, so the rectangle is set here too instead
                    // of waiting for the child's next computation.
                    if (auto* fr = fitter->_cachedRectTransform.Get()) fr->SetSizeWithCurrentAnchors(axis, size);
                }
        };
        if (IsHorizontal() && m_fitBehaviourHorizontal == FitBehaviour::Largest)
            resize(rt::RectTransform::Axis::Horizontal, CW);
        if (IsVertical() && m_fitBehaviourVertical == FitBehaviour::Largest)
            resize(rt::RectTransform::Axis::Vertical, CH);
    }
    // Comes last so that listeners find the final size, and runs after each computation, even if
    // the size is unchanged.
    onSizeChanged.Invoke();
}
