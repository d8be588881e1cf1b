// Shared support for the UI tests: a fresh application with a 1920 x 1080 screen and an overlay canvas
// (world units are screen pixels), and helpers to build rectangles and read them back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Application.h"
#include "ExecutionOrder.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "rendering/Screen.h"
#include "ui/Canvas.h"

namespace rt_test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        rt::Screen::SetResolution(1920, 1080);
        auto* go = rt::GameObject::Create("Canvas");
        canvas_ = go->AddComponent<rt::Canvas>();
        root_ = canvas_->GetRectTransform();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::ExecutionOrder::Clear();
    }

    void Step(int frames = 1, float delta = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) app_->Step(delta);
    }

    // A rectangle under parent (the canvas when null), anchored and pivoted at the centre.
    rt::RectTransform* MakeRect(const std::string& name, rt::RectTransform* parent = nullptr,
                                rt::Vector2 size = {100, 100}) {
        auto* go = rt::GameObject::Create(name);
        auto* rect = go->AddComponent<rt::RectTransform>();
        rect->SetParent(parent ? parent : root_, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The rectangle of child measured from its parent's lower-left corner.
    static rt::Rect InParent(const rt::RectTransform* child) {
        auto* parent = dynamic_cast<const rt::RectTransform*>(child->GetParent());
        rt::Rect p = parent ? parent->GetRect() : rt::Rect();
        rt::Vector3 local = child->GetLocalPosition();
        rt::Rect r = child->GetRect();
        return {local.x + r.x - p.x, local.y + r.y - p.y, r.width, r.height};
    }

    std::unique_ptr<rt::Application> app_;
    rt::Canvas* canvas_ = nullptr;
    rt::RectTransform* root_ = nullptr;
};

}  // namespace rt_test

namespace rt {
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace rt

#define EXPECT_RECT(actual, ex, ey, ew, eh)       \
    do {                                          \
        rt::Rect r_ = (actual);                   \
        EXPECT_NEAR(r_.x, (ex), 1e-3) << r_;      \
        EXPECT_NEAR(r_.y, (ey), 1e-3) << r_;      \
        EXPECT_NEAR(r_.width, (ew), 1e-3) << r_;  \
        EXPECT_NEAR(r_.height, (eh), 1e-3) << r_; \
    } while (0)
