/*
 * Builds a kind's full description by copying the resolved base and laying the declared
 * differences over it; the Take overloads skip whatever was left unset.
 */
#include "cardmodel/graph/NodeKind.h"

namespace ProjectVantor::CardModel {
namespace {

void Take(bool& target, KindFlag flag) {
    // State -1 keeps the inherited value; 0 writes false and 1 writes true.
    if (flag.IsSet()) target = flag.state == 1;
}

void Take(Vector2& target, KindSize size) {
    if (size.set) target = Vector2(size.x, size.y);
}

}  // namespace

NodeKind NodeKind::Resolve(const char* id, const rt::TypeInfo& type, const NodeKind& base,
                           const NodeKindInfo& info) {
    NodeKind kind = base;
    kind.id = id ? id : type.name;
    kind.type = &type;
    if (info.title) kind.title = info.title;
    // Menu path and hidden start afresh instead of coming from the base, so a kind derived from a
    // hidden one is visible unless it says otherwise itself.
    kind.menuPath = info.menuPath ? info.menuPath : "";
    kind.hidden = false;
    Take(kind.hidden, info.hidden);
    Take(kind.defaultSize, info.defaultSize);
    Take(kind.minSize, info.minSize);
    Take(kind.autoLayout, info.autoLayout);
    Take(kind.allowRecursion, info.allowRecursion);
    Take(kind.blockCalculation, info.blockCalculation);
    Take(kind.continueOutputsCalculation, info.continueOutputsCalculation);
    Take(kind.canBeDeleted, info.canBeDeleted);
    Take(kind.canBeDuplicated, info.canBeDuplicated);
    return kind;
}

}  // namespace ProjectVantor::CardModel
