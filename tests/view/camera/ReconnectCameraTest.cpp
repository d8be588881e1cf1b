// A canvas that lost its camera (the camera rig replaced by a scene load) is given the scene's main camera
// again; a canvas that has one keeps it.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "rendering/Camera.h"
#include "ui/Canvas.h"
#include "view/camera/ReconnectCamera.h"

namespace {

using ProjectVantor::View::ReconnectCamera;

class ReconnectCameraTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        // The application goes first, while the objects it steps still exist; emptying the object
        // table then leaves no tagged camera behind for the next test to pick up.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    static rt::Camera* MakeCamera(const char* tag) {
        rt::GameObject* go = rt::GameObject::Create("Camera");
        go->SetTag(tag);
        return go->AddComponent<rt::Camera>();
    }
    static rt::Canvas* MakeCanvas() {
        rt::GameObject* go = rt::GameObject::Create("Canvas");
        auto* canvas = go->AddComponent<rt::Canvas>();
        // m_canvas is set by hand before the first Step, so the component knows its canvas by the
        // time it looks for a missing camera.
        go->AddComponent<ReconnectCamera>()->m_canvas = canvas;
        return canvas;
    }
    std::unique_ptr<rt::Application> app;
};

TEST_F(ReconnectCameraTest, ACanvasWithoutACameraGetsTheMainOneAgainAfterTheRigIsReplaced) {
    rt::Camera* rig = MakeCamera("MainCamera");
    // This camera does not carry the MainCamera tag, so kept can hold it only through
    // SetWorldCamera.
    rt::Camera* own = MakeCamera("Untagged");
    rt::Canvas* lost = MakeCanvas();
    rt::Canvas* kept = MakeCanvas();
    kept->SetWorldCamera(own);
    app->Step(0.016f);
    EXPECT_EQ(lost->GetWorldCamera(), rig);
    EXPECT_EQ(kept->GetWorldCamera(), own);

    // The destruction takes effect at once, so lost reads null before another Step; the Step after
    // the new MainCamera exists connects it again.
    rt::DestroyImmediate(rig->GetGameObject());
    EXPECT_EQ(lost->GetWorldCamera(), nullptr);
    rt::Camera* next = MakeCamera("MainCamera");
    app->Step(0.016f);
    EXPECT_EQ(lost->GetWorldCamera(), next);
    EXPECT_EQ(kept->GetWorldCamera(), own);
}

}  // namespace
