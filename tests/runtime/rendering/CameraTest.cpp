/*
 * Checks how a camera maps between world, screen and viewport, which renderers it draws and in
 * what order, and the planes that bound its view. The expected numbers follow from a 1920 x 1080
 * screen and from the orthographic size being half the view's height. Aspect and pixel size depend
 * on the view rectangle and the target texture, so the steps within a test build on the settings
 * made before them. The sorting layers are global, and the test that changes them puts them back
 * at its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderingFixture.h"
#include "rendering/Camera.h"
#include "rendering/GeometryUtility.h"
#include "rendering/MeshRenderer.h"
#include "rendering/RenderTexture.h"
#include "rendering/SortingLayer.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"

namespace {

using rt::Camera;
using rt::GameObject;
using rt::Vector3;

class CameraTest : public rt_test::RenderingTest {
protected:
    // The MainCamera tag is what lets Camera::GetMain find the camera. The size is half the view's
    // height: the default 5 shows 10 units.
    Camera* MakeCamera(Vector3 position, float size = 5) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(CameraTest, OrthographicConversionsMapTheViewAndRoundTrip) {
    Camera* camera = MakeCamera({10, 5, -10});
    EXPECT_EQ(Camera::GetMain(), camera);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1920.0f / 1080.0f);
    // The view is 10 high and 10 x 16/9 wide around the camera; depth is the distance in front of it.
    EXPECT_VEC3_NEAR(camera->WorldToScreenPoint({10, 5, 0}), Vector3(960, 540, 10), 1e-3);
    // The top right corner of the view: 8.889 right of and 5 above the camera. Depth is 2 - (-10)
    // = 12.
    EXPECT_VEC3_NEAR(camera->WorldToScreenPoint({10 + 5 * 16.0f / 9, 10, 2}), Vector3(1920, 1080, 12), 1e-2);
    EXPECT_VEC3_NEAR(camera->WorldToViewportPoint({10, 0, 0}), Vector3(0.5f, 0, 10), 1e-5);
    // Screen origin is the bottom left, and the z passed in is the distance from the camera, so 10
    // lands on the plane z = 0.
    EXPECT_VEC3_NEAR(camera->ScreenToWorldPoint({0, 0, 10}), Vector3(10 - 5 * 16.0f / 9, 0, 0), 1e-4);

    // Some of these lie far outside the view: the conversions do not clamp, so they must still
    // come back.
    const Vector3 points[] = {{0, 0, 0}, {13.5f, -2.25f, 4}, {-100, 40, 0.5f}, {10, 5, 1000}};
    for (Vector3 p : points) {
        EXPECT_VEC3_NEAR(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3);
        EXPECT_VEC3_NEAR(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, 1e-3);
    }
    // Turned a quarter counter-clockwise about its view axis: what is above it shows on the right.
    camera->GetTransform()->SetEulerAngles({0, 0, 90});
    // 5 units out of a width of 17.78 is 0.28125, so the point shows at x = 0.78125.
    EXPECT_VEC3_NEAR(camera->WorldToViewportPoint({10, 10, 0}),
                     Vector3(0.5f + 5 / (10 * 16.0f / 9), 0.5f, 10), 1e-4);
    for (Vector3 p : points)
        EXPECT_VEC3_NEAR(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3);

    // Half the screen: the aspect and pixel rectangle follow; a target texture replaces the screen.
    camera->GetTransform()->SetEulerAngles({0, 0, 0});
    camera->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 960.0f / 1080.0f);
    // The right half starts at pixel 960 and is 960 wide, so its centre is 960 + 480 = 1440.
    EXPECT_VEC3_NEAR(camera->WorldToScreenPoint({10, 5, 0}), Vector3(1440, 540, 10), 1e-3);
    auto* target = rt::New<rt::RenderTexture>(256, 128);
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->GetPixelWidth(), 128);
    // The rectangle applies to the texture as well: its right half spans 128 to 256, with the
    // centre at 192.
    EXPECT_VEC3_NEAR(camera->WorldToScreenPoint({10, 5, 0}), Vector3(192, 64, 10), 1e-3);

    // Perspective cameras round-trip too.
    camera->SetTargetTexture(nullptr);
    camera->SetRect({0, 0, 1, 1});
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    for (Vector3 p : {Vector3{10, 5, 5}, Vector3{12, 3, 20}})
        EXPECT_VEC3_NEAR(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3);
    // The field of view is the vertical angle: at distance 10 the top edge is 10 x tan(30°) = 5.77
    // above the centre, which is viewport y = 1.
    EXPECT_VEC3_NEAR(camera->WorldToViewportPoint({10, 5 + 10 * std::tan(30 * 3.14159265f / 180), 0}),
                     Vector3(0.5f, 1, 10), 1e-4);
}

TEST_F(CameraTest, RenderCullsByLayerAndViewAndSortsByLayerAndOrder) {
    rt::SortingLayer::SetLayers({"Background", "Default", "Environment"});
    Camera* camera = MakeCamera({0, 0, -10});
    auto makeRenderer = [](const char* name, Vector3 at, int layer, const char* sorting, int order) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        auto* r = go->AddComponent<rt::SpriteRenderer>();
        r->SetSprite(rt::Sprite::CreatePlaceholder(name, 100, 100));
        r->SetSortingLayerName(sorting);
        r->SetSortingOrder(order);
        return r;
    };
    auto* front = makeRenderer("Front", {1, 1, 0}, 0, "Environment", 0);
    // Its order of 50 is the highest, yet it is drawn first: the sorting layer is compared before
    // the order within it.
    auto* back = makeRenderer("Back", {-1, 0, 0}, 0, "Background", 50);
    auto* mid = makeRenderer("Mid", {0, 2, 0}, 0, "Default", 3);
    auto* hidden = makeRenderer("Hidden", {0, 0, 0}, 8, "Default", 0);
    auto* away = makeRenderer("Away", {20, 0, 0}, 0, "Default", 0);
    // Touching the view's edge (x = 8.889 + half its width) still counts.
    auto* edge = makeRenderer("Edge", {5 * 16.0f / 9 + 0.5f, 0, 0}, 0, "Default", 1);
    // Clears bit 8, the layer Hidden is on. Hidden stands in the middle of the view, so the mask
    // alone keeps it out.
    camera->SetCullingMask(~(1 << 8));
    camera->SetBackgroundColor({0, 0, 1, 1});
    // A target of the screen's shape keeps the view 16:9.
    auto* target = rt::New<rt::RenderTexture>(16, 9);
    camera->SetTargetTexture(target);
    camera->Render();

    std::vector<rt::Renderer*> drawn;
    for (auto& r : camera->GetLastRenderedRenderers()) drawn.push_back(r.Get());
    // Background comes first, then Default by order (Edge 1, Mid 3), then Environment.
    EXPECT_EQ(drawn, (std::vector<rt::Renderer*>{back, edge, mid, front}));
    EXPECT_FALSE(camera->IsVisible(*hidden));
    EXPECT_FALSE(camera->IsVisible(*away));
    mid->SetEnabled(false);
    EXPECT_FALSE(camera->IsVisible(*mid));

    // Headless a render clears its target; reading it back copies that colour.
    rt::RenderTexture::SetActive(target);
    auto* picture = rt::New<rt::Texture2D>(16, 9, rt::TextureFormat::RGB24);
    picture->ReadPixels(rt::Rect(0, 0, 16, 9), 0, 0);
    picture->Apply();
    EXPECT_EQ(picture->GetPixel(15, 8), (rt::Color{0, 0, 1, 1}));
    EXPECT_EQ(picture->GetApplyCount(), 1);
    picture->Compress(false);
    EXPECT_TRUE(picture->IsCompressed());
    // The layer list outlives the test, so it goes back to the single default layer.
    rt::SortingLayer::SetLayers({"Default"});
}

TEST_F(CameraTest, FrustumPlanesFaceInwards) {
    // Size 1 and aspect 1 show x and y from -1 to 1. With the clip planes at 1 and 20, the camera
    // at z = -10 sees z from -9 to 10.
    Camera* camera = MakeCamera({0, 0, -10}, 1);
    camera->SetAspect(1);
    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(20);
    auto planes = rt::GeometryUtility::CalculateFrustumPlanes(*camera);
    EXPECT_TRUE(rt::GeometryUtility::TestPlanesAABB(planes, rt::Bounds({0, 0, 0}, {1, 1, 1})));
    // This box spans x 1.0 to 2.0 and just touches the plane at 1, which counts as inside; at 1.6
    // it starts at 1.1 and is out.
    EXPECT_TRUE(rt::GeometryUtility::TestPlanesAABB(planes, rt::Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(rt::GeometryUtility::TestPlanesAABB(planes, rt::Bounds({1.6f, 0, 0}, {1, 1, 1})));
    // Spans z -10.5 to -9.5, in front of the near plane at -9. The next box starts at 10.5, beyond
    // the far plane at 10.
    EXPECT_FALSE(rt::GeometryUtility::TestPlanesAABB(planes, rt::Bounds({0, 0, -10}, {1, 1, 1})));
    EXPECT_FALSE(rt::GeometryUtility::TestPlanesAABB(planes, rt::Bounds({0, 0, 11}, {1, 1, 1})));
    // A point inside the view has a positive distance to each plane, so the normals point inwards.
    for (const rt::Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint({0, 0, 0}), 0);
}

}  // namespace
