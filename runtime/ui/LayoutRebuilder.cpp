#include "LayoutRebuilder.h"

#include <vector>

#include "Behaviour.h"
#include "CanvasUpdateRegistry.h"
#include "GameObject.h"
#include "LayoutInterfaces.h"

namespace rt {
namespace {

bool Enabled(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
    return c->GetGameObject() && c->GetGameObject()->IsActiveInHierarchy();
}

template <class I>
void Collect(const RectTransform* rect, std::vector<I*>& out) {
    GameObject* go = rect->GetGameObject();
    for (size_t i = 0; i < go->GetComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (auto* item = dynamic_cast<I*>(c); item && Enabled(c)) out.push_back(item);
    }
}

template <class I>
bool HasEnabled(const RectTransform* rect) {
    std::vector<I*> found;
    if (rect && rect->GetGameObject()) Collect(rect, found);
    return !found.empty();
}

void Calculate(RectTransform* rect, int axis) {
    if (!rect || !rect->GetGameObject() || !rect->GetGameObject()->IsActiveInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    Collect(rect, elements);
    // A subtree without layout elements or groups holds no input for this root.
    if (elements.empty() && !HasEnabled<ILayoutGroup>(rect)) return;
    for (int i = 0; i < rect->GetChildCount(); ++i) Calculate(dynamic_cast<RectTransform*>(rect->GetChild(i)), axis);
    for (ILayoutElement* e : elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rect, int axis) {
    if (!rect || !rect->GetGameObject() || !rect->GetGameObject()->IsActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    Collect(rect, controllers);
    if (controllers.empty()) return;
    auto apply = [axis](ILayoutController* c) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) apply(c);
    // The controllers may have changed the children; read them afresh.
    for (int i = 0; i < rect->GetChildCount(); ++i) Control(dynamic_cast<RectTransform*>(rect->GetChild(i)), axis);
}

}  // namespace

RectTransform* LayoutRebuilder::FindLayoutRoot(RectTransform* rect) {
    if (!rect || !rect->GetGameObject() || rect->GetGameObject()->IsTearingDown()) return nullptr;
    RectTransform* root = rect;
    while (auto* parent = dynamic_cast<RectTransform*>(root->GetParent())) {
        if (!HasEnabled<ILayoutGroup>(parent)) break;
        root = parent;
    }
    if (root == rect && !HasEnabled<ILayoutController>(rect)) return nullptr;
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (RectTransform* root = FindLayoutRoot(rect)) CanvasUpdateRegistry::RegisterLayoutRoot(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Rebuild(layoutRoot);
}

}  // namespace rt
