// Renderer: the base of components that draw in the world: materials, sorting, a property block, bounds.
//
// Materials: GetSharedMaterial is the asset as assigned. GetMaterial gives this renderer its own copy of it
// (named "<name> (Instance)") on first use and returns that copy afterwards, so a change reaches no other
// renderer; the renderer destroys its copies with itself. Sorting: a later sorting layer, then a higher
// order, draws on top.
#pragma once

#include <string>
#include <vector>

#include "Behaviour.h"
#include "Bounds.h"
#include "Material.h"
#include "MaterialPropertyBlock.h"

namespace rt {

class Renderer : public Behaviour {
    RT_OBJECT(Renderer, Behaviour, "rt.Renderer")
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    Material* GetSharedMaterial() const { return GetSharedMaterialAt(0); }
    void SetSharedMaterial(Material* material);
    Material* GetSharedMaterialAt(size_t index) const;
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // This renderer's own copy of its first material (null without one).
    Material* GetMaterial();
    // Its own copies of every material.
    std::vector<Material*> GetMaterials();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    const std::string& GetSortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int GetSortingLayerID() const;
    void SetSortingLayerID(int id);
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Takes a copy of the block; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // Copies the block into `out` (cleared when the renderer has none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.IsEmpty(); }

    // World-space box of what it draws; a point at its position when it draws nothing.
    virtual Bounds GetBounds() const;
    // The same in its own space.
    virtual Bounds GetLocalBounds() const { return Bounds(); }
    // Enabled and on an active object.
    bool IsVisibleCandidate() const { return IsActiveAndEnabled(); }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("m_Materials", materials_);
        v("m_SortingLayerName", sortingLayerName_);
        v("m_SortingOrder", sortingOrder_);
    }

protected:
    void OnBeforeDestroy() override;
    // The local box mapped through the transform.
    Bounds ToWorld(const Bounds& local) const;

private:
    bool Owns(const Material* material) const;

    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> instances_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace rt
