/*
 * Turns calls for navigation into queued requests, checks each against the current state and
 * starts the transition routine for those that pass. The request methods only append to
 * _transitionQueue; OnUpdate later takes the front entry and HandleRequest resolves it to a target
 * name, which can fail without changing where the application stands. OnInitialize has to run
 * first, because names are resolved through the node map it builds. The menu helpers keep a count
 * of open and close animations still running, raised by Track and lowered by the completion
 * callback. _isInContextTransition holds the queue back while a transition runs.
 */
#include "ContextManager.h"

#include "IContextObject.h"
#include "engine/core/CoroutineManager.h"
#include "ui/framework/menus/AbstractMenu.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "SceneManager.h"
#include "Time.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IAssetBundleManager.h"
#include "engine/core/IInputEventMapping.h"
#include "engine/core/IInputManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;

void ContextManager::RegisterCreateMethod() {
    // No default: until a scene's service list names it, the null context manager answers.
    RegisterLoad();
}

// Returns null for an unknown name, so callers must test the result. The map is keyed by
// std::string, hence the temporary copy of the view.
ContextNode* ContextManager::Node(std::string_view name) const {
    auto it = _contexts.find(std::string(name));
    return it == _contexts.end() ? nullptr : it->second.get();
}

const ContextNode* ContextManager::FindNode(std::string_view name) const {
    return Node(name);
}

// Builds the tree in two passes: first one node for each usable record, then the parent links.
// Records tagged "Untagged" get no node, so that name can never be requested as a context.
void ContextManager::OnInitialize() {
    _contexts.clear();
    std::vector<ContextNode*> made;
    for (int k = static_cast<int>(m_contexts.size()) - 1; k >= 0; --k) {
        Context& context = m_contexts[k];
        if (context.m_contextTag == "Untagged") continue;
        // From here on an empty parent name is the single mark of a root, which the second pass
        // relies on.
        if (context.m_parentContext == "Untagged") context.m_parentContext.clear();
        if (_contexts.count(context.m_contextTag)) {
            Debug::LogError("[ContextManager] The context " + context.m_contextTag +
                            " is listed twice; the later record is ignored.");
            continue;
        }
        auto node = std::make_unique<ContextNode>();
        // The node points into m_contexts itself, so adding or removing elements of that vector
        // afterwards would leave nodes with dangling pointers.
        node->m_context = &context;
        made.push_back(node.get());
        _contexts.emplace(context.m_contextTag, std::move(node));
    }
    // Parents are linked only once all nodes exist, because a child may be listed before or after
    // its parent.
    for (int k = static_cast<int>(made.size()) - 1; k >= 0; --k) {
        ContextNode* node = made[k];
        const std::string& parent = node->m_context->m_parentContext;
        if (parent.empty()) continue;
        node->m_parentNode = Node(parent);
        if (!node->m_parentNode)
            Debug::LogError("[ContextManager] The parent " + parent + " of the context " + node->Name() +
                            " is not a context; it becomes a root.");
    }
}

// ---- Requests

void ContextManager::Queue(std::unique_ptr<ContextRequest> request) {
    _transitionQueue.push_back(std::move(request));
}

// For a change, context is the target name; for a back request it is a group name, or empty for a
// plain step back. An absent extra list stays distinct from an empty one.
void ContextManager::QueueChange(std::string_view context, bool isBack, TransitionType type, bool isDebug,
                                 std::optional<std::vector<std::string>> extra, bool raiseRequested) {
    auto request = std::make_unique<ContextChangeRequest>();
    request->m_context = std::string(context);
    request->m_isBack = isBack;
    request->m_transitionType = type;
    request->m_isDebug = isDebug;
    request->m_extraAdditiveScenes = std::move(extra);
    Queue(std::move(request));
    // Raised after queueing and before any validation, so listeners also hear of requests that
    // HandleRequest later drops. Back requests pass false, as their target is not known until they
    // are handled.
    if (raiseRequested) _onContextChangeRequested.Invoke(std::string(context));
}

void ContextManager::RequestContextBack() {
    QueueChange("", true, TransitionType::Normal, false, {}, false);
}
void ContextManager::RequestContextBack(std::string_view group) {
    QueueChange(group, true, TransitionType::Normal, false, {}, false);
}
void ContextManager::RequestCrossFadeContextBack() {
    QueueChange("", true, TransitionType::Crossfade, false, {}, false);
}
void ContextManager::RequestCrossFadeContextBack(std::string_view group) {
    QueueChange(group, true, TransitionType::Crossfade, false, {}, false);
}

