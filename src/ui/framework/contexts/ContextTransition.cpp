// The transition routine of ContextManager: leaves the contexts that are no longer on the path from the
// deepest up, loads what the new ones need, lets their initialisers run, enters them from the top down and
// records the new path. Every wait suspends until the next frame and tests again; what it waits for is
// reported once per second of real time.
#include <algorithm>
#include <exception>

#include "ContextManager.h"
#include "SceneManager.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "engine/core/IAssetBundleManager.h"
#include "engine/core/IInputEventMapping.h"
#include "engine/core/IInputManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/tasks/LoadLevelTask.h"
#include "engine/tasks/LoadResourceTask.h"
#include "engine/tasks/TasksManager.h"
#include "engine/tasks/UnloadLevelTask.h"
#include "ui/framework/menus/AbstractMenu.h"

using CobbalEngine::Debug;
using CobbalEngine::Core::Global;
using CobbalEngine::Core::IInputEventMapping;
using CobbalEngine::Core::IInputManager;
using CobbalEngine::Core::ServicesManager;
using CobbalEngine::Tasks::AsyncTask;
using CobbalEngine::Tasks::LoadLevelTask;
using CobbalEngine::Tasks::LoadResourceTask;
using CobbalEngine::Tasks::UnloadLevelTask;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsSceneLoaded(const std::string& name) { return rt::SceneManager::GetSceneByName(name).IsLoaded(); }

// Compares node pointers, not names. The result is the index of the first difference, which the
// routine uses both as the last index to leave and the first to enter: for A, B, C and A, B, D it
// is 2, so C is left and D entered while A and B stay untouched.
size_t CommonPrefix(const std::vector<ContextNode*>& a, const std::vector<ContextNode*>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// Null when the context has no mapping assigned or the assigned object does not implement the
// interface; both callers treat that as a context that keeps the current mapping.
IInputEventMapping* MappingOf(const Context& context) {
    return dynamic_cast<IInputEventMapping*>(context.m_inputEventMapping.Get());
}

}  // namespace

// Expands to a bare while loop with a co_yield, so it works only inside a coroutine, needs no
// semicolon and can be the body of an if. Both arguments are evaluated again on each pass, so the
// report names what is pending now. If the condition is false at first, no frame is lost.
#define VANTOR_WAIT_WHILE(condition, what)  \
    while (condition) {                    \
        ReportWait(what);                  \
        co_yield nullptr;                  \
    }

