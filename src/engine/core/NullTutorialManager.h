// The tutorial service that serves when none is configured: no tutorial, nothing completed.
#pragma once

#include "ITutorialManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Answers the tutorial interface with nothing found and nothing done, and keeps no record of the
// calls it gets. Marking, loading or activating a tutorial therefore leaves the later answers
// unchanged.
class NullTutorialManager : public ScriptableService<NullTutorialManager, ITutorialManager> {
    RT_OBJECT(NullTutorialManager, BaseScriptableService, "CobbalEngine.Core.NullTutorialManager")
public:
    bool HasCompletedTutorialOfType(TutorialType) override { return false; }
    void CloseAllTutorialUI() override {}
    bool IsLastTutorialOfType(int32_t, TutorialType) override { return false; }
    void LoadTutorialCollection(int32_t) override {}
    void MarkAsDone(int32_t) override {}
    void MarkAsDone(TutorialType) override {}
    void ActivateTutorial(int32_t) override {}
    std::string GetTutorialSessionId() override { return {}; }
    Tutorial* GetTutorialById(int32_t) override { return nullptr; }
    // No id comes into being: GetTutorialSessionId still gives an empty string afterwards.
    bool CreateIfNotExistTutorialSessionId() override { return false; }
    void DeleteTutorialSessionId() override {}
    TutorialCollection* GetCurrentTutorialCollection() override { return nullptr; }
    // Stays false even after LoadTutorialCollection, so waiting for it to turn true would never
    // end.
    bool HasTutorialBeenLoaded() override { return false; }
    void UnregisterAllEvents() override {}
};

}  // namespace CobbalEngine::Core
