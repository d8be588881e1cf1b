// Builds the event object that a simulation event message becomes. The match session services call it from
// their handlers of the event messages and pass the result on with the message's simulationType.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Event.h"

#include "net/core/KyMessage.h"
#include "net/messaging/ClientGameServer.h"
#include "net/simulation/EventBlockPool.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/ManaEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/PlayerHandEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"
#include "net/simulation/SimulationEvents.h"
#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

// Each event message of the game-server family and the event class it becomes.
// clang-format off
#define KY_SIMULATION_EVENT_KINDS(X) \
    X(MsgHomingTrajectoryEventMessage, HomingTrajectoryEvent) \
    X(MsgConstrainedHomingTrajectoryEventMessage, ConstrainedHomingTrajectoryEvent) \
    X(MsgLinearTrajectoryEventMessage, LinearTrajectoryEvent) \
    X(MsgPhysicsTrajectoryEventMessage, PhysicsTrajectoryEvent) \
    X(MsgQuadraticBezierTrajectoryEventMessage, QuadraticBezierTrajectoryEvent) \
    X(MsgRotateAroundTrajectoryEventMessage, RotateAroundTrajectoryEvent) \
    X(MsgStickToObjectEventMessage, StickToObjectEvent) X(MsgTeleportEventMessage, TeleportEvent) \
    X(MsgCardPlayedEventMessage, CardPlayedEvent) X(MsgToggleStreamEventMessage, ToggleStreamEvent) \
    X(MsgCardPlayedVisualEventMessage, CardPlayedVisualEvent) \
    X(MsgObjectLifetimeEventMessage, ObjectLifetimeEvent) \
    X(MsgInterruptActionEventMessage, InterruptActionEvent) \
    X(MsgLinearScaleEventMessage, LinearScaleEvent) \
    X(MsgScaleStartToEndEventMessage, ScaleStartToEndEvent) X(MsgAnimationEventMessage, AnimationEvent) \
    X(MsgArmorEventMessage, ArmorEvent) X(MsgBossCh3WeaponActionEventMessage, BossCh3WeaponActionEvent) \
    X(MsgCh3BossPartDamagingEventMessage, Ch3BossPartDamagingEvent) \
    X(MsgEnableCannonTriggerAreasEventMessage, EnableCannonTriggerAreasEvent) \
    X(MsgEnableNoActionAreasEventMessage, EnableNoActionAreasEvent) \
    X(MsgEnablePlatforms2DEventMessage, EnablePlatforms2DEvent) X(MsgFillEventMessage, FillEvent) \
    X(MsgFlipEventMessage, FlipEvent) X(MsgGameOverEventMessage, GameOverEvent) \
    X(MsgGameStartEventMessage, GameStartEvent) X(MsgHealthEventMessage, HealthEvent) \
    X(MsgIkEventMessage, IkEvent) X(MsgIsObjectiveEventMessage, IsObjectiveEvent) \
    X(MsgLockZoneEventMessage, LockZoneEvent) X(MsgLookAtEventMessage, LookAtEvent) \
    X(MsgManaEventMessage, ManaEvent) X(MsgObjectSpawnedEventMessage, ObjectSpawnedEvent) \
    X(MsgPlayerHandEventMessage, PlayerHandEvent) X(MsgPlayerPowerEventMessage, PlayerPowerEvent) \
    X(MsgPointCollectedEventMessage, PointCollectedEvent) X(MsgQuadSwitchEventMessage, QuadSwitchEvent) \
    X(MsgRemoveCannonTriggerAreasEventMessage, RemoveCannonTriggerAreasEvent) \
    X(MsgRemoveColliderAreasEventMessage, RemoveColliderAreasEvent) \
    X(MsgRemoveFogBlockerEventMessage, RemoveFogBlockerEvent) \
    X(MsgRemoveNoActionAreasEventMessage, RemoveNoActionAreasEvent) \
    X(MsgRemovePlatforms2DEventMessage, RemovePlatforms2DEvent) X(MsgSpineEventMessage, SpineEvent) \
    X(MsgStartCatchUpCannonModeEventMessage, StartCatchUpCannonModeEvent) \
    X(MsgStopCatchUpCannonModeEventMessage, StopCatchUpCannonModeEvent) X(MsgStunEventMessage, StunEvent) \
    X(MsgVisibilityEventMessage, VisibilityEvent) X(MsgEnableGoalZonesEventMessage, EnableGoalZonesEvent) \
    X(MsgRemoveGoalZonesEventMessage, RemoveGoalZonesEvent) \
    X(MsgFxBehaviourEventMessage, FxBehaviourEvent)
// clang-format on

template <class M>
struct EventOf;
#define KY_EVENT_OF_(Msg, Event)                                    \
    template <>                                                     \
    struct EventOf<Kyr::Mobile::Messaging::ClientGameServer::Msg> { \
        using type = Event;                                         \
    };
KY_SIMULATION_EVENT_KINDS(KY_EVENT_OF_)
#undef KY_EVENT_OF_

template <class M>
using EventOfT = typename EventOf<M>::type;

// A message class that becomes a simulation event.
template <class M>
concept SimulationEventMessage = requires {
    typename EventOf<M>::type;
};

class SimulationEventFactory {
public:
    // The event of a simulation event message of the game-server family; empty for any other message.
    static std::shared_ptr<const SimulationEvent> Create(const Kyr::Mobile::Core::KyMessage& message);

    template <SimulationEventMessage M>
    static std::shared_ptr<const EventOfT<M>> Create(const M& message) {
        return std::allocate_shared<const EventOfT<M>>(EventAllocator<EventOfT<M>>(), message.EventRecord());
    }

    using EventHandler = std::function<void(Kyr::Ulm::UlmMessageEnums::SimulationType,
                                            std::shared_ptr<const SimulationEvent>)>;
    // Subscribes `handler` to every simulation event message, in the order of the kinds above (without
    // the FX behaviour message when `withFxBehaviour` is false): it gets each received message's simulation
    // type and its event. Dropping the tokens unsubscribes. One place compiles the fifty subscriptions.
    static std::vector<rt::Subscription> SubscribeToEventMessages(EventHandler handler,
                                                                  bool withFxBehaviour = true);
};

}  // namespace ProjectVantor::Messages
