/*
 * Keeps a shared stack of focus groups and allows keyboard navigation in the top one by switching
 * the navigation modes of its selectables. Entering a child context stores the selection and
 * removes the group, coming back pushes it again and restores that selection, and leaving drops
 * both. The top group also turns Escape into a back request, at most once per frame across all
 * groups.
 */
#include "FocusGroup.h"

#include <algorithm>

#include "GameObject.h"
#include "Time.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/widgets/SelectableVisual.h"

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::ServicesManager;

namespace {
int g_claimedFrame = -1;
}  // namespace

// The first caller in a frame wins: after a claim in frame 120, further calls in 120 return false,
// and a call in 121 succeeds.
bool BackKeyPress::Claim() {
    const int frame = rt::Time::GetFrameCount();
    if (g_claimedFrame == frame) return false;
    g_claimedFrame = frame;
    return true;
}

void BackKeyPress::Reset() {
    g_claimedFrame = -1;
}

std::vector<rt::Ref<FocusGroup>>& FocusGroup::currentFocusGroups() {
    static std::vector<rt::Ref<FocusGroup>> stack;
    return stack;
}

FocusGroup* FocusGroup::CurrentFocusGroup() {
    auto& stack = currentFocusGroups();
    while (!stack.empty() && !stack.back()) stack.pop_back();  // destroyed groups
    return stack.empty() ? nullptr : stack.back().Get();
}

std::vector<FocusGroup*> FocusGroup::FocusStack() {
    std::vector<FocusGroup*> out;
    for (auto& g : currentFocusGroups())
        if (g) out.push_back(g.Get());
    return out;
}

void FocusGroup::Awake() {
    std::vector<rt::Selectable*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    for (auto* s : found) {
        _selectables.emplace_back(s);
        // Modes are read before SetInFocus(false) overwrites them with None. Both lists share
        // their index, so they must grow together.
        _navigationModes.push_back(s->GetNavigation().mode);
    }
    SetInFocus(false);
}

void FocusGroup::SetInFocus(bool focus) {
    for (size_t k = 0; k < _selectables.size(); ++k) {
        auto* s = _selectables[k].Get();
        if (!s) continue;
        rt::Navigation navigation = s->GetNavigation();
        navigation.mode = focus ? _navigationModes[k] : rt::Navigation::Mode::None;
        s->SetNavigation(navigation);
    }
}

void FocusGroup::SetInFocus(FocusGroup* target) {
    if (FocusGroup* top = CurrentFocusGroup()) top->SetInFocus(false);
    auto& stack = currentFocusGroups();
    // Removing the target first keeps it in the stack at most once, even when it is focused again.
    stack.erase(std::remove_if(stack.begin(), stack.end(),
                               [target](const rt::Ref<FocusGroup>& g) { return g.Get() == target; }),
                stack.end());
    stack.emplace_back(target);
    target->SetInFocus(true);
}

void FocusGroup::RemoveFocus(FocusGroup* target) {
    target->SetInFocus(false);
    auto& stack = currentFocusGroups();
    // Must be read before the erase, after which the target can no longer be the top. Removing a
    // lower group leaves the focus alone.
    const bool wasTop = CurrentFocusGroup() == target;
    stack.erase(std::remove_if(stack.begin(), stack.end(),
                               [target](const rt::Ref<FocusGroup>& g) { return g.Get() == target; }),
                stack.end());
    if (!wasTop) return;
    if (FocusGroup* top = CurrentFocusGroup()) {
        top->SetInFocus(true);
        top->SelectInitial();
    }
}

void FocusGroup::SelectInitial() {
    if (auto* s = _currentSelection.Get())
        s->Select();
    else if (auto* initial = m_initiallySelected.Get())
        initial->Select();
}

void FocusGroup::OnBackPressed() {
    if (CurrentFocusGroup() != this) return;
    if (auto* manager = ServicesManager::Get<IContextManager>()) manager->RequestContextBack();
}

void FocusGroup::Update() {
    if (auto* visual = _currentSelectionVisual.Get())
        visual->DoStateTransition(SelectionState::Highlighted, true);
    // Claim comes last so that a group which is not on top, or is overridden, does not use up the
    // press.
    if (rt::Input::GetKeyDown(rt::KeyCode::Escape) && CurrentFocusGroup() == this &&
        !AndroidBackButtonOverride::AnyEnabled() && BackKeyPress::Claim())
        OnBackPressed();
}

void FocusGroup::OnContextLeave() {
    RemoveFocus(this);
    _currentSelection = nullptr;
    _currentSelectionVisual = nullptr;
}

void FocusGroup::OnChildContextEnter() {
    // The selection is stored before RemoveFocus, which may select an element in the group
    // beneath. With nothing selected, the return falls back to m_initiallySelected.
    _currentSelection = nullptr;
    _currentSelectionVisual = nullptr;
    if (auto* events = rt::EventSystem::GetCurrent())
        if (auto* selected = events->GetCurrentSelectedGameObject())
            if (auto* selectable = selected->GetComponent<rt::Selectable>()) {
                _currentSelection = selectable;
                _currentSelectionVisual = selectable->GetComponentInChildren<SelectableVisual>();
            }
    RemoveFocus(this);
}

void FocusGroup::OnBackFromChildContext() {
    SetInFocus(this);
    SelectInitial();
}