void ContextManager::RequestContextChange(std::string_view newContext) {
    // The asset bundle manager is told at request time, not when the transition starts. A missing
    // bundle manager is tolerated, and the change is queued either way.
    if (newContext == m_emptySceneContext || newContext == m_splashScreenSceneContext)
        if (auto* bundles = ServicesManager::Get<CobbalEngine::Core::IAssetBundleManager>())
            bundles->UnloadCurrentContextWhenNewContextChangeCompleted();
    Debug::Log("Requesting context: " + std::string(newContext));
    QueueChange(newContext, false, TransitionType::Normal, false, {}, true);
}
void ContextManager::RequestDebugContextChange(std::string_view c) {
    QueueChange(c, false, TransitionType::Normal, true, {}, true);
}
void ContextManager::RequestCrossFadeContextChange(std::string_view c) {
    QueueChange(c, false, TransitionType::Crossfade, false, {}, true);
}
void ContextManager::RequestImmediateContextChange(std::string_view c) {
    QueueChange(c, false, TransitionType::Skip, false, {}, true);
}
void ContextManager::RequestContextChangeWithAdditiveScenes(std::string_view c,
                                                            const std::vector<std::string>& s) {
    QueueChange(c, false, TransitionType::Normal, false, s, true);
}
void ContextManager::RequestDebugContextChangeWithAdditiveScenes(std::string_view c,
                                                                 const std::vector<std::string>& s) {
    QueueChange(c, false, TransitionType::Normal, true, s, true);
}
void ContextManager::RequestImmediateContextChangeWithAdditiveScenes(std::string_view c,
                                                                     const std::vector<std::string>& s) {
    QueueChange(c, false, TransitionType::Skip, false, s, true);
}

// Goes through the queue instead of pushing at once, so the entry lands in the history after the
// requests made before it have been taken.
void ContextManager::AddToPreviousContextsStack(std::string_view context) {
    auto request = std::make_unique<ContextHistoryRequest>();
    request->m_context = std::string(context);
    Queue(std::move(request));
}

// Takes effect immediately, without queueing, by overwriting the scene in the manager's own
// record; the new scene stays there for later visits to the context.
void ContextManager::SetSceneForContext(std::string_view context, std::string_view scene) {
    ContextNode* node = Node(context);
    if (!node) {
        Debug::LogWarning("[ContextManager] SetSceneForContext: " + std::string(context) +
                          " is not a context; nothing changed.");
        return;
    }
    node->m_context->m_contextScene = std::string(scene);
}

std::string ContextManager::PreviousContext() const {
    return _previousContexts.empty() ? std::string() : _previousContexts.back()->Name();
}

// An active independent context hides the ordinary path beneath it, so its last node wins. The
// result is empty before any context has been entered.
std::string ContextManager::CurrentContext() const {
    if (!_currentIndependantContextPath.empty()) return _currentIndependantContextPath.back()->Name();
    if (!_currentContextPath.empty()) return _currentContextPath.back()->Name();
    return {};
}

bool ContextManager::IsGameContext() const {
    const ContextNode* current = !_currentIndependantContextPath.empty()
                                     ? _currentIndependantContextPath.back()
                                 : !_currentContextPath.empty() ? _currentContextPath.back()
                                                                : nullptr;
    return current && current->m_context->m_contextType == ContextType::Game;
}

void ContextManager::OnUpdate(float, float) {
    _timeSpentInContext += rt::Time::GetDeltaTime();
    // Requests made during a transition wait here in order. Time in context is added before this
    // test, so it also grows while a transition runs.
    if (_isInContextTransition || _transitionQueue.empty()) return;
    std::unique_ptr<ContextRequest> request = std::move(_transitionQueue.front());
    // The request leaves the queue before it is handled, so handling may queue further requests or
    // clear the queue without touching the one in use.
    _transitionQueue.pop_front();
    if (request) HandleRequest(*request);
}

