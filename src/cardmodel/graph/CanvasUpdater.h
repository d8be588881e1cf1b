// CanvasUpdater: constant evaluation of a canvas. Each node recomputes its constants from the values its
// connected inputs carry and writes its results to its outputs, in dependency order, starting from the
// nodes that changed. Connections of the types that carry match-time data are not followed.
//
// Evaluation runs in passes over a work list until a pass makes no progress; nodes left in the list are
// reported. It is not re-entrant for one canvas (one work list).
#pragma once

#include <unordered_set>
#include <vector>

#include "cardmodel/graph/NodeCanvasTraversal.h"

namespace ProjectVantor::CardModel {

class CanvasUpdater final : public NodeCanvasTraversal {
public:
    explicit CanvasUpdater(NodeCanvas& canvas) : NodeCanvasTraversal(canvas) {}

    // Starts from every node whose inputs are all connected (or that has none).
    void TraverseAll() override;
    // Starts from the changed node; what feeds it is taken as it is.
    void OnChange(Node* node) override;

    const std::vector<Node*>& workList() const { return m_workList; }

private:
    void StartCalculation();
    bool ContinueCalculation(Node* node);
    bool RemoveFromWorkList(Node* node);

    std::vector<Node*> m_workList;
    // The nodes whose calculation is under way further up the current chain: a loop of nodes that allow
    // recursion ends there instead of recursing without end.
    std::unordered_set<Node*> _continuing;
    bool _droppedBlocking = false;
};

}  // namespace ProjectVantor::CardModel
