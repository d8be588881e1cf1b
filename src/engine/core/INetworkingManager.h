// The match session's link to the game server: the simulation events it receives, and the player's
// commands. The pointer lists are valid for the length of the call that raises them; the shared lists
// carry the same batches with events a listener may keep (the match controller holds a prediction until
// its next frame), and an implementation raises both for every batch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Event.h"
#include "IUpdatable.h"
#include "ServiceTypes.h"
#include "Vector2.h"

namespace CobbalEngine::Core {

class INetworkingManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.INetworkingManager")
public:
    using SimulationEvents = std::vector<const ProjectVantor::Messages::SimulationEvent*>;

    virtual rt::Event<const SimulationEvents&>& onPredictionReceived() = 0;
    virtual rt::Event<const SimulationEvents&>& onMessageReceived() = 0;
    using SharedSimulationEvents = std::vector<std::shared_ptr<const ProjectVantor::Messages::SimulationEvent>>;
    virtual rt::Event<const SharedSimulationEvents&>& onPredictionEventsReceived() { return predictionEvents_; }
    virtual rt::Event<const SharedSimulationEvents&>& onMessageEventsReceived() { return messageEvents_; }
    virtual void Ready() = 0;
    virtual void PlayCard(int32_t cardIndex, rt::Vector2 position) = 0;
    virtual void PlayPower(rt::Vector2 position) = 0;
    virtual void StartTutorialStep(int32_t tutorialStepId) = 0;
    virtual void SetAIDisabled(bool disable) = 0;
    virtual void EndPreGameTutorial() = 0;
    virtual void Disconnect() = 0;

private:
    rt::Event<const SharedSimulationEvents&> predictionEvents_;
    rt::Event<const SharedSimulationEvents&> messageEvents_;
};

}  // namespace CobbalEngine::Core
