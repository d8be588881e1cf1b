// ConnectionKnob: a port drawn as a knob on one side of its node; its connections() are the connected
// ports that are knobs, cached and rebuilt whenever the count of stored connections changes.
#pragma once

#include "cardmodel/graph/ConnectionPort.h"

namespace ProjectVantor::CardModel {

class ConnectionKnob : public ConnectionPort {
    RT_OBJECT(ConnectionKnob, ConnectionPort, "ProjectVantor.CardModel.ConnectionKnob")
public:
    ConnectionKnob() = default;
    ConnectionKnob(const ConnectionKnob& other);

    NodeSide side = NodeSide::Right;
    float sidePosition = 0;
    float sideOffset = 0;

    // The connected knobs, in stored order.
    const std::vector<rt::Ref<ConnectionKnob>>& connections();

    template <class V>
    void Reflect(V& v) {
        ConnectionPort::Reflect(v);
        v("side", side);
        v("sidePosition", sidePosition);
        v("sideOffset", sideOffset);
    }

private:
    int32_t _knobConnectionsNumber = -1;
    std::vector<rt::Ref<ConnectionKnob>> _knobConnectionsAsList;
};

}  // namespace ProjectVantor::CardModel
