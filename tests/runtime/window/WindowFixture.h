// Shared support for the drawing backend tests: a fresh application with a chosen screen size, an
// offscreen backend drawing it, and probes that read back colours at screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Application.h"
#include "ExecutionOrder.h"
#include "GameObject.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "window/DrawingBackend.h"

namespace rt {
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace rt

namespace rt_test {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        rt::Screen::SetResolution(400, 300);
        backend_ = std::make_unique<rt::OffscreenBackend>();
    }
    void TearDown() override {
        backend_.reset();
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::ExecutionOrder::Clear();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app_->Step(1.0f / 60);
    }
    // Settles the frame, then draws it.
    void Draw() {
        Step();
        backend_->DrawFrame();
    }
    rt::Color At(int x, int y) const { return backend_->GetRenderer().GetPixel(x, y); }

    // An orthographic main camera looking at the origin, `halfHeight` world units above and below.
    rt::Camera* MakeCamera(float halfHeight, rt::Color background) {
        auto* go = rt::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<rt::Camera>();
        camera->SetOrthographicSize(halfHeight);
        camera->SetBackgroundColor(background);
        return camera;
    }

    std::unique_ptr<rt::Application> app_;
    std::unique_ptr<rt::OffscreenBackend> backend_;
};

// Colours compared at 8-bit precision.
inline bool Near(rt::Color a, rt::Color b, float tolerance = 2.5f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace rt_test

#define EXPECT_COLOR_AT(x, y, expected)                  \
    EXPECT_TRUE(rt_test::Near(At((x), (y)), (expected))) \
        << "at (" << (x) << ", " << (y) << "): " << At((x), (y)) << " expected " << (expected)
