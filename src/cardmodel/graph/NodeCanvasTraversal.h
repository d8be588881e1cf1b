// NodeCanvasTraversal: the evaluator a canvas runs when it is traversed or one of its nodes changes.
// Owned by its canvas.
#pragma once

namespace ProjectVantor::CardModel {

class NodeCanvas;
class Node;

class NodeCanvasTraversal {
public:
    explicit NodeCanvasTraversal(NodeCanvas& canvas) : nodeCanvas(&canvas) {}
    virtual ~NodeCanvasTraversal() = default;

    NodeCanvas* nodeCanvas;  // the canvas that owns this traversal

    virtual void OnLoadCanvas() {}
    virtual void OnSaveCanvas() {}
    virtual void TraverseAll() = 0;
    virtual void OnChange(Node* node) {}
};

}  // namespace ProjectVantor::CardModel
