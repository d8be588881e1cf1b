#include "cardmodel/graph/CanvasUpdater.h"

#include <algorithm>
#include <atomic>

#include "Log.h"
#include "cardmodel/graph/NodeCanvas.h"

namespace ProjectVantor::CardModel {
namespace {

uint64_t NextCalculationStamp() {
    static std::atomic<uint64_t> clock{0};
    return ++clock;
}

// Whether a node feeding this one through a followed connection was calculated after it.
bool FedSinceLastCalculation(const Node& node) {
    for (ConnectionPort* port : node.inputPorts) {
        if (Node::IsNotFollowed(port)) continue;
        for (const auto& connection : port->connections()) {
            ConnectionPort* other = connection.Get();
            Node* feeder = other ? other->body.Get() : nullptr;
            if (feeder && feeder->calculationStamp > node.calculationStamp) return true;
        }
    }
    return false;
}

}  // namespace

void CanvasUpdater::TraverseAll() {
    m_workList.clear();
    for (auto& node : nodeCanvas->nodes) {
        if (!node || !node->isInput()) continue;
        node->ClearCalculation(false);
        m_workList.push_back(node.get());
    }
    StartCalculation();
}

void CanvasUpdater::OnChange(Node* node) {
    if (!node) return;
    node->ClearCalculation(false);
    m_workList.assign(1, node);
    StartCalculation();
}

bool CanvasUpdater::RemoveFromWorkList(Node* node) {
    auto it = std::find(m_workList.begin(), m_workList.end(), node);
    if (it == m_workList.end()) return false;
    m_workList.erase(it);
    return true;
}

bool CanvasUpdater::ContinueCalculation(Node* node) {
    if (node->BlockCalculation()) {
        if (RemoveFromWorkList(node)) _droppedBlocking = true;
        return false;
    }
    // A node that allows recursion is calculated again only when what feeds it has changed since: reached
    // once per connection (one output feeding two inputs of the next node), it would otherwise be calculated
    // once per path, doubling the work at every such step.
    if (node->calculated && (!node->AllowRecursion() || !FedSinceLastCalculation(*node))) {
        RemoveFromWorkList(node);
        return true;
    }
    if (_continuing.count(node)) return false;
    if (!node->DescendantsCalculated(m_workList) || !node->Calculate()) {
        if (std::find(m_workList.begin(), m_workList.end(), node) == m_workList.end())
            m_workList.push_back(node);
        return false;
    }
    node->calculated = true;
    node->calculationStamp = NextCalculationStamp();
    RemoveFromWorkList(node);
    if (!node->ContinueOutputsCalculation()) return true;

    _continuing.insert(node);
    for (ConnectionPort* port : node->outputPorts) {
        if (Node::IsNotFollowed(port)) continue;
        for (const auto& connection : port->connections()) {
            ConnectionPort* other = connection.Get();
            Node* next = other ? other->body.Get() : nullptr;
            if (next) ContinueCalculation(next);
        }
    }
    _continuing.erase(node);
    return true;
}

void CanvasUpdater::StartCalculation() {
    if (m_workList.empty()) return;
    _continuing.clear();
    bool progress = true;
    while (progress) {
        progress = false;
        _droppedBlocking = false;
        // Entries removed before the index shift the rest down (the entry moved into the visited position
        // is skipped this pass); entries appended during the pass are visited in it.
        for (size_t i = 0; i < m_workList.size(); ++i)
            if (ContinueCalculation(m_workList[i])) progress = true;
        // Dropping a blocking node makes no progress but may have made the pass skip the next entry.
        if (_droppedBlocking) progress = true;
    }
    if (m_workList.empty()) return;
    const std::string canvas = nodeCanvas->DisplayName();
    rt::Log::Warning(canvas + ": did not complete calculation! " + std::to_string(m_workList.size()) +
                     " nodes block calculation from advancing!");
    for (Node* node : m_workList) rt::Log::Warning(canvas + ": " + node->GetName() + " blocks calculation!");
}

}  // namespace ProjectVantor::CardModel
