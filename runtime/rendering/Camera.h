// Camera: a view of the world, orthographic by default, with the conversions between world, viewport and
// screen points and the layer culling a render applies.
//
// Spaces: a viewport point is (0, 0) at the bottom left of the camera's view and (1, 1) at the top right,
// z the distance in front of the camera along its forward axis; a screen point is in pixels of the camera's
// pixel rectangle (the screen, or its target texture), z the same distance. The camera's scale is ignored.
// The main camera is the first enabled camera, in enabling order, whose object is tagged "MainCamera".
//
// Headless, Render draws nothing: it clears its target to the background colour (SolidColor) and records
// which renderers it would have drawn (GetLastRenderedRenderers), in drawing order.
#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"
#include "Rect.h"
#include "RenderTexture.h"
#include "Renderer.h"
#include "Vector3.h"

namespace rt {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public MonoBehaviour {
    RT_OBJECT(Camera, MonoBehaviour, "rt.Camera")
public:
    Camera() = default;
    Camera(const Camera& other);

    static Camera* GetMain();
    // Enabled cameras, in enabling order.
    static std::vector<Camera*> GetAllCameras();
    // The same into `out` (its storage kept from call to call).
    static void GetAllCameras(std::vector<Camera*>& out);

    bool GetOrthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    // Half the view's height, in world units.
    float GetOrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical, in degrees (perspective cameras).
    float GetFieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Width over height: the pixel rectangle's unless set.
    float GetAspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    float GetNearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float GetFarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }

    // Normalised part of the screen (or target) the camera draws into, clamped to 0..1.
    Rect GetRect() const { return rect_; }
    void SetRect(Rect rect);
    Rect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    // Bit per layer; -1 draws every layer.
    int32_t GetCullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    Color GetBackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    CameraClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras draw in increasing depth.
    float GetDepth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    RenderTexture* GetTargetTexture() const { return target_.Get(); }
    void SetTargetTexture(RenderTexture* texture) { target_.Reset(texture); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Enabled, on an active object in a culled-in layer, and its bounds in the view volume.
    bool IsVisible(const Renderer& renderer) const;
    // See the top of the file.
    void Render();
    const std::vector<Ref<Renderer>>& GetLastRenderedRenderers() const { return rendered_; }
    int GetRenderCount() const { return renderCount_; }
    // What draws a camera's picture into its target texture: a drawing backend installs one (none headless);
    // Render calls it last. Null removes it.
    using TargetPainter = void (*)(Camera& camera, void* context);
    static void SetTargetPainter(TargetPainter painter, void* context);
    static void* GetTargetPainterContext();

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("orthographic", orthographic_);
        v("orthographic size", orthographicSize_);
        v("field of view", fieldOfView_);
        v("near clip plane", near_);
        v("far clip plane", far_);
        v("m_NormalizedViewPortRect", rect_);
        v("m_CullingMask", cullingMask_);
        v("m_BackGroundColor", background_);
        v("m_ClearFlags", clearFlags_);
        v("m_Depth", depth_);
        v("m_TargetTexture", target_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at distance z.
    Vector2 HalfExtentsAt(float z) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float aspect_ = 0;
    float near_ = 0.3f;
    float far_ = 1000;
    Rect rect_{0, 0, 1, 1};
    int32_t cullingMask_ = -1;
    Color background_{0.19f, 0.3f, 0.47f, 0};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0;
    Ref<RenderTexture> target_;
    std::vector<Ref<Renderer>> rendered_;
    int renderCount_ = 0;
};

}  // namespace rt
