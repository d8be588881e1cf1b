#include "CanvasUpdateRegistry.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Canvas.h"
#include "CanvasScaler.h"
#include "Graphic.h"
#include "LayoutRebuilder.h"
#include "RectTransform.h"

namespace rt {
namespace {

struct State {
    // The raw pointer is the key in `queued`, dropped even when the object is gone by then.
    std::vector<std::pair<const Object*, Ref<RectTransform>>> layout;
    std::vector<std::pair<const Object*, Ref<Graphic>>> graphics;
    std::unordered_set<const Object*> queued;  // in layout or graphics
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

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return state().rebuilding != nullptr;
}

void CanvasUpdateRegistry::RegisterLayoutRoot(RectTransform* root) {
    auto& s = state();
    if (!root || root == s.rebuilding || !s.queued.insert(root).second) return;
    s.layout.emplace_back(root, Ref<RectTransform>(root));
}

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
    auto& s = state();
    if (!graphic || !s.queued.insert(graphic).second) return;
    s.graphics.emplace_back(graphic, Ref<Graphic>(graphic));
}

size_t CanvasUpdateRegistry::PendingLayoutRoots() {
    return state().layout.size();
}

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
        for (auto& [key, ref] : batch) {
            s.queued.erase(key);
            if (RectTransform* rect = ref.Get()) roots.push_back(rect);
        }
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
    for (auto& [key, ref] : graphics) s.queued.erase(key);
    for (auto& [key, ref] : graphics)
        if (Graphic* graphic = ref.Get()) graphic->Rebuild();
    s.inUpdate = false;
}

void CanvasUpdateRegistry::Reset() {
    auto& s = state();
    s.layout.clear();
    s.graphics.clear();
    s.queued.clear();
    s.rebuilding = nullptr;
    s.inUpdate = false;
}

}  // namespace rt
