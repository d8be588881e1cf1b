// SceneContents: a counter that moves whenever what a walk over the loaded scenes would find may have
// changed: objects made, destroyed, parented or reordered, activated or deactivated, components added or
// removed, roots added to or taken from a scene. A per-frame walk over the scenes keeps its findings while
// the counter stands still (what the findings hold can still change: enabled flags, layers, poses).
//
// It also keeps, for the types asked for, the list of their components on the scenes' objects as they join
// and leave the scenes, so that what a frame draws is found without walking the scenes: once kept, a list
// costs a push or a swap per component that comes or goes. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace rt {

class Component;
class Object;
struct TypeInfo;

namespace detail {
// Calls `visit` with every object the object table owns, in no particular order; `visit` must not make or
// destroy objects.
void VisitOwnedObjects(void (*visit)(Object*, void*), void* context);
// The scene's place in the order a walk over the loaded scenes takes (the persistent scene last); -1 for a
// scene that is not loaded.
int LoadedSceneOrder(int scene);
}  // namespace detail

class SceneContents {
public:
    static uint64_t GetVersion();
    static void Changed();

    // The components of `type` (or of a type derived from it) on the objects of the scenes, active or not,
    // loaded or loading, in no particular order. The first call for a type lists them from the object table
    // once; afterwards the list is kept as they come and go. A component is kept in one list: no type asked
    // for may derive from another.
    static const std::vector<Component*>& ComponentsOf(const TypeInfo& type);
    // Into `out`: the components of the types whose objects are active in the hierarchy of a loaded scene, in
    // the order a walk over the loaded scenes meets them (scenes in order, roots, then each object before
    // its children, components in their object's order). Allocates only while its kept storage grows.
    static void ActiveInHierarchyOrder(std::initializer_list<const TypeInfo*> types,
                                       std::vector<Component*>& out);

    // Forgets the kept lists (the object table dropped every object); they are listed again when asked for.
    static void Reset();

private:
    friend class GameObject;
    // A component joined (true) or left the scenes' objects.
    static void Counted(Component* component, bool inScene);
};

}  // namespace rt
