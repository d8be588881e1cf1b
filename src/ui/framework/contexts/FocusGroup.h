// FocusGroup: confines UI navigation to the selectables of the frontmost context and sends a back request
// when the back key (Escape) goes down while it is the current group. The focus stack is process-wide:
// a group is pushed when its context is entered or a child of it is left, and taken out when its context
// is left or a child context is entered. A group that leaves the stack is taken out wherever it sits, so a
// child's group never lingers below its parent's after a back.
#pragma once

#include <vector>

#include "IContextObject.h"
#include "MonoBehaviour.h"
#include "ui/Selectable.h"
#include "ui/framework/widgets/SelectableVisual.h"

class FocusGroup : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT(FocusGroup, rt::MonoBehaviour, "FocusGroup")
public:
    rt::Ref<rt::Selectable> m_initiallySelected;

    void SetInFocus(bool focus);
    static void SetInFocus(FocusGroup* target);
    static void RemoveFocus(FocusGroup* target);
    void SelectInitial();
    void OnBackPressed();
    static FocusGroup* CurrentFocusGroup();
    // The stack, bottom first (live groups only).
    static std::vector<FocusGroup*> FocusStack();
    static void ClearFocusStack() { currentFocusGroups().clear(); }

    void OnContextEnter() override { SetInFocus(this); }
    void OnEnteringTransitionEnd() override { SelectInitial(); }
    void OnLeavingTransitionBegin() override {}
    void OnContextLeave() override;
    void OnChildContextEnter() override;
    void OnBackFromChildContext() override;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_initiallySelected", m_initiallySelected);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    static std::vector<rt::Ref<FocusGroup>>& currentFocusGroups();

    std::vector<rt::Ref<rt::Selectable>> _selectables;
    std::vector<rt::Navigation::Mode> _navigationModes;
    rt::Ref<rt::Selectable> _currentSelection;
    rt::Ref<SelectableVisual> _currentSelectionVisual;
};

// One press of the back key makes at most one back request, however many listeners hear it: the first
// listener of a frame claims the press.
struct BackKeyPress {
    static bool Claim();
    // Frame numbers start again with each run: the claim of the last run's frame must not refuse this one's.
    static void Reset();
};
