// The context manager that serves when none is configured: requests do nothing, queries answer empty.
#pragma once

#include "IContextManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Accepts context requests without acting on them and reports that no transition is running. Both
// events are real members, so subscribing works, but no method here raises them. Code that
// continues only from onContextChangeCompleted therefore gets no callback from a request made to
// this service.
class NullContextManager : public ScriptableService<NullContextManager, IContextManager> {
    RT_OBJECT(NullContextManager, BaseScriptableService, "CobbalEngine.Core.NullContextManager")
public:
    rt::Event<>& onContextChangeCompleted() override { return completed_; }
    rt::Event<const std::string&>& onContextChangeRequested() override { return requested_; }
    bool IsGameContext() const override { return false; }
    void RequestContextBack() override {}
    void RequestContextBack(std::string_view) override {}
    void RequestCrossFadeContextBack() override {}
    void RequestCrossFadeContextBack(std::string_view) override {}
    // The name is neither stored nor checked, so CurrentContext and TargetContext answer the same
    // before and after a request.
    void RequestContextChange(std::string_view) override {}
    void RequestDebugContextChange(std::string_view) override {}
    void RequestCrossFadeContextChange(std::string_view) override {}
    void RequestImmediateContextChange(std::string_view) override {}
    void RequestContextChangeWithAdditiveScenes(std::string_view, const std::vector<std::string>&) override {}
    void RequestDebugContextChangeWithAdditiveScenes(std::string_view,
                                                     const std::vector<std::string>&) override {}
    void RequestImmediateContextChangeWithAdditiveScenes(std::string_view,
                                                         const std::vector<std::string>&) override {}
    void AddToPreviousContextsStack(std::string_view) override {}
    void SetSceneForContext(std::string_view, std::string_view) override {}
    void ClearTransitionQueue() override {}
    void ClearContextHistory() override {}
    std::string PreviousContext() const override { return {}; }
    std::string CurrentContext() const override { return {}; }
    std::string TargetContext() const override { return {}; }
    // Constant, so a loop that waits for a transition to end leaves at once, even right after a
    // request.
    bool InContextTransition() const override { return false; }

private:
    // Held as members because the accessors hand out references; those references are valid only
    // as long as this service lives.
    rt::Event<> completed_;
    rt::Event<const std::string&> requested_;
};

}  // namespace CobbalEngine::Core
