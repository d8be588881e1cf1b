// The development outlines of level areas: the rectangle path, the diagonals of an occupied zone and the
// inset rectangle of water, drawn on line renderers in their colours once initialised.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "rendering/LineRenderer.h"
#include "view/level/ZoneDebugOutlines.h"

namespace {

using namespace ProjectVantor::View;
using Path = std::vector<rt::Vector3>;

class ZoneDebugOutlinesTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The component comes back uninitialised, so each test chooses when to call Initialize.
    template <class T>
    T* Make() {
        return rt::GameObject::Create("Outline")->AddComponent<T>();
    }
    // Renderers with fewer than two positions draw nothing and are left out, so an empty result
    // means no visible outline, whether or not a renderer exists.
    static std::vector<rt::LineRenderer*> Lines(const rt::MonoBehaviour* owner) {
        std::vector<rt::LineRenderer*> all, lines;
        owner->GetGameObject()->GetComponentsInChildren(all, true);
        for (auto* line : all)
            if (line->GetPositions().size() > 1) lines.push_back(line);
        return lines;
    }
    std::unique_ptr<rt::Application> app;
};

TEST(ZoneDebugOutlineRules, ThePathClosesTheRectangleAndCrossesItWhenAsked) {
    // The arguments are a centre and half extents: 2 ± 2 gives x 0 to 4, and 2 ± 1 gives y 1 to 3.
    // The first corner is repeated to close the loop, making five points.
    const Path rectangle{{0, 1, 0}, {4, 1, 0}, {4, 3, 0}, {0, 3, 0}, {0, 1, 0}};
    EXPECT_EQ(OutlinePath({2, 2}, {2, 1}, false), rectangle);
    // After the loop: up the diagonal to the top right, down the right side, across to the top left.
    Path crossed = rectangle;
    // The loop ends at the bottom left (0, 1), so the first added point draws one diagonal. The
    // second retraces the right side to reach the start of the other diagonal, because one
    // continuous line can't jump.
    crossed.insert(crossed.end(), {{4, 3, 0}, {4, 1, 0}, {0, 3, 0}});
    EXPECT_EQ(OutlinePath({2, 2}, {2, 1}, true), crossed);
}

TEST_F(ZoneDebugOutlinesTest, AGoalZoneIsAGreenRectangleCrossedWhileOccupied) {
    auto* goal = Make<GoalZoneGameDebug>();
    goal->UpdateHighlight(true);
    EXPECT_TRUE(Lines(goal).empty());  // nothing before it is initialised
    // The highlight is cleared again so that the outline starts uncrossed after Initialize.
    goal->UpdateHighlight(false);
    goal->Initialize({5, 1}, {1.5f, 0.5f});
    ASSERT_EQ(Lines(goal).size(), 1u);
    // The same renderer is kept for the remaining checks, so highlight changes must update it in
    // place.
    rt::LineRenderer* line = Lines(goal)[0];
    EXPECT_EQ(line->GetPositions(), OutlinePath({5, 1}, {1.5f, 0.5f}, false));
    EXPECT_EQ(line->GetStartColor(), (rt::Color{0, 1, 0, 1}));
    goal->UpdateHighlight(true);
    EXPECT_EQ(line->GetPositions(), OutlinePath({5, 1}, {1.5f, 0.5f}, true));
    goal->UpdateHighlight(false);
    // Back from eight points to five: the diagonal points must be dropped, not left over.
    EXPECT_EQ(line->GetPositions().size(), 5u);
}

TEST_F(ZoneDebugOutlinesTest, ACannonTriggerAreaIsOutlinedLikeAGoalZone) {
    auto* cannon = Make<CannonTriggerAreaGameDebug>();
    cannon->Initialize({0, 0}, {3, 2});
    cannon->UpdateHighlight(true);
    ASSERT_EQ(Lines(cannon).size(), 1u);
    EXPECT_EQ(Lines(cannon)[0]->GetPositions(), OutlinePath({0, 0}, {3, 2}, true));
}

TEST_F(ZoneDebugOutlinesTest, WaterIsABlueRectangleWithASecondOneInsetByATenth) {
    auto* water = Make<WaterAreaGameDebug>();
    water->Initialize({1, -2}, {2, 1});
    std::vector<rt::LineRenderer*> lines = Lines(water);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetPositions(), OutlinePath({1, -2}, {2, 1}, false));
    // The half extents shrink by 0.1 on both axes around the same centre, so the inner x range is
    // -0.9 to 2.9 against -1 to 3 outside. The outer rectangle comes first in the list.
    EXPECT_EQ(lines[1]->GetPositions(), OutlinePath({1, -2}, {1.9f, 0.9f}, false));
    for (rt::LineRenderer* line : lines) EXPECT_EQ(line->GetEndColor(), (rt::Color{0, 0, 1, 1}));
}

}  // namespace
