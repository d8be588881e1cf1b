/*
 * Queues predicted simulation events from the server and plays them against a moving time. Receive
 * stages or merges a prediction, TakePending makes it the playing list, and Play hands each due
 * event to Dispatch, which picks the handler by event type. Staged and playing events sit in
 * separate lists, so a new prediction changes nothing on screen until TakePending runs. Before the
 * swap, the old list is played up to the moment the new prediction was simulated.
 */
#include "match/playback/EventPlayback.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/debugging/Debug.h"
#include "net/core/KyEnum.h"

namespace ProjectVantor::Match {

using CobbalEngine::Debug;
using Messages::EventType;

// Only the playing list is emptied; a staged prediction and its flag stay as they are.
void EventPlayback::Reset() {
    _simulationEvents.clear();
    _simulationEvents.reserve(16);
}

void EventPlayback::Receive(const EventList& incoming, PlaybackHandlers& handlers) {
    if (!incoming.empty() && _hasServerPrediction) {
        Debug::Log(
            "New prediction received, while unprocessed predictions still in queue. Merging predictions.");
        // The moment the new prediction was simulated decides which staged events survive; a null
        // first event makes it 0.
        const float T = incoming.front() ? incoming.front()->ServerSimulatedAt() : 0;
        EventList& pending = _currentServerPrediction;
        // Runs backwards so that an erase does not shift the entries still to be visited.
        for (size_t k = pending.size(); k-- > 0;) {
            if (!pending[k]) {
                Debug::Log(fmt::format("Merging predictions, the prediction at index {} was null", k));
                continue;
            }
            // Drops what the new prediction replaces: events starting after T and events with no
            // end. With T = 10, an event from 8 to 9 stays, one starting at 12 goes, and one from
            // 8 with end -1 goes.
            if (pending[k]->StartTimestamp() > T || pending[k]->EndTimestamp() == -1)
                pending.erase(pending.begin() + static_cast<long>(k));
        }
        pending.insert(pending.end(), incoming.begin(), incoming.end());
    } else {
        // An empty incoming list also comes through here and overwrites whatever was staged.
        _currentServerPrediction.assign(incoming.begin(), incoming.end());
        _hasServerPrediction = true;
    }
    // Rebuilt from the whole merged list, so events kept from the earlier prediction count again
    // and their lifetimes can be reported to the handler a second time.
    _predictionObjectsIndexes.reset();
    const EventList& pending = _currentServerPrediction;
    for (size_t k = pending.size(); k-- > 0;) {
        const EventPtr& e = pending[k];
        if (!e) {
            Debug::Log(fmt::format("New prediction received, the prediction at index {} was null", k));
            continue;
        }
        if (e->EventType() != EventType::ObjectLifetime) continue;
        const auto& lifetime = static_cast<const Messages::ObjectLifetimeEvent&>(*e);
        const uint32_t index = lifetime.Target().m_index;
        // Guards the bit set against an index outside its size; such an event is still considered
        // for the handler call below.
        if (index < ObjectTable::kObjectCount) _predictionObjectsIndexes.set(index);
        // A start before the simulated moment means the object already existed when the server
        // made the prediction.
        if (lifetime.StartTimestamp() < lifetime.ServerSimulatedAt()) handlers.PredictedExistingObject(lifetime);
    }
}

bool EventPlayback::TakePending(float step, PlaybackHandlers& handlers) {
    if (!_hasServerPrediction) return false;
    EventList& pending = _takenServerPrediction;
    // Swapping leaves the staging list free, so a Receive made from a handler during the catch-up
    // below would not touch the events being taken. It also lets the lists reuse their storage.
    pending.swap(_currentServerPrediction);
    _hasServerPrediction = false;
    bool replaced = false;
    if (pending.empty() && !_simulationEvents.empty()) {
        // An empty prediction carries no moment to catch up to and nothing to play: keep the list.
        Debug::LogWarning("An empty prediction was received while events were playing; it is ignored.");
    } else {
        // Catches the old list up first, so that its events due by the new moment are not lost in
        // the swap. front() is never reached on an empty list: that case with events still playing
        // went to the branch above, and with none playing the first test fails.
        if (!_simulationEvents.empty() && pending.front()) Play(pending.front()->ServerSimulatedAt(), step, handlers);
        _simulationEvents.swap(pending);
        replaced = true;
    }
    pending.clear();  // the events played before, or the empty prediction
    return replaced;
}

void EventPlayback::Play(float t, float step, PlaybackHandlers& handlers) {
    // While content loads nothing is dispatched or erased, so due events wait for a later call.
    if (handlers.ContentLoading()) return;
    for (size_t k = 0; k < _simulationEvents.size();) {
        // A copy of the shared pointer keeps the event alive while its handler runs.
        const EventPtr e = _simulationEvents[k];
        if (!e) {
            ++k;
            continue;
        }
        const float s = e->StartTimestamp(), x = e->EndTimestamp();
        const EventType kind = e->EventType();
        // Lets instant events and object lifetimes start up to one step early. With t = 1.00 and
        // step = 0.02, an instant event at 1.015 plays now, while a trajectory from 1.015 to 2
        // waits until t reaches its start.
        const bool near = std::fabs(s - t) < step && (s == x || kind == EventType::ObjectLifetime);
        if (s > t && !near) {
            ++k;
            continue;
        }
        // Held in the list, not dropped, until the local hero exists.
        if (kind == EventType::IsObjective && !handlers.LocalHeroExists()) {
            ++k;
            continue;
        }
        // Handlers must not change the playing list, because k is used on it again right after
        // this call.
        Dispatch(e, t, handlers);
        // Instant events play once. An event from 1 to 2 is dispatched on each pass, for example
        // at t = 1.5, then a last time at t = 2.1 before it is erased. A negative end never
        // expires here, so such an event stays until the list is replaced or reset.
        if (s == x || (x >= 0 && t >= x))
            _simulationEvents.erase(_simulationEvents.begin() + static_cast<long>(k));
        else
            ++k;
    }
}

// The static casts have no runtime check, so the event type must match the concrete class.
// Handlers that take t can work out the state at that moment; the others get the same event again
// on every pass while it lasts, so they must tolerate repeats.
void EventPlayback::Dispatch(const EventPtr& event, float t, PlaybackHandlers& h) {
    using namespace Messages;
    const SimulationEvent& e = *event;
    switch (e.EventType()) {
        case EventType::GameOver:
            // Game over and card played pass on shared ownership, so their handlers may keep the
            // event; the other handlers get a reference they should not hold beyond the call.
            return h.SetGameOver(std::static_pointer_cast<const GameOverEvent>(event));
        case EventType::CardPlayed:
            return h.CardPlayed(std::static_pointer_cast<const CardPlayedEvent>(event));
        case EventType::LinearTrajectory:
        case EventType::PhysicsTrajectory:
            return h.Trajectory(static_cast<const TrajectoryEvent&>(e), t);
        case EventType::Teleport:
            return h.Teleport(static_cast<const TeleportEvent&>(e));
        case EventType::HomingTrajectory:
        case EventType::ConstrainedHomingTrajectory:
            return h.HomingTrajectory(static_cast<const HomingTrajectoryEvent&>(e), t);
        case EventType::RotateAroundTrajectory:
            return h.RotateAroundTrajectory(static_cast<const RotateAroundTrajectoryEvent&>(e), t);
        case EventType::StickToObject:
            return h.StickToObject(static_cast<const StickToObjectEvent&>(e), t);
        case EventType::Health:
            return h.Health(static_cast<const HealthEvent&>(e));
        case EventType::Armor:
            return h.Armor(static_cast<const ArmorEvent&>(e));
        case EventType::Mana:
            return h.Mana(static_cast<const ManaEvent&>(e), t);
        case EventType::Stun:
            return h.Stun(static_cast<const StunEvent&>(e), t);
        case EventType::ObjectLifetime:
            // Because of the early start in Play, t can lie slightly before the event's own start.
            return h.ObjectLifetime(static_cast<const ObjectLifetimeEvent&>(e), t);
        case EventType::ObjectSpawned:
            return h.ObjectSpawned(static_cast<const ObjectSpawnedEvent&>(e));
        case EventType::IsObjective:
            return h.IsObjective(static_cast<const IsObjectiveEvent&>(e));
        case EventType::RemovePlatforms2D:
            return h.RemovePlatforms2D(static_cast<const RemovePlatforms2DEvent&>(e));
        case EventType::EnablePlatforms2D:
            return h.EnablePlatforms2D(static_cast<const EnablePlatforms2DEvent&>(e));
        case EventType::RemoveNoActionAreas:
            return h.RemoveNoActionAreas(static_cast<const RemoveNoActionAreasEvent&>(e));
        case EventType::EnableNoActionAreas:
            return h.EnableNoActionAreas(static_cast<const EnableNoActionAreasEvent&>(e));
        case EventType::RemoveGoalZones:
            return h.RemoveGoalZones(static_cast<const RemoveGoalZonesEvent&>(e));
        case EventType::EnableGoalZones:
            return h.EnableGoalZones(static_cast<const EnableGoalZonesEvent&>(e));
        case EventType::EnableCannonTriggerAreas:
            return h.EnableCannonTriggerAreas(static_cast<const EnableCannonTriggerAreasEvent&>(e));
        case EventType::RemoveCannonTriggerAreas:
            return h.RemoveCannonTriggerAreas(static_cast<const RemoveCannonTriggerAreasEvent&>(e));
        case EventType::RemoveFogBlocker:
            return h.RemoveFogBlocker(static_cast<const RemoveFogBlockerEvent&>(e));
        case EventType::LockZone:
            return h.LockZone(static_cast<const LockZoneEvent&>(e));
        case EventType::Fill:
            return h.Fill(static_cast<const FillEvent&>(e), t);
        case EventType::ScaleStartToEnd:
        case EventType::LinearScale:
            return h.Scale(static_cast<const ScaleEvent&>(e), t);
        case EventType::InterruptAction:
            return h.InterruptAction(static_cast<const InterruptActionEvent&>(e));
        case EventType::CardPlayedVisual:
            return h.CardPlayedVisualEventHandler(static_cast<const CardPlayedVisualEvent&>(e));
        case EventType::PointCollected:
            return h.PointCollected(static_cast<const PointCollectedEvent&>(e));
        case EventType::StartCatchUpCannonMode:
            return h.StartCatchUpCannonMode(static_cast<const StartCatchUpCannonModeEvent&>(e));
        case EventType::StopCatchUpCannonMode:
            return h.StopCatchUpCannonMode(static_cast<const StopCatchUpCannonModeEvent&>(e));
        case EventType::Animation:
            return h.Animation(static_cast<const AnimationEvent&>(e));
        case EventType::InverseKinematic:
            return h.InverseKinematic(static_cast<const IkEvent&>(e));
        case EventType::LookAt:
            return h.LookAt(static_cast<const LookAtEvent&>(e));
        case EventType::RemoveColliderAreas:
            return h.RemoveColliderAreas(static_cast<const RemoveColliderAreasEvent&>(e));
        case EventType::Visibility:
            return h.Visibility(static_cast<const VisibilityEvent&>(e));
        case EventType::SpineEvent:
            return h.SpineEvent(static_cast<const Messages::SpineEvent&>(e));
        case EventType::Flip:
            return h.FlipEvent(static_cast<const Messages::FlipEvent&>(e));
        case EventType::QuadSwitchEvent:
            return h.QuadSwitch(static_cast<const QuadSwitchEvent&>(e));
        case EventType::Ch3BossPartDamaging:
            return h.BossPartDamaging(static_cast<const Ch3BossPartDamagingEvent&>(e));
        case EventType::Ch3BossWeaponActionEvent:
            return h.BossWeaponAction(static_cast<const BossCh3WeaponActionEvent&>(e));
        case EventType::QuadraticBezierTrajectory:
            return h.QuadraticBezierTrajectory(static_cast<const QuadraticBezierTrajectoryEvent&>(e), t);
        case EventType::ToggleStream:
            return h.ToggleStream(static_cast<const ToggleStreamEvent&>(e));
        case EventType::FxBehaviour:
            return h.FxBehaviour(static_cast<const FxBehaviourEvent&>(e));
        // A type without a case is only logged. Play still applies the usual end rule, so an event
        // with a duration logs again on each pass until it ends.
        default:
            Debug::LogError(fmt::format(
                "An invalid simulation event was received as part of a prediction. Event type was {}",
                Kyr::Mobile::Core::EnumName(e.EventType())));
    }
}

}  // namespace ProjectVantor::Match
