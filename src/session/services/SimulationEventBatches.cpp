/*
 * Sorts incoming server events into two separate lists, instant and prediction, and hands each
 * list to its listeners when its batch closes. Begin marks a kind as open, Route appends to an
 * open list or raises the event by itself, and End raises what was collected. Listeners run inside
 * End and Route, so they may call back into this object before those return.
 */
#include "SimulationEventBatches.h"

#include "engine/debugging/Debug.h"
#include "net/simulation/SimulationEvents.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;

void SimulationEventBatches::Begin(SimulationType type) {
    if (type == SimulationType::Prediction) {
        if (_predictionOpen)
            Debug::LogError(
                "New prediction SimulationEvent batch opened while the prevoius one is still open!");
        _predictionOpen = true;
        return;
    }
    // A second begin does not clear the list, so events already collected go out with the next
    // end.
    if (_instantOpen)
        Debug::LogError("New instant SimulationEvent batch opened while the prevoius one is still open!");
    _instantOpen = true;
}

void SimulationEventBatches::End(SimulationType type, Raised& onMessageReceived,
                                 Raised& onPredictionReceived) {
    const bool prediction = type == SimulationType::Prediction;
    bool& open = prediction ? _predictionOpen : _instantOpen;
    Events& list = prediction ? _prediction : _instant;
    Events& spare = prediction ? _raisedPrediction : _raisedInstant;
    Raised& raised = prediction ? onPredictionReceived : onMessageReceived;
    if (!open) Debug::LogError("Tried to close SimulationEvent batch without opening it!");
    // The collected list trades places with its kind's spare (empty) one, which is raised: both keep their
    // capacity, so a steady stream of batches allocates nothing. A batch ended while one is being raised
    // gets a list of its own.
    Events own;
    const bool nested = _raising;
    Events& handed = nested ? own : spare;
    handed.swap(list);
    // Closed before the raise, so a listener that begins a batch of the same kind finds its flag
    // still set when End returns.
    open = false;
    _raising = true;
    if (!raised.Empty()) raised.Invoke(handed);
    handed.clear();
    // Restores the outer value, not false: after a nested End the outer list is still being
    // raised, so a further End inside that raise must also use a list of its own.
    _raising = nested;
}

void SimulationEventBatches::Route(SimulationType type,
                                   std::shared_ptr<const Messages::SimulationEvent> event,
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
