#include "CanvasUpdateRegistry.h"

#include <algorithm>
#include <memory_resource>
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
    // Steady frames allocate nothing: the set's nodes come back to this pool, and the lists being worked
    // on keep their capacity from frame to frame.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_set<const Object*> queued{&pool};  // in layout or graphics
    std::vector<std::pair<const Object*, Ref<RectTransform>>> layoutBatch;
    std::vector<std::pair<const Object*, Ref<Graphic>>> graphicsBatch;
    struct Root {
        int depth;
        size_t order;  // queued order: equal depths keep it
        RectTransform* rect;
    };
    std::vector<Root> roots;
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
        auto& batch = s.layoutBatch;
        batch.swap(s.layout);
        s.layout.clear();
        auto& roots = s.roots;
        roots.clear();
        for (auto& [key, ref] : batch) {
            s.queued.erase(key);
            if (RectTransform* rect = ref.Get()) roots.push_back({Depth(rect), roots.size(), rect});
        }
        batch.clear();
        std::sort(roots.begin(), roots.end(), [](const State::Root& a, const State::Root& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
        });
        for (const State::Root& root : roots) {
            if (!IsAlive(root.rect)) continue;
            s.rebuilding = root.rect;
            LayoutRebuilder::Rebuild(root.rect);
            s.rebuilding = nullptr;
        }
    }
    auto& graphics = s.graphicsBatch;
    graphics.swap(s.graphics);
    s.graphics.clear();
    for (auto& [key, ref] : graphics) s.queued.erase(key);
    for (auto& [key, ref] : graphics)
        if (Graphic* graphic = ref.Get()) graphic->Rebuild();
    graphics.clear();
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
