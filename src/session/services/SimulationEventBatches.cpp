#include "SimulationEventBatches.h"

#include "engine/debugging/Debug.h"
#include "net/simulation/SimulationEvents.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;

void SimulationEventBatches::Begin(SimulationType type) {
    if (type == SimulationType::Prediction) {
        if (_predictionOpen) Debug::LogError("New prediction SimulationEvent batch opened while the prevoius one is still open!");
        _predictionOpen = true;
        return;
    }
    if (_instantOpen) Debug::LogError("New instant SimulationEvent batch opened while the prevoius one is still open!");
    _instantOpen = true;
}

void SimulationEventBatches::End(SimulationType type, Raised& onMessageReceived, Raised& onPredictionReceived) {
    const bool prediction = type == SimulationType::Prediction;
    bool& open = prediction ? _predictionOpen : _instantOpen;
    Events& list = prediction ? _prediction : _instant;
    Raised& raised = prediction ? onPredictionReceived : onMessageReceived;
    if (!open) Debug::LogError("Tried to close SimulationEvent batch without opening it!");
    // Handed over whole: the next batch grows a list of its own.
    Events handed = std::move(list);
    list = Events();
    open = false;
    if (!raised.Empty()) raised.Invoke(handed);
}

void SimulationEventBatches::Route(SimulationType type, std::shared_ptr<const Messages::SimulationEvent> event,
                                   Raised& onMessageReceived, Raised& onPredictionReceived) {
    if (type != SimulationType::Instant && type != SimulationType::Prediction) return;
    const bool prediction = type == SimulationType::Prediction;
    if (_developer) Debug::Log(prediction ? "Message Received : Prediction" : "Message Received : Instant");
    if (prediction ? _predictionOpen : _instantOpen) {
        (prediction ? _prediction : _instant).push_back(std::move(event));
        return;
    }
    const bool gameStart = dynamic_cast<const Messages::GameStartEvent*>(event.get()) != nullptr;
    if (_developer || !gameStart) Debug::LogError("Message received outside of batch!");
    Raised& raised = prediction ? onPredictionReceived : onMessageReceived;
    if (!raised.Empty()) raised.Invoke(Events{std::move(event)});
}

}  // namespace ProjectVantor::Session
