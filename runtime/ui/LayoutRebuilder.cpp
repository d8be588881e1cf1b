/*
 * Finds the topmost rectangle affected by a layout change and recomputes the layout below it.
 * MarkLayoutForRebuild only registers that root with CanvasUpdateRegistry; Rebuild does the work,
 * flattening the subtree into a LayoutTree and running a calculate and a control pass for each
 * axis. The tree holds raw pointers and lives for one rebuild, so the components in it must stay
 * alive until the passes end.
 */
#include "LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "Behaviour.h"
#include "CanvasUpdateRegistry.h"
#include "GameObject.h"
#include "InterfaceCast.h"
#include "LayoutInterfaces.h"

namespace rt {
namespace {

// A component that is not a Behaviour has no enabled state of its own, so its object's active
// state decides.
bool Enabled(Component* c) {
    if (auto* b = InterfaceCast<Behaviour>(c)) return b->IsActiveAndEnabled();
    return c->GetGameObject() && c->GetGameObject()->IsActiveInHierarchy();
}

template <class I>
bool HasEnabled(const RectTransform* rect) {
    GameObject* go = rect ? rect->GetGameObject() : nullptr;
    if (!go) return false;
    for (size_t i = 0; i < go->GetComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (InterfaceCast<I>(c) && Enabled(c)) return true;
    }
    return false;
}

// The layout-relevant parts of a subtree, gathered once per rebuild so the four passes need no casts.
// Children are those the node's passes descend into: active rectangles below a node with layout elements,
// a layout group or layout controllers.
struct LayoutTree {
    // Each begin/end pair is a half-open range into the shared vectors below; children holds
    // indices into nodes.
    struct Node {
        int elementsBegin, elementsEnd;
        int controllersBegin, controllersEnd;  // self controllers first
        int childrenBegin, childrenEnd;
        bool hasGroup;
    };
    std::vector<Node> nodes;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    std::vector<int> children;

    int Build(RectTransform* rect) {
        GameObject* go = rect->GetGameObject();
        int index = static_cast<int>(nodes.size());
        // Takes the slot before the recursion, so a parent's index is lower than its descendants'.
        // The node is filled in a local copy and stored at the end, because building children may
        // reallocate nodes.
        nodes.push_back({});
        Node node{};
        node.elementsBegin = static_cast<int>(elements.size());
        node.controllersBegin = static_cast<int>(controllers.size());
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            auto* element = InterfaceCast<ILayoutElement>(c);
            auto* controller = InterfaceCast<ILayoutController>(c);
            if ((!element && !controller) || !Enabled(c)) continue;
            if (element) elements.push_back(element);
            if (!controller) continue;
            node.hasGroup = node.hasGroup || InterfaceCast<ILayoutGroup>(c) != nullptr;
            controllers.push_back(controller);
        }
        // Runs before any child is built, so the range up to the end holds this node's controllers
        // alone. Being stable, it keeps component order within both halves.
        std::stable_partition(
            controllers.begin() + node.controllersBegin, controllers.end(),
            [](ILayoutController* c) { return dynamic_cast<ILayoutSelfController*>(c) != nullptr; });
        node.elementsEnd = static_cast<int>(elements.size());
        node.controllersEnd = static_cast<int>(controllers.size());
        // Collected apart because the recursion adds the children's own ranges to the shared
        // vector; adding directly would mix them. For a root with A and B, and A1 under A, the
        // nodes are root 0, A 1, A1 2, B 3 and children becomes 2, 1, 3: A owns the first entry,
        // the root the other two.
        std::vector<int> below;
        if (node.elementsEnd > node.elementsBegin || node.controllersEnd > node.controllersBegin) {
            for (int i = 0; i < rect->GetChildCount(); ++i) {
                RectTransform* child = RectTransform::From(rect->GetChild(i));
                if (child && child->GetGameObject()->IsActiveInHierarchy()) below.push_back(Build(child));
            }
        }
        node.childrenBegin = static_cast<int>(children.size());
        children.insert(children.end(), below.begin(), below.end());
        node.childrenEnd = static_cast<int>(children.size());
        nodes[index] = node;
        return index;
    }

    // Children go first so that a group can add up sizes that are already current. A node with
    // neither elements nor a group ends the descent.
    void Calculate(int index, int axis) {
        const Node& n = nodes[index];
        if (n.elementsEnd == n.elementsBegin && !n.hasGroup) return;
        for (int c = n.childrenBegin; c < n.childrenEnd; ++c) Calculate(children[c], axis);
        for (int e = n.elementsBegin; e < n.elementsEnd; ++e) {
            if (axis == 0)
                elements[e]->CalculateLayoutInputHorizontal();
            else
                elements[e]->CalculateLayoutInputVertical();
        }
    }

    // The node's controllers run before the descent, so children work from the size their parent
    // has just given them. A node without controllers ends the descent, even if there are
    // controllers further down.
    void Control(int index, int axis) {
        const Node& n = nodes[index];
        if (n.controllersEnd == n.controllersBegin) return;
        for (int c = n.controllersBegin; c < n.controllersEnd; ++c) {
            if (axis == 0)
                controllers[c]->SetLayoutHorizontal();
            else
                controllers[c]->SetLayoutVertical();
        }
        for (int c = n.childrenBegin; c < n.childrenEnd; ++c) Control(children[c], axis);
    }
};

}  // namespace

// Climbs while the direct parent has an enabled layout group, since a child's size can change each
// group above it. With groups on List and Row, a change to a label in Row gives List; a parent
// without a group stops the climb.
RectTransform* LayoutRebuilder::FindLayoutRoot(RectTransform* rect) {
    if (!rect || !rect->GetGameObject() || rect->GetGameObject()->IsTearingDown()) return nullptr;
    RectTransform* root = rect;
    while (RectTransform* parent = RectTransform::From(root->GetParent())) {
        if (!HasEnabled<ILayoutGroup>(parent)) break;
        root = parent;
    }
    // No group above and no controller here means there is nothing to lay out.
    if (root == rect && !HasEnabled<ILayoutController>(rect)) return nullptr;
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (RectTransform* root = FindLayoutRoot(rect)) CanvasUpdateRegistry::RegisterLayoutRoot(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    // Build uses the root's game object without checking it, so that is settled here.
    if (!root || !root->GetGameObject() || !root->GetGameObject()->IsActiveInHierarchy()) return;
    LayoutTree tree;
    int top = tree.Build(root);
    tree.Calculate(top, 0);
    tree.Control(top, 0);
    tree.Calculate(top, 1);
    tree.Control(top, 1);
}

// Runs at once from exactly this rectangle: it neither climbs to a layout root nor goes through
// the registry.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

}  // namespace rt
