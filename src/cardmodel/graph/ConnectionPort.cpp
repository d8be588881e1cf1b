/*
 * Copies a port's stored fields and resolves its styleID through ConnectionPortManager, keeping
 * the answer until the id changes.
 */
#include "cardmodel/graph/ConnectionPort.h"

#include "cardmodel/graph/ConnectionPortManager.h"
#include "cardmodel/graph/Node.h"

namespace ProjectVantor::CardModel {

ConnectionPort::ConnectionPort(const ConnectionPort& other)
    : rt::Object(other),
      body(other.body),
      direction(other.direction),
      maxConnectionCount(other.maxConnectionCount),
      triggerNumber(other.triggerNumber),
      styleID(other.styleID),
      color(other.color),
      _connections(other._connections) {}

const ConnectionPortStyle* ConnectionPort::connectionStyle() {
    // The flag marks a finished lookup, so an unknown styleID is remembered as none instead of
    // being searched for on each call.
    if (!_styleCached || _styleLookedUp != styleID) {
        _connectionStyle = ConnectionPortManager::GetPortStyle(styleID);
        _styleLookedUp = styleID;
        _styleCached = true;
    }
    return _connectionStyle;
}

// Absent entries count too, since only the list's size is tested.
bool IsConnected(const ConnectionPort* port) {
    return port && !port->connections().empty();
}

}  // namespace ProjectVantor::CardModel
