#include "net/simulation/SimulationEventFactory.h"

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
        KY_SIMULATION_EVENT_KINDS(KY_CASE_)
#undef KY_CASE_
        default:
            return nullptr;
    }
}

}  // namespace ProjectVantor::Messages
