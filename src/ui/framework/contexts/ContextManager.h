// ContextManager: the service behind IContextManager that owns the application's navigation state. Contexts
// form a tree by their parent names; the application stands on a path from a root to the current context,
// plus, while an independent context (an overlay) is active, that context's own chain on top. Requests only
// queue up; at most one is taken per frame, validated against the state of that moment, and carried out by
// the transition routine, one at a time.
//
// Bad input never throws: an unknown context name is a warning and the request is dropped; a duplicate
// record or a parent that names no record is an error line at initialisation (the duplicate is ignored, the
// orphan becomes a root). A transition that waits on a menu, a scene or the loading tasks logs what it waits
// for once per second of real time, so a context that never reports does not stall the client silently.
// Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Context.h"
#include "IContextObject.h"
#include "Coroutine.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ScriptableService.h"

namespace CobbalEngine::Core {
class IInputEventMapping;
}
namespace CobbalEngine::Tasks {
class TasksManager;
}
class AbstractMenu;

class ContextManager : public CobbalEngine::Core::ScriptableService<ContextManager, CobbalEngine::Core::IContextManager> {
    RT_OBJECT(ContextManager, BaseScriptableService, "ContextManager")
public:
    enum class TransitionType : int32_t { Normal = 0, Skip = 1, Crossfade = 2 };

    class ContextRequest {
    public:
        virtual ~ContextRequest() = default;
        std::string m_context;
    };
    class ContextHistoryRequest : public ContextRequest {};
    class ContextChangeRequest : public ContextRequest {
    public:
        bool m_isBack = false;
        TransitionType m_transitionType = TransitionType::Normal;
        bool m_isDebug = false;
        std::optional<std::vector<std::string>> m_extraAdditiveScenes;
    };

    std::vector<Context> m_contexts;
    std::string m_emptySceneContext;
    std::string m_splashScreenSceneContext;

    ContextManager() = default;
    // A copy of the asset: the authored contexts, with a fresh navigation state.
    ContextManager(const ContextManager& other)
        : ScriptableService(other),
          m_contexts(other.m_contexts),
          m_emptySceneContext(other.m_emptySceneContext),
          m_splashScreenSceneContext(other.m_splashScreenSceneContext) {}
    ContextManager& operator=(const ContextManager&) = delete;

    static void RegisterCreateMethod();

    // IContextManager
    rt::Event<>& onContextChangeCompleted() override { return _onContextChangeCompleted; }
    rt::Event<const std::string&>& onContextChangeRequested() override { return _onContextChangeRequested; }
    bool IsGameContext() const override;
    void RequestContextBack() override;
    void RequestContextBack(std::string_view contextGroup) override;
    void RequestCrossFadeContextBack() override;
    void RequestCrossFadeContextBack(std::string_view contextGroup) override;
    void RequestContextChange(std::string_view newContext) override;
    void RequestDebugContextChange(std::string_view newContext) override;
    void RequestCrossFadeContextChange(std::string_view newContext) override;
    void RequestImmediateContextChange(std::string_view newContext) override;
    void RequestContextChangeWithAdditiveScenes(std::string_view newContext,
                                                const std::vector<std::string>& extraAdditiveScenes) override;
    void RequestDebugContextChangeWithAdditiveScenes(std::string_view newContext,
                                                     const std::vector<std::string>& extraAdditiveScenes) override;
    void RequestImmediateContextChangeWithAdditiveScenes(std::string_view newContext,
                                                         const std::vector<std::string>& extraAdditiveScenes) override;
    void AddToPreviousContextsStack(std::string_view context) override;
    void SetSceneForContext(std::string_view context, std::string_view scene) override;
    void ClearTransitionQueue() override { _transitionQueue.clear(); }
    void ClearContextHistory() override { _previousContexts.clear(); }
    std::string PreviousContext() const override;
    std::string CurrentContext() const override;
    std::string TargetContext() const override { return _targetContext; }
    bool InContextTransition() const override { return _isInContextTransition; }

    // Completion callback of every menu the transition opens or closes.
    void OnContextTransitionComplete();

    void OnInitialize() override;
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;

