// The stored form of a canvas: one JSON document holding the canvas's fields and its nodes in authoring
// order, each node with its kind, name, fields and ports; ports carry document-wide "$id"s and list the
// ids of the ports they are connected to. docs/cardmodel.md describes the format.
//
// Documents are outside input: counts are capped, unknown node kinds and unreadable entries become broken
// (null) entries that Validate later removes, connections that break the connection rules are dropped,
// and every problem is reported in the reading context.
#pragma once

#include "Reflection.h"

namespace ProjectVantor::CardModel {

class NodeCanvas;
class Node;

class CanvasDocument {
public:
    static constexpr size_t kMaxNodes = 2048;
    static constexpr size_t kMaxDynamicPortsPerNode = 256;
    static constexpr size_t kMaxConnectionsPerPort = 1024;
    static constexpr size_t kMaxConnections = 65536;

    // Replaces the canvas's content with the document's. A document over a cap loads no nodes.
    static void Read(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context);
    // The two halves of Read: the canvas's own fields and annotations, then its nodes and connections.
    static void ReadCanvas(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context);
    static void ReadNodes(NodeCanvas& canvas, const rt::Json& json, rt::JsonReadContext& context);
    static void Write(const NodeCanvas& canvas, rt::Json& json, rt::JsonWriteContext& context);

    // One node's own fields (no ports), for a node read or written on its own.
    static void ReadNodeFields(Node& node, const rt::Json& json, rt::JsonReadContext& context);
    static void WriteNodeFields(Node& node, rt::Json& json, rt::JsonWriteContext& context);
};

}  // namespace ProjectVantor::CardModel