// Returning early drops the request for good; nothing puts it back. The current paths are not
// changed here, only the history, the target name and the transition flag.
void ContextManager::HandleRequest(ContextRequest& request) {
    if (dynamic_cast<ContextHistoryRequest*>(&request)) {
        if (ContextNode* node = Node(request.m_context))
            _previousContexts.push_back(node);
        else
            Debug::LogWarning("[ContextManager] " + request.m_context +
                              " is not a context; it is not added to the history.");
        return;
    }
    auto* change = dynamic_cast<ContextChangeRequest*>(&request);
    if (!change) return;

    std::string target;
    if (change->m_isBack) {
        if (_previousContexts.empty()) return;
        if (change->m_context.empty()) {
            target = _previousContexts.back()->Name();
            _previousContexts.pop_back();
        } else {
            const std::string& group = change->m_context;
            auto inGroup = [&](const std::vector<ContextNode*>& path) {
                return !path.empty() && path.back()->m_context->m_contextGroup == group;
            };
            // It is enough that either path ends in the group, so a group can also be left while
            // an independent context covers it.
            if (!inGroup(_currentIndependantContextPath) && !inGroup(_currentContextPath)) {
                Debug::LogWarning(
                    "Not currently in specified context group. Context group back request will be ignored.");
                return;
            }
            constexpr const char* kLastGroup =
                "All contexts in history are in the specified context group. Cannot exit the last context "
                "group. "
                "Context group back request will be ignored.";
            // The search pops a copy, so the real history survives intact if no context outside
            // the group is found.
            std::vector<ContextNode*> copy = _previousContexts;
            ContextNode* popped = nullptr;
            // With history Home, ShopA, ShopB and both Shop contexts in the group, ShopB, ShopA
            // and then Home are popped. Home is the target and the remaining history is empty. The
            // first pop needs no test because an empty history returned earlier.
            do {
                popped = copy.back();
                copy.pop_back();
            } while (popped->m_context->m_contextGroup == group && !copy.empty());
            // The loop can also end because the copy ran out, so the last popped context is tested
            // again to tell the two cases apart.
            if (popped->m_context->m_contextGroup == group) {
                Debug::LogWarning(kLastGroup);
                return;
            }
            _previousContexts = std::move(copy);
            target = popped->Name();
        }
    } else {
        target = change->m_context;
        ContextNode* node = Node(target);
        if (!node) {
            Debug::LogWarning("[ContextManager] Requested context " + target +
                              " does not exist. Context Change request will be ignored.");
            return;
        }
        // Moving within a group is free, while entering another group needs a target marked as an
        // entry point. With no current path, as for the first context, the test is skipped.
        if (!_currentContextPath.empty()) {
            const Context& current = *_currentContextPath.back()->m_context;
            if (current.m_contextGroup != node->m_context->m_contextGroup &&
                !node->m_context->m_isContextGroupEntryPoint) {
                Debug::LogWarning(
                    "Requested a context in another context group that is not an entry point for its context "
                    "group. "
                    "Context Change request will be ignored.");
                return;
            }
        }
        if (!_currentIndependantContextPath.empty() && !node->m_context->m_isIndependantContext) {
            Debug::LogWarning(
                "Requesting a non independant context from within an independant context group is not "
                "allowed. The "
                "right way to leave an independant context is to back out from it.");
            return;
        }
    }

    // A request for the context already shown starts nothing. Only the topmost path is compared,
    // so the context under an independent one does not count as current.
    if (!_currentIndependantContextPath.empty()) {
        if (_currentIndependantContextPath.back()->Name() == target) return;
    } else if (!_currentContextPath.empty() && _currentContextPath.back()->Name() == target) {
        return;
    }

    // Marked here, not in the routine's first step, so that nothing else starts before the routine runs.
    _isInContextTransition = true;
    _targetContext = target;
    // The routine takes its arguments by value because the request is destroyed when OnUpdate
    // returns, while the routine can run on for many frames.
    CobbalEngine::Core::CoroutineHandle routine = CobbalEngine::Core::CoroutineManager::StartCoroutine(
        RequestContextChangeEnum(target, change->m_isBack, change->m_transitionType, change->m_isDebug,
                                 change->m_extraAdditiveScenes),
        this);
    if (!routine.IsRunning()) {
        // The runner refused it (its pool is full, and said so): nothing would ever clear the flag.
        _isInContextTransition = false;
        _targetContext.clear();
        Debug::LogError("[ContextManager] The transition to " + target +
                        " could not start; the request is dropped.");
    }
}

// ---- Transition helpers

