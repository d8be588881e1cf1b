#include "CanvasUpdateRegistry.h"

#include <algorithm>
#include <vector>

#include "Canvas.h"
#include "CanvasScaler.h"
#include "Graphic.h"
#include "LayoutRebuilder.h"
#include "RectTransform.h"

namespace rt {
namespace {

struct State {
    std::vector<Ref<RectTransform>> layout;
    std::vector<Ref<Graphic>> graphics;
    RectTransform* rebuilding = nullptr;
    bool inUpdate = false;
};

State& state() {
    static auto* s = new State();
    return *s;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->GetParent()) ++d;
    return d;
}

}  // namespace

bool CanvasUpdateRegistry::IsRebuildingLayout() { return state().rebuilding != nullptr; }

void CanvasUpdateRegistry::RegisterLayoutRoot(RectTransform* root) {
    auto& s = state();
    if (!root || root == s.rebuilding) return;
    for (auto& r : s.layout)
        if (r.Get() == root) return;
    s.layout.emplace_back(root);
}

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
    auto& s = state();
    if (!graphic) return;
    for (auto& g : s.graphics)
        if (g.Get() == graphic) return;
    s.graphics.emplace_back(graphic);
}

size_t CanvasUpdateRegistry::PendingLayoutRoots() { return state().layout.size(); }

void CanvasUpdateRegistry::PerformUpdate() {
    auto& s = state();
    if (s.inUpdate) return;
    s.inUpdate = true;
    CanvasScaler::HandleAll();
    Canvas::UpdateRootCanvases();
    // Rounds: a rebuild may queue roots elsewhere (a fitter resizing a rectangle under another group).
    for (int round = 0; round < 8 && !s.layout.empty(); ++round) {
        auto batch = std::move(s.layout);
        s.layout.clear();
        std::vector<RectTransform*> roots;
        for (auto& r : batch)
            if (RectTransform* rect = r.Get()) roots.push_back(rect);
        std::stable_sort(roots.begin(), roots.end(),
                         [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* root : roots) {
            if (!IsAlive(root)) continue;
            s.rebuilding = root;
            LayoutRebuilder::Rebuild(root);
            s.rebuilding = nullptr;
        }
    }
    auto graphics = std::move(s.graphics);
    s.graphics.clear();
    for (auto& g : graphics)
        if (Graphic* graphic = g.Get()) graphic->Rebuild();
    s.inUpdate = false;
}

void CanvasUpdateRegistry::Reset() {
    auto& s = state();
    s.layout.clear();
    s.graphics.clear();
    s.rebuilding = nullptr;
    s.inUpdate = false;
}

}  // namespace rt
