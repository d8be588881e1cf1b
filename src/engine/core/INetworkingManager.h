// The match session's link to the game server: the simulation events it receives, and the player's
// commands. The session reuses the lists it raises: a listener may use a list only during the call, and
// copies what it keeps (a copied event pointer keeps its event alive).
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
    using SimulationEvents = std::vector<std::shared_ptr<const ProjectVantor::Messages::SimulationEvent>>;

    virtual rt::Event<const SimulationEvents&>& onPredictionReceived() = 0;
    virtual rt::Event<const SimulationEvents&>& onMessageReceived() = 0;
    virtual void Ready() = 0;
    virtual void PlayCard(int32_t cardIndex, rt::Vector2 position) = 0;
    virtual void PlayPower(rt::Vector2 position) = 0;
    virtual void StartTutorialStep(int32_t tutorialStepId) = 0;
    virtual void SetAIDisabled(bool disable) = 0;
    virtual void EndPreGameTutorial() = 0;
    virtual void Disconnect() = 0;
};

}  // namespace CobbalEngine::Core
