// EventPlayback: the server's predicted events on their way to the match. It holds the pending prediction
// (merged when a second one comes before the next frame), the objects that prediction names, and the
// playback list that the pending prediction replaces whole at the start of a frame. Each frame it plays the
// events whose time has come, dispatching each by kind to one handler of PlaybackHandlers, and drops those
// that are instantaneous or have ended; lasting events are played again every frame until their end.
// The clock that says what time it is, and what the handlers do, belong to the controller. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "match/objects/ObjectTable.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/ManaEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"
#include "net/simulation/SimulationEvents.h"
#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Match {

using EventPtr = std::shared_ptr<const Messages::SimulationEvent>;
using EventList = std::vector<EventPtr>;

// What the playback hands each event kind to. The bodies ignore the event, so a handler set overrides only
// the kinds it acts on. "now" is the match time the list is played at.
class PlaybackHandlers {
public:
    virtual ~PlaybackHandlers() = default;

    // While the match's content is loading nothing plays; the events wait in the list.
    virtual bool ContentLoading() const { return false; }
    // Objective events wait in the list until the local hero exists.
    virtual bool LocalHeroExists() const { return false; }
    // A lifetime of the pending prediction for an object that existed when the server predicted from it.
    virtual void PredictedExistingObject(const Messages::ObjectLifetimeEvent&) {}

    virtual void SetGameOver(const std::shared_ptr<const Messages::GameOverEvent>&) {}
    virtual void CardPlayed(const std::shared_ptr<const Messages::CardPlayedEvent>&) {}
    virtual void Trajectory(const Messages::TrajectoryEvent&, float /*now*/) {}
    virtual void Teleport(const Messages::TeleportEvent&) {}
    virtual void HomingTrajectory(const Messages::HomingTrajectoryEvent&, float /*now*/) {}
    virtual void RotateAroundTrajectory(const Messages::RotateAroundTrajectoryEvent&, float /*now*/) {}
    virtual void StickToObject(const Messages::StickToObjectEvent&, float /*now*/) {}
    virtual void QuadraticBezierTrajectory(const Messages::QuadraticBezierTrajectoryEvent&, float /*now*/) {}
    virtual void Health(const Messages::HealthEvent&) {}
    virtual void Armor(const Messages::ArmorEvent&) {}
    virtual void Mana(const Messages::ManaEvent&, float /*now*/) {}
    virtual void Stun(const Messages::StunEvent&, float /*now*/) {}
    virtual void ObjectLifetime(const Messages::ObjectLifetimeEvent&, float /*now*/) {}
    virtual void ObjectSpawned(const Messages::ObjectSpawnedEvent&) {}
    virtual void IsObjective(const Messages::IsObjectiveEvent&) {}
    virtual void RemovePlatforms2D(const Messages::RemovePlatforms2DEvent&) {}
    virtual void EnablePlatforms2D(const Messages::EnablePlatforms2DEvent&) {}
    virtual void RemoveNoActionAreas(const Messages::RemoveNoActionAreasEvent&) {}
    virtual void EnableNoActionAreas(const Messages::EnableNoActionAreasEvent&) {}
    virtual void RemoveGoalZones(const Messages::RemoveGoalZonesEvent&) {}
    virtual void EnableGoalZones(const Messages::EnableGoalZonesEvent&) {}
    virtual void EnableCannonTriggerAreas(const Messages::EnableCannonTriggerAreasEvent&) {}
    virtual void RemoveCannonTriggerAreas(const Messages::RemoveCannonTriggerAreasEvent&) {}
    virtual void RemoveFogBlocker(const Messages::RemoveFogBlockerEvent&) {}
    virtual void LockZone(const Messages::LockZoneEvent&) {}
    virtual void Fill(const Messages::FillEvent&, float /*now*/) {}
    virtual void Scale(const Messages::ScaleEvent&, float /*now*/) {}
    virtual void InterruptAction(const Messages::InterruptActionEvent&) {}
    virtual void CardPlayedVisualEventHandler(const Messages::CardPlayedVisualEvent&) {}
    virtual void PointCollected(const Messages::PointCollectedEvent&) {}
    virtual void StartCatchUpCannonMode(const Messages::StartCatchUpCannonModeEvent&) {}
    virtual void StopCatchUpCannonMode(const Messages::StopCatchUpCannonModeEvent&) {}
    virtual void Animation(const Messages::AnimationEvent&) {}
    virtual void InverseKinematic(const Messages::IkEvent&) {}
    virtual void LookAt(const Messages::LookAtEvent&) {}
    virtual void RemoveColliderAreas(const Messages::RemoveColliderAreasEvent&) {}
    virtual void Visibility(const Messages::VisibilityEvent&) {}
    virtual void SpineEvent(const Messages::SpineEvent&) {}
    virtual void FlipEvent(const Messages::FlipEvent&) {}
    virtual void QuadSwitch(const Messages::QuadSwitchEvent&) {}
    virtual void BossPartDamaging(const Messages::Ch3BossPartDamagingEvent&) {}
    virtual void BossWeaponAction(const Messages::BossCh3WeaponActionEvent&) {}
    virtual void ToggleStream(const Messages::ToggleStreamEvent&) {}
    virtual void FxBehaviour(const Messages::FxBehaviourEvent&) {}
};

class EventPlayback {
public:
    // The events being played, in the order the prediction listed them.
    const EventList& Events() const { return _simulationEvents; }
    bool HasPendingPrediction() const { return _hasServerPrediction; }
    const EventList& PendingPrediction() const { return _currentServerPrediction; }
    // The slots whose objects the pending prediction (the latest received) holds a lifetime for.
    const ObjectTable::SlotSet& PredictionObjects() const { return _predictionObjectsIndexes; }

    // A new match: nothing plays and nothing is pending.
    void Reset();
    // A prediction batch. Merged into a pending one that the frame has not taken yet (the pending events
    // starting after the moment the new one was predicted from, and the open-ended ones, give way to it);
    // otherwise, or when empty, it becomes the pending prediction. Then the objects it names are gathered
    // and each lifetime of an object that already existed is handed to PredictedExistingObject.
    void Receive(const EventList& incoming, PlaybackHandlers& handlers);
    // Start of a frame: the pending prediction, if any, replaces the playback list after the old list was
    // played up to the moment the server predicted from. An empty prediction keeps a playing list (it has
    // no moment to catch up to). True when the list was replaced.
    bool TakePending(float step, PlaybackHandlers& handlers);
    // Plays the events whose start has come by time t (an instantaneous or lifetime event up to one fixed
    // step early), removing those that are instantaneous or ended by t.
    void Play(float t, float step, PlaybackHandlers& handlers);
    // One event to its handler by kind; a kind that predictions never carry is logged.
    static void Dispatch(const EventPtr& event, float now, PlaybackHandlers& handlers);

private:
    EventList _simulationEvents;
    // The prediction waiting for the next frame (valid while _hasServerPrediction), and the one taken from
    // it there. The three lists trade places rather than being made again, so a steady stream of predictions
    // allocates nothing.
    EventList _currentServerPrediction;
    EventList _takenServerPrediction;
    bool _hasServerPrediction = false;
    // A set of slots, so a prediction allocates nothing here.
    ObjectTable::SlotSet _predictionObjectsIndexes;
};

}  // namespace ProjectVantor::Match
