#include "SceneContents.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "Component.h"
#include "GameObject.h"
#include "PointerMap.h"
#include "SceneManager.h"
#include "Transform.h"
#include "TypeInfo.h"

namespace rt {
namespace {

uint64_t g_version = 1;

struct Kept {
    const TypeInfo* type;
    std::vector<Component*> components;
    PointerMap<uint32_t> places;  // each component's index in `components`
};

std::deque<Kept>& KeptLists() {
    // Never destroyed: objects may still leave the scenes as the program ends. A list handed out stays where
    // it is as others join.
    static auto* kept = new std::deque<Kept>();
    return *kept;
}

Kept* KeptFor(const Component& component) {
    for (Kept& k : KeptLists())
        if (component.IsA(*k.type)) return &k;
    return nullptr;
}

}  // namespace

uint64_t SceneContents::GetVersion() {
    return g_version;
}

void SceneContents::Changed() {
    ++g_version;
}

void SceneContents::Counted(Component* component, bool inScene) {
    if (KeptLists().empty()) return;
    Kept* kept = KeptFor(*component);
    if (!kept) return;
    std::vector<Component*>& list = kept->components;
    if (inScene) {
        if (kept->places.insert(component, static_cast<uint32_t>(list.size()))) list.push_back(component);
        return;
    }
    const uint32_t* found = kept->places.find(component);
    if (!found) return;
    const uint32_t at = *found;
    kept->places.erase(component);
    if (at + 1 < list.size()) {
        list[at] = list.back();
        kept->places[list[at]] = at;
    }
    list.pop_back();
}

const std::vector<Component*>& SceneContents::ComponentsOf(const TypeInfo& type) {
    std::deque<Kept>& lists = KeptLists();
    for (const Kept& k : lists)
        if (k.type == &type) return k.components;
    lists.push_back({&type, {}, {}});
    Kept& kept = lists.back();
    if (type.componentsInScenes == 0) return kept.components;
    // Components already on the scenes' objects (not a template's): listed once from every object there is.
    detail::VisitOwnedObjects(
        [](Object* object, void* context) {
            auto* component = dynamic_cast<Component*>(object);
            Kept* into = static_cast<Kept*>(context);
            if (!component || !component->IsA(*into->type)) return;
            const GameObject* go = component->GetGameObject();
            if (!go || go->IsTemplate()) return;
            if (into->places.insert(component, static_cast<uint32_t>(into->components.size())))
                into->components.push_back(component);
        },
        &kept);
    return kept.components;
}

void SceneContents::ActiveInHierarchyOrder(std::initializer_list<const TypeInfo*> types,
                                           std::vector<Component*>& out) {
    out.clear();
    // Each component's place as a key: its scene's order, the sibling index of each object from the root
    // down, -1, then the component's index on its object (so an object's components come before its
    // children's). Keys are laid end to end in kept storage.
    static std::vector<int32_t> keys;
    static std::vector<std::pair<uint32_t, uint32_t>> spans;  // each component's key: offset, length
    static std::vector<uint32_t> order;
    static std::vector<int32_t> path;
    keys.clear();
    spans.clear();
    std::vector<Component*>& candidates = out;
    for (const TypeInfo* type : types)
        for (Component* c : ComponentsOf(*type)) {
            GameObject* go = c->GetGameObject();
            if (!go || !go->IsActiveInHierarchy()) continue;
            const int scene = detail::LoadedSceneOrder(go->GetScene().GetHandle());
            if (scene < 0) continue;
            path.clear();
            for (size_t i = 0, n = go->GetComponentCount(); i < n; ++i)
                if (go->GetComponentAt(i) == c) {
                    path.push_back(static_cast<int32_t>(i));
                    break;
                }
            path.push_back(-1);
            for (Transform* t = go->GetTransform(); t; t = t->GetParent())
                path.push_back(t->GetSiblingIndex());
            path.push_back(scene);
            spans.emplace_back(static_cast<uint32_t>(keys.size()), static_cast<uint32_t>(path.size()));
            keys.insert(keys.end(), path.rbegin(), path.rend());
            candidates.push_back(c);
        }
    order.resize(candidates.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [](uint32_t a, uint32_t b) {
        const auto* ka = keys.data() + spans[a].first;
        const auto* kb = keys.data() + spans[b].first;
        return std::lexicographical_compare(ka, ka + spans[a].second, kb, kb + spans[b].second);
    });
    static std::vector<Component*> sorted;
    sorted.clear();
    for (uint32_t i : order) sorted.push_back(candidates[i]);
    out.assign(sorted.begin(), sorted.end());
}

void SceneContents::Reset() {
    KeptLists().clear();
}

}  // namespace rt
