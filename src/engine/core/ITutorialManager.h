// The tutorial runtime: collections, completion, the tutorial session id.
#pragma once

#include <cstdint>
#include <string>

#include "IUpdatable.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

// Loads a tutorial collection by id, answers questions about its tutorials and keeps the session
// id. Tutorials are addressed by integer id or by TutorialType, depending on the method. Code that
// needs a session id calls CreateIfNotExistTutorialSessionId first and then reads it with
// GetTutorialSessionId.
class ITutorialManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ITutorialManager")
public:
    using TutorialType = Kyr::Ulm::UlmMessageEnums::TutorialType;

    virtual bool HasCompletedTutorialOfType(TutorialType type) = 0;
    virtual void CloseAllTutorialUI() = 0;
    virtual bool IsLastTutorialOfType(int32_t tutorialId, TutorialType type) = 0;
    virtual void LoadTutorialCollection(int32_t tutorialCollectionId) = 0;
    virtual void MarkAsDone(int32_t tutorialId) = 0;
    // The argument's type picks the overload. A TutorialType cast to an integer would select the
    // version above and be taken as a tutorial id.
    virtual void MarkAsDone(TutorialType tutorialType) = 0;
    virtual void ActivateTutorial(int32_t tutorialId) = 0;
    virtual std::string GetTutorialSessionId() = 0;
    // Returns a plain pointer, so the caller does not take ownership and should check it for null
    // before use.
    virtual Tutorial* GetTutorialById(int32_t tutorialId) = 0;
    // True when it made a new session id.
    virtual bool CreateIfNotExistTutorialSessionId() = 0;
    virtual void DeleteTutorialSessionId() = 0;
    virtual TutorialCollection* GetCurrentTutorialCollection() = 0;
    virtual bool HasTutorialBeenLoaded() = 0;
    virtual void UnregisterAllEvents() = 0;
};

}  // namespace CobbalEngine::Core
