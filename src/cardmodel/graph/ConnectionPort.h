// ConnectionPort: a port of a node, joined by connections to ports of other nodes of the same canvas.
//
// A port belongs to its node (which owns it) and lives as long as the node; connections are weak, so a
// connection to a port that is gone reads as absent. Connections are stored on both ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"
#include "cardmodel/graph/ConnectionPortStyle.h"

namespace ProjectVantor::CardModel {

class Node;

enum class Direction : int32_t { None = 0, In = 1, Out = 2 };
enum class ConnectionCount : int32_t { Single = 0, Multi = 1, Max = 2 };
enum class NodeSide : int32_t { Bottom = 1, Right = 2, Top = 3, Left = 4 };

class ConnectionPort : public rt::Object {
    RT_OBJECT(ConnectionPort, rt::Object, "ProjectVantor.CardModel.ConnectionPort")
public:
    ConnectionPort() = default;
    // A copy keeps the stored fields (connections and body still name the source's) and drops the caches.
    ConnectionPort(const ConnectionPort& other);
    ConnectionPort& operator=(const ConnectionPort&) = delete;

    rt::Ref<Node> body;  // the node that owns the port
    Direction direction = Direction::None;
    ConnectionCount maxConnectionCount = ConnectionCount::Single;
    int32_t triggerNumber = 0;
    std::string styleID;
    rt::Color color = rt::Color::White();  // editor drawing colour, not stored
    std::vector<rt::Ref<ConnectionPort>> _connections;

    // The stored connections, in stored order; an entry may be absent until the canvas is validated.
    const std::vector<rt::Ref<ConnectionPort>>& connections() const { return _connections; }
    // The connection type named by styleID, looked up once per styleID; none when unknown.
    const ConnectionPortStyle* connectionStyle();

    template <class V>
    void Reflect(V& v) {
        v("direction", direction);
        v("maxConnectionCount", maxConnectionCount);
        v("triggerNumber", triggerNumber);
        v("styleID", styleID);
    }

protected:
    // The cached lookup is redone when styleID changes.
    std::string _styleLookedUp;
    const ConnectionPortStyle* _connectionStyle = nullptr;
    bool _styleCached = false;
};

// True when the port exists and has at least one stored connection.
bool IsConnected(const ConnectionPort* port);

}  // namespace ProjectVantor::CardModel
