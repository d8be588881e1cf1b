// SimulationEventBatches: gathers the event messages of the game server into batches. A batch begin opens
// the batch of its kind (instant or prediction; any other kind counts as instant), its end raises the
// collected list, empty or not, and starts a new one; the lists are reused, so a listener that keeps the
// events copies them. An event outside any batch is raised alone. Irregular brackets are logged and played
// on; events of an unknown kind are dropped. Main thread only.
#pragma once

#include <memory>

#include "engine/core/INetworkingManager.h"
#include "net/shared/UlmMessageEnums.h"

namespace ProjectVantor::Messages {
class SimulationEvent;
}

namespace ProjectVantor::Session {

class SimulationEventBatches {
public:
    using SimulationType = Kyr::Ulm::UlmMessageEnums::SimulationType;
    using Events = CobbalEngine::Core::INetworkingManager::SimulationEvents;
    using Raised = rt::Event<const Events&>;

    // Developer sessions log every event ("Message Received : ...") and treat a lone game start like any
    // other lone event.
    explicit SimulationEventBatches(bool developer) : _developer(developer) {}

    void Begin(SimulationType type);
    void End(SimulationType type, Raised& onMessageReceived, Raised& onPredictionReceived);
    void Route(SimulationType type, std::shared_ptr<const Messages::SimulationEvent> event,
               Raised& onMessageReceived, Raised& onPredictionReceived);

    bool InstantOpen() const { return _instantOpen; }
    bool PredictionOpen() const { return _predictionOpen; }
    size_t Collected(SimulationType type) const {
        return type == SimulationType::Prediction ? _prediction.size() : _instant.size();
    }

private:
    bool _developer;
    Events _instant, _prediction;
    Events _raisedInstant, _raisedPrediction;  // the lists being raised (empty between batches)
    bool _raising = false;
    bool _instantOpen = false, _predictionOpen = false;
};

}  // namespace ProjectVantor::Session