std::vector<ContextNode*> ContextManager::Chain(ContextNode* node) const {
    std::vector<ContextNode*> chain;
    chain.reserve(16);
    for (ContextNode* n = node; n; n = n->m_parentNode) {
        if (std::find(chain.begin(), chain.end(), n) != chain.end()) break;  // a parent loop in the data
        chain.push_back(n);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Collects references instead of raw pointers, since objects may be destroyed while a transition
// spans frames; Send skips those that are gone.
ContextManager::ObjectList ContextManager::ObjectsOf(const ContextNode* node) {
    ObjectList list;
    if (!node) return list;
    for (auto* go : rt::GameObject::FindGameObjectsWithTag(node->Name())) list.emplace_back(go);
    return list;
}

// Counts a menu only if it accepted the call, as a refused one is not expected to report back. The
// callback may already have run inside Open or Close: the count then went from 0 to -1, and the
// increment brings it back to 0. Such a menu is finished, so it is not listed as pending.
void ContextManager::Track(AbstractMenu* menu, bool accepted, const std::shared_ptr<bool>& done) {
    if (!accepted) return;
    ++_waitingOnContextTransitionComplete;
    if (!*done)
        _pendingMenus.push_back({rt::Ref<AbstractMenu>(menu), menu->GetGameObject()->GetName(), done});
}

// Skip closes menus at once and adds nothing to the wait count; the other types go through Track.
void ContextManager::CloseMenus(rt::GameObject* object, TransitionType type) {
    std::vector<AbstractMenu*> menus;
    object->GetComponents(menus);
    for (int m = static_cast<int>(menus.size()) - 1; m >= 0; --m) {
        AbstractMenu* menu = menus[m];
        if (type == TransitionType::Skip) {
            menu->CloseNoTransition();
            continue;
        }
        auto done = std::make_shared<bool>(false);
        // The callback holds a reference it can test, because a menu may finish after the manager
        // is gone. The shared flag stays valid for as long as either side needs it.
        rt::Ref<ContextManager> self(this);
        bool accepted = menu->Close([self, done] {
            *done = true;
            if (auto* manager = self.Get()) manager->OnContextTransitionComplete();
        });
        Track(menu, accepted, done);
    }
}

// Mirrors CloseMenus, with the same callback and counting, but the caller decides directly whether
// to skip the animation.
void ContextManager::OpenMenus(rt::GameObject* object, bool withoutTransition) {
    std::vector<AbstractMenu*> menus;
    object->GetComponents(menus);
    for (int m = static_cast<int>(menus.size()) - 1; m >= 0; --m) {
        AbstractMenu* menu = menus[m];
        if (withoutTransition) {
            menu->OpenNoTransition();
            continue;
        }
        auto done = std::make_shared<bool>(false);
        rt::Ref<ContextManager> self(this);
        bool accepted = menu->Open([self, done] {
            *done = true;
            if (auto* manager = self.Get()) manager->OnContextTransitionComplete();
        });
        Track(menu, accepted, done);
    }
}

void ContextManager::OnContextTransitionComplete() {
    --_waitingOnContextTransitionComplete;
}

// The name was stored when the menu was tracked, so a menu destroyed in the middle of its
// animation can still be named in the log.
std::string ContextManager::PendingMenuNames() const {
    std::string names;
    for (auto& p : _pendingMenus) {
        if (*p.done) continue;
        if (!names.empty()) names += ", ";
        names += p.menu ? p.name : p.name + " (destroyed)";
    }
    return names.empty() ? "a menu" : names;
}

// A new text only starts the clock. If the wait begins at 10.0, a call at 10.5 is silent, one at
// 11.0 warns, and the next warning comes no earlier than 12.0. A change in the text, such as one
// menu of two finishing, restarts the second.
void ContextManager::ReportWait(const std::string& what) {
    const double now = rt::Time::GetRealtimeSinceStartup();
    if (what != _lastWaitWhat) {
        _lastWaitWhat = what;
        _lastWaitReport = now;
        return;
    }
    if (now - _lastWaitReport < 1.0) return;
    _lastWaitReport = now;
    Debug::LogWarning("[ContextManager] The transition to " + _targetContext + " is still waiting for " +
                      what + ".");
}

// Dereferences the services manager without a test, so it must exist whenever this is called.
CobbalEngine::Tasks::TasksManager& ContextManager::MainTasks() {
    return ServicesManager::Instance()->m_mainTasksManager;
}
