// Deep copies of the nodes a rule asset owns: copying an asset copies its whole expression tree.
#pragma once

#include <memory>
#include <vector>

namespace CobbalEngine::Rules {

template <class T>
std::unique_ptr<T> CloneRule(const std::unique_ptr<T>& node) {
    return node ? std::unique_ptr<T>(static_cast<T*>(node->CloneRaw())) : nullptr;
}

template <class T>
std::vector<std::unique_ptr<T>> CloneRules(const std::vector<std::unique_ptr<T>>& nodes) {
    std::vector<std::unique_ptr<T>> copies;
    copies.reserve(nodes.size());
    for (const auto& node : nodes) copies.push_back(CloneRule(node));
    return copies;
}

}  // namespace CobbalEngine::Rules