// The arguments are taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait. The index i computed below splits both paths:
// entries before it stay, entries of the old path from i on are left, and entries of the new path
// from i on are entered.
rt::Routine ContextManager::RequestContextChangeEnum(std::string newContext, bool isBack, TransitionType type,
                                                     bool isDebug,
                                                     std::optional<std::vector<std::string>> extraAdditiveScenes) {
    // 1. Begin.
    _isInContextTransition = true;
    _targetContext = newContext;
    _newContextNode = Node(newContext);
    _pendingMenus.clear();
    _lastWaitWhat.clear();
    ContextNode* target = _newContextNode;
    // An unknown name ends the routine before any context is left: paths and history stay as they
    // were, the transition flag is released, and the completion event does not fire.
    if (!target) {
        Debug::LogWarning("[ContextManager] Requested context " + newContext + " does not exist.");
        _isInContextTransition = false;
        _targetContext.clear();
        co_return;
    }
    const bool independent = target->m_context->m_isIndependantContext;
    size_t i = 0;
    _newContextPath.clear();
    // An independent context is stacked on the current path instead of replacing part of it. With
    // A, B current and X requested, the new path is A, B, X and i is 2, so nothing is left and
    // only X is entered. A following independent Y gives A, B, Y against A, B, X, so X is left
    // first.
    if (independent) {
        _tempNewContextPath = Chain(target);
        _newContextPath = _currentContextPath;
        _newContextPath.insert(_newContextPath.end(), _tempNewContextPath.begin(), _tempNewContextPath.end());
        if (_currentIndependantContextPath.empty()) _currentIndependantContextPath = _currentContextPath;
        i = CommonPrefix(_newContextPath, _currentIndependantContextPath);
        _previousContextPath = _currentIndependantContextPath;
    } else {
        // Here i is measured against the normal path, while the contexts to leave come from the
        // independent path if there is one. That works because the independent path begins with
        // the normal one: going from A, B, X to A, B, C gives i = 2, so X is left and C entered.
        _newContextPath = Chain(target);
        i = CommonPrefix(_newContextPath, _currentContextPath);
        if (_currentIndependantContextPath.empty()) {
            _previousContextPath = _currentContextPath;
        } else {
            _previousContextPath = _currentIndependantContextPath;
            _currentIndependantContextPath.clear();
        }
    }
    // Local copies, kept in the coroutine frame, so the loops below keep the same paths across all
    // the waits even if the members change.
    const std::vector<ContextNode*> previous = _previousContextPath;
    const std::vector<ContextNode*> next = _newContextPath;
    // Analytics must not stop navigation: a standard exception is logged and the transition goes
    // on.
    try {
        if (auto* analytics = ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>())
            analytics->SendUXMenuEventLog(static_cast<int32_t>(_timeSpentInContext), target,
                                          previous.empty() ? nullptr : previous.back());
        _timeSpentInContext = 0;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    // A back request does not record the context it leaves; otherwise going back would add a new
    // entry to the history it is walking through.
    if (!isBack && !previous.empty()) _previousContexts.push_back(previous.back());
    _allContextsObjects.clear();
    _allParentContextsObjects.clear();
    _waitingOnContextTransitionComplete = 0;

    // May be null, so each later use checks it.
    IInputManager* input = ServicesManager::Get<IInputManager>();

    // 2 to 5. Leave, deepest first.
    for (int j = static_cast<int>(previous.size()) - 1; j >= static_cast<int>(i); --j) {
        Context& left = *previous[j]->m_context;
        // Walks the list backwards, so when a key appears twice the entry with the lowest index is
        // written last.
        for (int g = static_cast<int>(left.m_globalOnExit.size()) - 1; g >= 0; --g)
            Global::SetValue(left.m_globalOnExit[g].m_key, left.m_globalOnExit[g].m_value);
        // The saved mappings form a stack. Entering pushes from the top down and leaving pops from
        // the deepest up, so each context that has a mapping gets back the one that was active
        // before it.
        if (MappingOf(left) && !_previousInputEventMappings.empty()) {
            IInputEventMapping* restored = _previousInputEventMappings.back();
            _previousInputEventMappings.pop_back();
            if (input) input->CurrentEventMapping(restored);
        }
        _contextObjects = ObjectsOf(previous[j]);
        _parentContextObjects = j > 0 ? ObjectsOf(previous[j - 1]) : ObjectList{};
        // Contexts that are not sequential only collect their objects here; those objects get
        // their leave messages together, at the next sequential context or after the loop.
        if (!left.m_isSequential) {
            _allContextsObjects.insert(_allContextsObjects.end(), _contextObjects.begin(), _contextObjects.end());
            _allParentContextsObjects.insert(_allParentContextsObjects.end(), _parentContextObjects.begin(),
                                             _parentContextObjects.end());
        }
        // A copy, so that handlers which change the member list cannot disturb this loop.
        const ObjectList leaving = _contextObjects;
        for (int k = static_cast<int>(leaving.size()) - 1; k >= 0; --k) {
            rt::GameObject* go = leaving[k].Get();
            if (!go) continue;
            Send({leaving[k]}, [](IContextObject& o) { o.OnLeavingTransitionBegin(); });
            // The handler may have destroyed the object, so the reference is tested again before
            // its menus are closed.
            if (leaving[k]) CloseMenus(go, type);
        }
        // A sequential context finishes closing before the loop moves up to its parent. Within
        // each pair of sends the parents hear of the return before the left objects hear of the
        // leave.
        if (left.m_isSequential) {
            VANTOR_WAIT_WHILE(MenusPending(), "the closing of " + PendingMenuNames())
            Send(_parentContextObjects, [](IContextObject& o) { o.OnBackFromChildContext(); });
            Send(_contextObjects, [](IContextObject& o) { o.OnContextLeave(); });
            Send(_allParentContextsObjects, [](IContextObject& o) { o.OnBackFromChildContext(); });
            Send(_allContextsObjects, [](IContextObject& o) { o.OnContextLeave(); });
            _allContextsObjects.clear();
        }
    }
    // Crossfade skips this wait, so the new contexts can start loading while the old menus are
    // still closing.
    if (type != TransitionType::Crossfade)
        VANTOR_WAIT_WHILE(MenusPending(), "the closing of " + PendingMenuNames())
    Send(_allParentContextsObjects, [](IContextObject& o) { o.OnBackFromChildContext(); });
    Send(_allContextsObjects, [](IContextObject& o) { o.OnContextLeave(); });
    _contextObjects.clear();
    _parentContextObjects.clear();
    _allContextsObjects.clear();
    _allParentContextsObjects.clear();

    // 6. Plan the loading.
    int root = -1;
    // Finds the deepest entered context whose scene is not the active one; -1 means no single-mode
    // load is planned. With Hub active and entered scenes Hub, Arena and an empty name, the empty
    // one is skipped and Arena gives root = 1. Independent and debug requests never replace the
    // scene.
    if (!independent && !isDebug) {
        const std::string active = rt::SceneManager::GetActiveScene().GetName();
        for (int k = static_cast<int>(next.size()) - 1; k >= static_cast<int>(i); --k) {
            const std::string& scene = next[k]->m_context->m_contextScene;
            if (!scene.empty() && scene != active) {
                root = k;
                break;
            }
        }
    }
    // Counts the tasks ahead so that progress has a total before the first one starts. With a
    // root, one scene load replaces the separate unloads; without one, each additive scene still
    // loaded adds 1, as the bool converts to 0 or 1.
    int predicted = 0;
    if (root >= 0) {
        predicted = 1;
    } else {
        for (int j = static_cast<int>(previous.size()) - 1; j >= static_cast<int>(i); --j) {
            for (auto& s : previous[j]->m_context->m_additiveScenes) predicted += IsSceneLoaded(s);
            for (auto& s : previous[j]->m_context->m_extraAdditiveScenes) predicted += IsSceneLoaded(s);
        }
    }
    for (size_t k = i; k < next.size(); ++k)
        predicted += static_cast<int>(next[k]->m_context->m_localizedAudioGroups.size() +
                                      next[k]->m_context->m_localizedTextureGroups.size());
    _predictedAdditiveScenes.clear();
    // Contexts above the root are skipped, since the root's single-mode load would discard any
    // scenes loaded for them.
    const size_t start = root >= 0 ? static_cast<size_t>(root) : i;
    for (size_t k = start; k < next.size(); ++k) {
        const Context& c = *next[k]->m_context;
        for (int s = static_cast<int>(c.m_additiveScenes.size()) - 1; s >= 0; --s) {
            const std::string& scene = c.m_additiveScenes[s];
            if (scene.empty() || Contains(_predictedAdditiveScenes, scene)) continue;
            // Without a root the tracked additive scenes remain, so they need no task. With a root
            // they go away and must be counted again.
            if (root < 0 && Contains(_currentAdditiveScenes, scene)) continue;
            _predictedAdditiveScenes.push_back(scene);
            ++predicted;
        }
        predicted += static_cast<int>(c.m_prefabsFromAssetBundles.size() + c.m_prefabsFromResources.size());
    }
    if (extraAdditiveScenes)
        for (int s = static_cast<int>(extraAdditiveScenes->size()) - 1; s >= 0; --s) {
            const std::string& scene = (*extraAdditiveScenes)[s];
            // Scenes already predicted from the contexts are not counted a second time.
            if (!scene.empty() && !Contains(_predictedAdditiveScenes, scene)) ++predicted;
        }
    bool needsInitialisation = false;
    for (size_t k = i; k < next.size(); ++k)
        if (next[k]->m_context->m_initializationTasksCount > 0) {
            needsInitialisation = true;
            predicted += next[k]->m_context->m_initializationTasksCount;
        }
    MainTasks().SetPredictedTasksCount(predicted);
    // Inputs stay disabled until loading and initialisation are over, so the user cannot act on
    // half-built contexts.
    if (input) input->DisableAllInputs(true);

    // 7. Unload what the left contexts brought, when no single-mode load will do it.
    if (root < 0) {
        for (int j = static_cast<int>(previous.size()) - 1; j >= static_cast<int>(i); --j) {
            // Instances may have been destroyed elsewhere, hence the null test. Clearing the list
            // lets the next entry start with no stale references.
            auto& prefabs = previous[j]->m_context->m_instantiatedPrefabs;
            for (int p = static_cast<int>(prefabs.size()) - 1; p >= 0; --p)
                if (auto* go = prefabs[p].Get()) rt::Destroy(go);
            prefabs.clear();
        }
        auto unload = [this](const std::string& scene) {
            // Uses the same loaded test as the prediction, so a scene that is not loaded starts no
            // task.
            if (!IsSceneLoaded(scene)) return;
            MainTasks().StartTask(std::make_shared<UnloadLevelTask>(scene), false);
            // Forget it, so that entering its context again loads it again.
            _currentAdditiveScenes.erase(std::remove(_currentAdditiveScenes.begin(), _currentAdditiveScenes.end(), scene),
                                         _currentAdditiveScenes.end());
        };
        for (int j = static_cast<int>(previous.size()) - 1; j >= static_cast<int>(i); --j) {
            Context& left = *previous[j]->m_context;
            for (int s = static_cast<int>(left.m_additiveScenes.size()) - 1; s >= 0; --s) unload(left.m_additiveScenes[s]);
            for (int s = static_cast<int>(left.m_extraAdditiveScenes.size()) - 1; s >= 0; --s)
                unload(left.m_extraAdditiveScenes[s]);
        }
    }

    // 8. Load.
    VANTOR_WAIT_WHILE(MainTasks().isLoading(), std::string("the unloading tasks"))
    for (size_t k = i; k < next.size(); ++k) {
        // Settings are written for every entered context, also those above the root, from the top
        // down; on a shared key the deeper context writes last.
        const auto& settings = next[k]->m_context->m_globalOnEnter;
        for (int g = static_cast<int>(settings.size()) - 1; g >= 0; --g)
            Global::SetValue(settings[g].m_key, settings[g].m_value);
    }
    if (root >= 0)
        if (auto* bundles = ServicesManager::Get<CobbalEngine::Core::IAssetBundleManager>())
            bundles->LoadBundlesForContext(newContext);
    VANTOR_WAIT_WHILE(MainTasks().isLoading(), std::string("the bundles of the context"))
    if (auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>())
        for (size_t k = i; k < next.size(); ++k) {
            for (auto& group : next[k]->m_context->m_localizedAudioGroups) localization->PreLoadAudioGroup(group, {});
            for (auto& group : next[k]->m_context->m_localizedTextureGroups)
                localization->PreLoadTextureGroup(group, {});
        }
    VANTOR_WAIT_WHILE(MainTasks().isLoading(), std::string("the localized groups"))

    for (size_t j = start; j < next.size(); ++j) {
        Context& entered = *next[j]->m_context;
        std::shared_ptr<AsyncTask> loadingOperation;
        // Single-mode loading belongs to normal requests only. If the scene is already active, or
        // in debug, the operation stays null and the wait below ends at once.
        if (!independent && !entered.m_contextScene.empty()) {
            if (!isDebug && rt::SceneManager::GetActiveScene().GetName() != entered.m_contextScene)
                loadingOperation = MainTasks().StartTask(std::make_shared<LoadLevelTask>(entered.m_contextScene, false), false);
            _currentAdditiveScenes.clear();
            for (int c = static_cast<int>(m_contexts.size()) - 1; c >= 0; --c) m_contexts[c].m_extraAdditiveScenes.clear();
            VANTOR_WAIT_WHILE(loadingOperation && loadingOperation->IsActive(), "the scene " + entered.m_contextScene)
            if (loadingOperation && loadingOperation->status() != AsyncTask::Status::Success)
                // A scene that cannot load never reaches success; the transition goes on without it.
                Debug::LogError("[ContextManager] The scene " + entered.m_contextScene + " of the context " +
                                entered.m_contextTag + " did not load; the transition goes on without it.");
            if (extraAdditiveScenes)
                for (const std::string& scene : *extraAdditiveScenes) {
                    if (scene.empty() || Contains(_currentAdditiveScenes, scene)) continue;
                    MainTasks().StartTask(std::make_shared<LoadLevelTask>(scene, true), false);
                    // Recorded on the context as well as in the current list, so that leaving this
                    // context later finds the scene and unloads it.
                    entered.m_extraAdditiveScenes.push_back(scene);
                    _currentAdditiveScenes.push_back(scene);
                }
        }
        VANTOR_WAIT_WHILE(MainTasks().isLoading(), "the scenes of " + entered.m_contextTag)
        for (int s = static_cast<int>(entered.m_additiveScenes.size()) - 1; s >= 0; --s) {
            const std::string& scene = entered.m_additiveScenes[s];
            // A scene shared by two entered contexts is started once: the first adds it to the
            // list and the second skips it.
            if (scene.empty() || Contains(_currentAdditiveScenes, scene)) continue;
            MainTasks().StartTask(std::make_shared<LoadLevelTask>(scene, true), false);
            _currentAdditiveScenes.push_back(scene);
        }
        VANTOR_WAIT_WHILE(MainTasks().isLoading(), "the additive scenes of " + entered.m_contextTag)
        std::vector<std::shared_ptr<LoadResourceTask<rt::GameObject>>> resourceTasks;
        for (int p = static_cast<int>(entered.m_prefabsFromResources.size()) - 1; p >= 0; --p) {
            auto task = std::make_shared<LoadResourceTask<rt::GameObject>>(entered.m_prefabsFromResources[p]);
            MainTasks().StartTask(task, false);
            // Tasks are stored in reverse and walked in reverse again below, so instances appear
            // in list order: templates P, Q, R are stored as R, Q, P and instantiated as P, Q, R.
            // A task without an asset is skipped.
            resourceTasks.push_back(task);
        }
        VANTOR_WAIT_WHILE(MainTasks().isLoading(), "the templates of " + entered.m_contextTag)
        for (int t = static_cast<int>(resourceTasks.size()) - 1; t >= 0; --t)
            if (rt::GameObject* prefab = resourceTasks[t]->asset())
                entered.m_instantiatedPrefabs.emplace_back(rt::Instantiate(prefab));
    }
    // Runs after all loading, so initialisers on objects from the new scenes and templates can be
    // found. A context with a task count of 0 is passed over even if its objects have an
    // initialiser.
    if (needsInitialisation) {
        for (size_t k = i; k < next.size(); ++k) {
            if (next[k]->m_context->m_initializationTasksCount <= 0) continue;
            ObjectList objects = ObjectsOf(next[k]);
            for (int o = static_cast<int>(objects.size()) - 1; o >= 0; --o)
                if (auto* go = objects[o].Get())
                    if (auto* init = go->GetComponent<IContextInitialize>()) init->OnInitializeContext();
        }
        VANTOR_WAIT_WHILE(MainTasks().isLoading(), std::string("the initialisation tasks"))
    }
    MainTasks().NotifyAsyncLoadingComplete();
    if (input) input->DisableAllInputs(false);

    // 9. Enter, top first.
    for (size_t j = i; j < next.size(); ++j) {
        Context& entered = *next[j]->m_context;
        // At this point _contextObjects still holds the context entered in the previous pass. A
        // sequential context waits for the open menus and ends the transition of everything
        // entered so far; otherwise that context is only queued. For A, B and a sequential C, A is
        // queued, then C's pass notifies B and A, and C is notified at the end.
        if (entered.m_isSequential) {
            VANTOR_WAIT_WHILE(MenusPending(), "the opening of " + PendingMenuNames())
            Send(_contextObjects, [](IContextObject& o) { o.OnEnteringTransitionEnd(); });
            Send(_allContextsObjects, [](IContextObject& o) { o.OnEnteringTransitionEnd(); });
            _allContextsObjects.clear();
        } else {
            _allContextsObjects.insert(_allContextsObjects.end(), _contextObjects.begin(), _contextObjects.end());
        }
        if (IInputEventMapping* mapping = MappingOf(entered)) {
            if (input) {
                // Saves the active mapping before replacing it; the leave loop pops it again.
                _previousInputEventMappings.push_back(input->CurrentEventMapping());
                input->CurrentEventMapping(mapping);
            }
        }
        _contextObjects = ObjectsOf(next[j]);
        // The parent is told before the child's objects get OnContextEnter, so it can store its
        // state, such as the current selection, before the child changes it. At j = i this parent
        // may be a context that stayed open.
        if (j >= 1) {
            _parentContextObjects = ObjectsOf(next[j - 1]);
            Send(_parentContextObjects, [](IContextObject& o) { o.OnChildContextEnter(); });
        } else {
            _parentContextObjects.clear();
        }
        const ObjectList entering = _contextObjects;
        // Skip suppresses the transition for intermediate contexts only: with three contexts in
        // the path, indexes 0 and 1 open directly and index 2 still plays its transition.
        const bool withoutTransition = type == TransitionType::Skip && j + 1 < next.size();
        for (int k = static_cast<int>(entering.size()) - 1; k >= 0; --k) {
            if (!entering[k]) continue;
            Send({entering[k]}, [](IContextObject& o) { o.OnContextEnter(); });
            // Fetched after the message, since the handler may have destroyed the object.
            if (auto* go = entering[k].Get()) OpenMenus(go, withoutTransition);
        }
    }

    // 10. Finish.
    VANTOR_WAIT_WHILE(MenusPending(), "the opening of " + PendingMenuNames())
    _allContextsObjects.insert(_allContextsObjects.end(), _contextObjects.begin(), _contextObjects.end());
    Send(_allContextsObjects, [](IContextObject& o) { o.OnEnteringTransitionEnd(); });
    _allContextsObjects.clear();
    // The independent path is stored separately and the normal path stays unchanged, so the next
    // normal request can still find what lies beneath.
    if (independent)
        _currentIndependantContextPath = next;
    else
        _currentContextPath = next;
    _pendingMenus.clear();
    // The state is reset before the event fires, so listeners already see the transition as
    // finished.
    _isInContextTransition = false;
    _targetContext.clear();
    Debug::Log("Entered context: " + newContext);
    _onContextChangeCompleted.Invoke();
}
