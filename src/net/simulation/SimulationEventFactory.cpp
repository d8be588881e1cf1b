/*
 * Turns received messages of the game-server family into simulation events. The general Create
 * picks the concrete message class by type id and hands over to the header's typed Create.
 * Subscriptions call the typed one directly, as each already knows its message class. Both expand
 * the same list of kinds.
 */
#include "net/simulation/SimulationEventFactory.h"

#include <type_traits>
#include <utility>

namespace ProjectVantor::Messages {

namespace Messaging = Kyr::Mobile::Messaging::ClientGameServer;

std::shared_ptr<const SimulationEvent> SimulationEventFactory::Create(
    const Kyr::Mobile::Core::KyMessage& message) {
    // Type ids are only meaningful within a family: another family may reuse them.
    if (message.FamilyName() != Messaging::Family::Tag) return nullptr;
    switch (message.GetUShortMsgType()) {
#define KY_CASE_(Msg, Event)     \
    case Messaging::Msg::TypeId: \
        return Create(static_cast<const Messaging::Msg&>(message));
        // The cast in each case also selects the typed overload; without it Create would call
        // itself endlessly.
        KY_SIMULATION_EVENT_KINDS(KY_CASE_)
#undef KY_CASE_
        default:
            return nullptr;
    }
}

std::vector<rt::Subscription> SimulationEventFactory::SubscribeToEventMessages(EventHandler handler,
                                                                               bool withFxBehaviour) {
    // One handler shared by the subscriptions, so a handler with state keeps a single state.
    auto shared = std::make_shared<EventHandler>(std::move(handler));
    std::vector<rt::Subscription> tokens;
#define KY_SUBSCRIBE_(Msg, Event)                                                                    \
    if (withFxBehaviour || !std::is_same_v<Messaging::Msg, Messaging::MsgFxBehaviourEventMessage>) { \
        tokens.push_back(Kyr::Mobile::Core::ReceivedEvent<Messaging::Msg>().Subscribe(               \
            [shared](const Messaging::Msg& m) { (*shared)(m.simulationType, Create(m)); }));         \
    }
    KY_SIMULATION_EVENT_KINDS(KY_SUBSCRIBE_)
#undef KY_SUBSCRIBE_
    return tokens;
}

}  // namespace ProjectVantor::Messages
