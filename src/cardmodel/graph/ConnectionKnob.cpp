/*
 * Copies a knob's stored placement and derives its list of connected knobs from the port's stored
 * connections on demand.
 */
#include "cardmodel/graph/ConnectionKnob.h"

namespace ProjectVantor::CardModel {

ConnectionKnob::ConnectionKnob(const ConnectionKnob& other)
    : ConnectionPort(other),
      side(other.side),
      sidePosition(other.sidePosition),
      sideOffset(other.sideOffset) {}

const std::vector<rt::Ref<ConnectionKnob>>& ConnectionKnob::connections() {
    const auto count = static_cast<int32_t>(_connections.size());
    // Compares stored counts, not list sizes: three connections with one non-knob cache two
    // entries under count 3. The initial -1 forces the first build.
    if (count != _knobConnectionsNumber) {
        _knobConnectionsAsList.clear();
        for (const auto& c : _connections)
            if (auto* knob = dynamic_cast<ConnectionKnob*>(c.Get()))
                _knobConnectionsAsList.emplace_back(knob);
        _knobConnectionsNumber = count;
    }
    return _knobConnectionsAsList;
}

}  // namespace ProjectVantor::CardModel
