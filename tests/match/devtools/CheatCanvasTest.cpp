/*
 * Drives one cheat canvas over named and tagged scene objects and reads the outcome from their
 * active flags, from Find and from a child count.
 */
#include <gtest/gtest.h>

#include "match/devtools/CheatCanvas.h"
#include "session/SessionTestSupport.h"

namespace SessionTest {
namespace {

using ProjectVantor::Session::CheatCanvas;

TEST_F(SessionFixture, TheCheatCanvasTogglesByNameAndTagAndCachesItsLookups) {
    auto* canvas = rt::GameObject::Create("Cheats")->AddComponent<CheatCanvas>();
    auto* laser = rt::GameObject::Create("Laser Doors");
    auto* zones = rt::GameObject::Create("Animation Zones");
    canvas->ToggleLaserAndGoal();
    EXPECT_FALSE(laser->IsActiveSelf());
    EXPECT_FALSE(zones->IsActiveSelf());
    // The doors are inactive now and Find skips inactive objects, so it is the cached lookup that
    // can switch them on again.
    canvas->ToggleByName("Laser Doors");
    EXPECT_TRUE(laser->IsActiveSelf());

    canvas->ToggleByName("Later");  // a miss is cached too
    auto* later = rt::GameObject::Create("Later");
    canvas->ToggleByName("Later");
    // A new object starts active; a fresh lookup would have found it and switched it off.
    EXPECT_TRUE(later->IsActiveSelf());

    auto* a = rt::GameObject::Create("A");
    auto* b = rt::GameObject::Create("B");
    a->SetTag("Debug");
    b->SetTag("Debug");
    canvas->ToggleTag("Debug");
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());

    auto* parent = rt::GameObject::Create("Parent");
    for (const char* name : {"BG_x", "BG_y"})
        rt::GameObject::Create(name)->GetTransform()->SetParent(parent->GetTransform());
    canvas->HideAllByName("BG_");
    EXPECT_FALSE(rt::GameObject::Find("BG_x"));
    canvas->ClearAllChild("Parent");
    // Destroyed children leave their parent only when the step runs.
    Step();
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
}

}  // namespace
}  // namespace SessionTest
