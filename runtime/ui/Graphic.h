// Graphic: the base of everything a canvas draws (images, raw images, texts): a colour, a material, whether
// raycasts hit it, and the change notifications the layout and the fitters follow.
//
// Changes: SetLayoutDirty queues the layout (LayoutRebuilder), SetVerticesDirty queues a rebuild of the
// content (CanvasUpdateRegistry) and SetMaterialDirty marks the material; each runs the callbacks registered
// for it at once. Callbacks are held by the Subscription returned from Register...Callback: dropping it
// unregisters. Enabling a graphic dirties everything; disabling it, or resizing it, re-queues the layout.
//
// Cross-fades animate the canvas renderer's colour (not GetColor) on the tween engine, linearly, on scaled or
// unscaled time; a new fade replaces the running one; a fade of no duration applies at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "CanvasRenderer.h"
#include "Color.h"
#include "Event.h"
#include "UIBehaviour.h"
#include "rendering/Material.h"
#include "tween/Tween.h"

namespace rt {

class Camera;
class Canvas;

class Graphic : public UIBehaviour {
    RT_OBJECT(Graphic, UIBehaviour, "rt.Graphic")
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    bool GetRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool GetMaskable() const { return maskable_; }
    void SetMaskable(bool maskable) { maskable_ = maskable; }
    // The material set, or the default UI material.
    Material* GetMaterial() const;
    // Null goes back to the default.
    void SetMaterial(Material* material);
    // The material as set (null for the default).
    Material* GetAssignedMaterial() const { return material_.Get(); }
    static Material* GetDefaultGraphicMaterial();

    Canvas* GetCanvas() const;
    CanvasRenderer& GetCanvasRenderer() { return canvasRenderer_; }
    const CanvasRenderer& GetCanvasRenderer() const { return canvasRenderer_; }
    // Colour x cross-fade colour, alpha also x the canvas groups'.
    Color GetDrawnColor() const;
    // Draw order within its canvas (0 first); -1 when not drawn (inactive, or under no enabled canvas).
    int GetDepth() const;

    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // True when every raycast filter at and above the graphic (canvas groups, masks) lets a hit at the screen
    // point through; the raycaster has already found the point inside the rectangle. The walk stops at a
    // canvas that overrides sorting.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    [[nodiscard]] Subscription RegisterDirtyLayoutCallback(std::function<void()> callback);
    [[nodiscard]] Subscription RegisterDirtyVerticesCallback(std::function<void()> callback);
    [[nodiscard]] Subscription RegisterDirtyMaterialCallback(std::function<void()> callback);
    size_t GetDirtyVerticesCallbackCount() const { return dirtyVertices_.Count(); }
    // Times the content was rebuilt (headless stand-in for regenerating the mesh).
    int GetRebuildCount() const { return rebuildCount_; }

    // Called by the canvas update after SetVerticesDirty.
    virtual void Rebuild();
    // Sizes the rectangle to the content's own size (images, raw images); nothing by default.
    virtual void SetNativeSize() {}

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_Material", material_);
        v("m_Color", color_);
        v("m_RaycastTarget", raycastTarget_);
        v("m_Maskable", maskable_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

private:
    Ref<Material> material_;
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    CanvasRenderer canvasRenderer_;
    // The nearest canvas, as of the hierarchy version and canvas epoch it was looked up at.
    mutable Ref<Canvas> canvas_;
    mutable uint64_t canvasHierarchy_ = ~0ull;
    mutable uint64_t canvasEpoch_ = ~0ull;
    Tween crossFade_;
    Event<> dirtyLayout_;
    Event<> dirtyVertices_;
    Event<> dirtyMaterial_;
    int rebuildCount_ = 0;
};

}  // namespace rt
