// Canvas: the root of a tree of UI elements, drawn over the screen, in front of a camera or in the world.
//
// A root canvas in ScreenSpaceOverlay fits the screen: its rectangle is the screen's size divided by the
// scale factor, its scale is the scale factor and its lower-left corner sits at the world origin, so world
// points of its elements are screen pixels. In ScreenSpaceCamera (with a camera) it fits the camera's view
// at planeDistance, so the camera maps its elements to the same pixels. A WorldSpace canvas is left where
// it is. The fit is applied when the canvas is enabled, when its settings change and at every canvas update.
// A nested canvas shares its root's sorting unless it overrides it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UIBehaviour.h"
#include "rendering/Camera.h"

namespace rt {

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
    RT_OBJECT(Canvas, UIBehaviour, "rt.Canvas")
public:
    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    float GetScaleFactor() const { return scaleFactor_; }
    // Values not above 0 are refused.
    void SetScaleFactor(float factor);
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) {
        referencePixelsPerUnit_ = ppu > 0 ? ppu : referencePixelsPerUnit_;
    }
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float GetPlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    bool GetOverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // A nested canvas without override sorting reports its root's order and layer.
    int GetSortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& GetSortingLayerName() const;
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int GetSortingLayerID() const;

    bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* GetRootCanvas() const;
    // The camera events on this canvas are seen through: none for an overlay (screen pixels are world units).
    Camera* GetEventCamera() const;
    // Root canvases draw in the order they were enabled.
    int GetRenderOrder() const;

    // Fits the rectangle as the render mode says (root screen-space canvases only).
    void UpdateRect();

    // Runs the canvas update now (layout and graphics), as at the end of a frame.
    static void ForceUpdateCanvases();
    static void UpdateRootCanvases();
    // The nearest enabled canvas at or above the object.
    static Canvas* FindFor(const GameObject* object);
    // Changes whenever a canvas is enabled or disabled (with Transform::GetHierarchyVersion, when a cached
    // FindFor answer is still good).
    static uint64_t GetEnableEpoch();

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_RenderMode", renderMode_);
        v("m_Camera", worldCamera_);
        v("m_PlaneDistance", planeDistance_);
        v("m_ScaleFactor", scaleFactor_);
        v("m_ReferencePixelsPerUnit", referencePixelsPerUnit_);
        v("m_OverrideSorting", overrideSorting_);
        v("m_SortingLayerName", sortingLayerName_);
        v("m_SortingOrder", sortingOrder_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace rt
