// A fresh application with a 1920 x 1080 screen for the renderer and camera tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ExecutionOrder.h"
#include "GameObject.h"
#include "rendering/Screen.h"

namespace rt_test {

class RenderingTest : public ::testing::Test {
protected:
    // Both calls run before each test, so a resolution that one test changes does not reach the
    // next.
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        rt::Screen::SetResolution(1920, 1080);
    }
    // The application is released before the remaining objects are destroyed, and the execution
    // orders are cleared last, since both tables outlive a test.
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::ExecutionOrder::Clear();
    }
    void Step(int frames = 1, float delta = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) app_->Step(delta);
    }

    std::unique_ptr<rt::Application> app_;
};

}  // namespace rt_test

// Each argument is evaluated once, into a local, so a call with side effects may be passed; the
// do/while keeps the macro one statement.
#define EXPECT_VEC3_NEAR(a, b, tolerance)          \
    do {                                           \
        rt::Vector3 a_ = (a), b_ = (b);            \
        EXPECT_NEAR(a_.x, b_.x, tolerance) << "x"; \
        EXPECT_NEAR(a_.y, b_.y, tolerance) << "y"; \
        EXPECT_NEAR(a_.z, b_.z, tolerance) << "z"; \
    } while (0)
