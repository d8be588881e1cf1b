/*
 * Manages material slots, sorting and world bounds for drawing components. Slots may point to
 * shared materials or to copies this renderer made; instances_ records the copies, which decides
 * whether GetMaterial must clone and what is destroyed at the end.
 */
#include "Renderer.h"

#include <algorithm>
#include <array>

#include "SortingLayer.h"
#include "Transform.h"

namespace rt {

// instances_ is left out on purpose of ownership: the new renderer owns no copies, so it clones on
// its first GetMaterial and destroys none of the other's.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      propertyBlock_(other.propertyBlock_) {}

void Renderer::SetSharedMaterial(Material* material) {
    if (materials_.empty())
        materials_.emplace_back(material);
    else
        materials_[0].Reset(material);
}

Material* Renderer::GetSharedMaterialAt(size_t index) const {
    return index < materials_.size() ? materials_[index].Get() : nullptr;
}

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : materials_) out.push_back(m.Get());
    return out;
}

// Copies that lose their slot here stay in instances_ and live until the renderer is destroyed.
void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    materials_.clear();
    for (Material* m : materials) materials_.emplace_back(m);
}

bool Renderer::Owns(const Material* material) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const Ref<Material>& m) { return m.Get() == material; });
}

Material* Renderer::GetMaterial() {
    Material* shared = GetSharedMaterial();
    if (!shared || Owns(shared)) return shared;
    auto* copy = New<Material>(*shared);
    copy->SetName(shared->GetName() + " (Instance)");
    instances_.emplace_back(copy);
    // Slot 0 exists here, because an empty list gives a null shared material and returns earlier.
    materials_[0].Reset(copy);
    return copy;
}

// Clones per slot, not per material: slots {A, A} end up with two separate copies. Null slots stay
// null in the result, so its indexes match the slots.
std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (auto& slot : materials_) {
        Material* shared = slot.Get();
        if (shared && !Owns(shared)) {
            auto* copy = New<Material>(*shared);
            copy->SetName(shared->GetName() + " (Instance)");
            instances_.emplace_back(copy);
            slot.Reset(copy);
        }
        out.push_back(slot.Get());
    }
    return out;
}

int Renderer::GetSortingLayerID() const {
    return SortingLayer::NameToID(sortingLayerName_);
}

// The layer is kept by name, so the id is looked up again in the current layer list on each
// GetSortingLayerID.
void Renderer::SetSortingLayerID(int id) {
    std::string name = SortingLayer::IDToName(id);
    sortingLayerName_ = name.empty() ? "Default" : name;
}

Bounds Renderer::GetBounds() const {
    return ToWorld(GetLocalBounds());
}

Bounds Renderer::ToWorld(const Bounds& local) const {
    Transform* t = GetTransform();
    if (!t) return local;
    Matrix4x4 m = t->GetLocalToWorldMatrix();
    Vector3 lo = local.GetMin(), hi = local.GetMax();
    // Starts as a zero-size box at the first corner; starting from a default box would pull its
    // own centre into the result.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3());
    // The bits of i pick min or max per axis, so 5 gives (hi.x, lo.y, hi.z). All eight corners are
    // needed because rotation can make any of them the extreme: a 2 x 2 square turned 45 degrees
    // about z becomes about 2.83 wide.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(
            m.MultiplyPoint3x4({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return out;
}

void Renderer::OnBeforeDestroy() {
    for (auto& m : instances_)
        if (Material* material = m.Get()) DestroyImmediate(material);
    instances_.clear();
    Behaviour::OnBeforeDestroy();
}

}  // namespace rt