    // The transition routine for one validated request, not yet started.
    rt::Routine RequestContextChangeEnum(std::string newContext, bool isBack, TransitionType transitionType,
                                         bool isDebug, std::optional<std::vector<std::string>> extraAdditiveScenes);

    // Read-only views for tools and tests.
    const ContextNode* FindNode(std::string_view name) const;
    const std::vector<ContextNode*>& CurrentContextPath() const { return _currentContextPath; }
    const std::vector<ContextNode*>& CurrentIndependantContextPath() const { return _currentIndependantContextPath; }
    const std::vector<ContextNode*>& PreviousContexts() const { return _previousContexts; }  // bottom first
    const std::vector<std::string>& CurrentAdditiveScenes() const { return _currentAdditiveScenes; }
    size_t QueuedRequestCount() const { return _transitionQueue.size(); }
    int WaitingOnContextTransitionComplete() const { return _waitingOnContextTransitionComplete; }

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_contexts", m_contexts);
        v("m_emptySceneContext", m_emptySceneContext);
        v("m_splashScreenSceneContext", m_splashScreenSceneContext);
    }

private:
    using ObjectList = std::vector<rt::Ref<rt::GameObject>>;
    struct PendingMenu {
        rt::Ref<AbstractMenu> menu;
        std::string name;
        std::shared_ptr<bool> done;
    };

    void Queue(std::unique_ptr<ContextRequest> request);
    void QueueChange(std::string_view context, bool isBack, TransitionType type, bool isDebug,
                     std::optional<std::vector<std::string>> extra, bool raiseRequested);
    void HandleRequest(ContextRequest& request);
    ContextNode* Node(std::string_view name) const;
    std::vector<ContextNode*> Chain(ContextNode* node) const;
    static ObjectList ObjectsOf(const ContextNode* node);
    // Each component implementing IContextObject of each live object, both walked last to first.
    template <class F>
    static void Send(const ObjectList& objects, F&& message) {
        for (int k = static_cast<int>(objects.size()) - 1; k >= 0; --k) {
            rt::GameObject* go = objects[k].Get();
            if (!go) continue;
            std::vector<IContextObject*> components;
            go->GetComponents(components);
            for (int c = static_cast<int>(components.size()) - 1; c >= 0; --c) message(*components[c]);
        }
    }
    void CloseMenus(rt::GameObject* object, TransitionType type);
    void OpenMenus(rt::GameObject* object, bool withoutTransition);
    void Track(AbstractMenu* menu, bool accepted, const std::shared_ptr<bool>& done);
    bool MenusPending() const { return _waitingOnContextTransitionComplete > 0; }
    // Logs, at most once per second of real time, what the running transition is waiting for.
    void ReportWait(const std::string& what);
    std::string PendingMenuNames() const;
    static CobbalEngine::Tasks::TasksManager& MainTasks();

    std::unordered_map<std::string, std::unique_ptr<ContextNode>> _contexts;
    std::vector<ContextNode*> _currentContextPath;
    std::vector<ContextNode*> _currentIndependantContextPath;
    std::vector<std::string> _currentAdditiveScenes;
    std::string _targetContext;
    rt::Event<> _onContextChangeCompleted;
    rt::Event<const std::string&> _onContextChangeRequested;
    std::vector<ContextNode*> _previousContexts;  // the top is the back
    std::vector<CobbalEngine::Core::IInputEventMapping*> _previousInputEventMappings;
    std::deque<std::unique_ptr<ContextRequest>> _transitionQueue;
    bool _isInContextTransition = false;
    int _waitingOnContextTransitionComplete = 0;
    float _timeSpentInContext = 0;

    ContextNode* _newContextNode = nullptr;
    std::vector<ContextNode*> _previousContextPath;
    std::vector<ContextNode*> _newContextPath;
    std::vector<ContextNode*> _tempNewContextPath;
    ObjectList _contextObjects;
    ObjectList _parentContextObjects;
    ObjectList _allContextsObjects;
    ObjectList _allParentContextsObjects;
    std::vector<std::string> _predictedAdditiveScenes;
    std::vector<PendingMenu> _pendingMenus;
    double _lastWaitReport = 0;
    std::string _lastWaitWhat;
};
