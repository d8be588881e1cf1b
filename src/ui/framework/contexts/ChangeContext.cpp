/*
 * Offers context requests as parameterless handlers, with the target context, scenes and
 * conditions taken from the component's fields. Forward requests pass ChangeGuard, which includes
 * TransitionGuard and adds the context filters; back requests and the toggle pass TransitionGuard
 * alone. Clearing the history and setting a scene need only a manager. The manager is looked up
 * anew for each use and no pointer to it is kept between calls.
 */
#include "ChangeContext.h"

#include <algorithm>

#include "GameObject.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/MethodRegistry.h"

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::ServicesManager;

namespace {
IContextManager* Manager() { return ServicesManager::Get<IContextManager>(); }
}  // namespace

// Also serves as the null check: true means a manager was found, which is why the guarded requests
// use Manager() without testing it again. A running transition blocks only when
// m_denyRequestIfInTransition is set.
bool ChangeContext::TransitionGuard() const {
    auto* manager = Manager();
    if (!manager) return false;
    return !(m_denyRequestIfInTransition && manager->InContextTransition());
}

bool ChangeContext::ChangeGuard() const {
    // Must come first, because the next line dereferences the manager.
    if (!TransitionGuard()) return false;
    const std::string current = Manager()->CurrentContext();
    // "Untagged" lifts this restriction. With "Menu" set, a request made in "Shop" is refused. The
    // ignore list applies as well, so a context named in both places is refused.
    if (m_onlyRunForContext != "Untagged" && m_onlyRunForContext != current) return false;
    if (std::find(m_ignoreForContexts.begin(), m_ignoreForContexts.end(), current) != m_ignoreForContexts.end())
        return false;
    return true;
}

void ChangeContext::RequestContextChange() {
    if (ChangeGuard()) Manager()->RequestContextChange(m_context);
}
void ChangeContext::RequestCrossFadeContextChange() {
    if (ChangeGuard()) Manager()->RequestCrossFadeContextChange(m_context);
}
void ChangeContext::RequestContextChangeWithScenes() {
    if (ChangeGuard()) Manager()->RequestContextChangeWithAdditiveScenes(m_context, _scenes);
}
void ChangeContext::RequestImmediateContextChange() {
    if (ChangeGuard()) Manager()->RequestImmediateContextChange(m_context);
}
void ChangeContext::RequestImmediateContextChangeWithScenes() {
    if (ChangeGuard()) Manager()->RequestImmediateContextChangeWithAdditiveScenes(m_context, _scenes);
}
void ChangeContext::RequestContextBack() {
    // Going back is not subject to m_onlyRunForContext or m_ignoreForContexts, so it also works in
    // contexts where a change would be refused.
    if (TransitionGuard()) Manager()->RequestContextBack();
}
void ChangeContext::RequestContextGroupBack() {
    // Passes m_context along, unlike the plain back, so the field must be set for the group
    // variants.
    if (TransitionGuard()) Manager()->RequestContextBack(m_context);
}
void ChangeContext::RequestCrossFadeContextBack() {
    if (TransitionGuard()) Manager()->RequestCrossFadeContextBack();
}
void ChangeContext::RequestCrossFadeContextGroupBack() {
    if (TransitionGuard()) Manager()->RequestCrossFadeContextBack(m_context);
}
void ChangeContext::RequestClearContextHistory() {
    // Takes effect even during a transition, whatever m_denyRequestIfInTransition says.
    if (auto* manager = Manager()) manager->ClearContextHistory();
}
void ChangeContext::ToogleContext() {
    if (!TransitionGuard()) return;
    // With m_context "Map", a call in "Map" goes back and a call anywhere else requests "Map". The
    // return leads wherever the manager's back leads, not to a context remembered here.
    if (Manager()->CurrentContext() == m_context)
        Manager()->RequestContextBack();
    else
        Manager()->RequestContextChange(m_context);
}
void ChangeContext::SetSceneForContext() {
    if (auto* manager = Manager()) manager->SetSceneForContext(m_context, m_scene);
}

// Each text repeats its method's spelling exactly, "ToogleContext" included; users of the name
// must spell it the same way.
void ChangeContext::RegisterMethods() {
    rt::MethodRegistry::Register("RequestContextChange", &ChangeContext::RequestContextChange);
    rt::MethodRegistry::Register("RequestCrossFadeContextChange", &ChangeContext::RequestCrossFadeContextChange);
    rt::MethodRegistry::Register("RequestContextChangeWithScenes", &ChangeContext::RequestContextChangeWithScenes);
    rt::MethodRegistry::Register("RequestImmediateContextChange", &ChangeContext::RequestImmediateContextChange);
    rt::MethodRegistry::Register("RequestImmediateContextChangeWithScenes",
                                 &ChangeContext::RequestImmediateContextChangeWithScenes);
    rt::MethodRegistry::Register("RequestContextBack", &ChangeContext::RequestContextBack);
    rt::MethodRegistry::Register("RequestContextGroupBack", &ChangeContext::RequestContextGroupBack);
    rt::MethodRegistry::Register("RequestCrossFadeContextBack", &ChangeContext::RequestCrossFadeContextBack);
    rt::MethodRegistry::Register("RequestCrossFadeContextGroupBack", &ChangeContext::RequestCrossFadeContextGroupBack);
    rt::MethodRegistry::Register("RequestClearContextHistory", &ChangeContext::RequestClearContextHistory);
    rt::MethodRegistry::Register("ToogleContext", &ChangeContext::ToogleContext);
    rt::MethodRegistry::Register("SetSceneForContext", &ChangeContext::SetSceneForContext);
}

void ClearContextHistoryOnStart::Start() {
    if (auto* manager = Manager()) manager->ClearContextHistory();
}

void EditorContextSelector::Awake() {
    // As a child, the selector is left to its parent's lifetime.
    if (!GetTransform()->GetParent()) rt::DontDestroyOnLoad(GetGameObject());
}

void EditorContextSelector::ChangeContext() {
    // Goes straight to the manager, so neither the transition check nor the context filters of the
    // ChangeContext component apply.
    if (auto* manager = Manager()) manager->RequestContextChange(m_runtimeContext);
}
