/*
 * Stores only non-zero orders, in a process-wide table, and notifies PlayerLoop after changes.
 */
#include "ExecutionOrder.h"

#include <unordered_map>

#include "PlayerLoop.h"

namespace rt {
namespace {

std::unordered_map<const TypeInfo*, int>& Table() {
    static auto* table = new std::unordered_map<const TypeInfo*, int>();
    return *table;
}

}  // namespace

void ExecutionOrder::Set(const TypeInfo& type, int order) {
    auto& t = Table();
    auto it = t.find(&type);
    int old = it == t.end() ? 0 : it->second;
    if (order == 0)
        t.erase(&type);
    else
        t[&type] = order;
    // Compares effective orders: 5 to 0 erases the entry and notifies, while 0 on an unlisted type
    // does nothing. The table is updated first, so Get already returns the new order during the
    // notification.
    if (old != order) PlayerLoop::OnExecutionOrderChanged();
}

int ExecutionOrder::Get(const TypeInfo& type) {
    auto& t = Table();
    if (t.empty()) return 0;
    auto it = t.find(&type);
    return it == t.end() ? 0 : it->second;
}

void ExecutionOrder::Clear() {
    if (Table().empty()) return;
    Table().clear();
    PlayerLoop::OnExecutionOrderChanged();
}

}  // namespace rt
