// The idle state's fidget choice on real animators: a controller without fidget clips, or a state with a
// frequency of 0, never draws from an empty range and never plays two fidgets in a row.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "animation/AnimationClip.h"
#include "animation/AnimatorController.h"
#include "view/actors/StateBehaviours.h"

namespace {

using ProjectVantor::View::IdleAndFidgetAnimationManagement;

rt::Animator* IdleAnimator(std::initializer_list<const char*> clips) {
    using T = rt::AnimatorControllerParameterType;
    auto* machine = rt::New<rt::AnimatorController>();
    machine->parameters.push_back({"FidgetId", T::Float});
    machine->parameters.push_back({"IsOnObjective", T::Bool});
    machine->parameters.push_back({"IsCritical", T::Bool});
    machine->layers.emplace_back();
    machine->layers[0].name = "Base";
    machine->layers[0].states.emplace_back();
    machine->layers[0].states[0].name = "Idle";
    for (const char* name : clips) {
        machine->clips.push_back(std::make_unique<rt::AnimationClip>());
        machine->clips.back()->SetName(name);
    }
    auto* animator = rt::GameObject::Create("Actor")->AddComponent<rt::Animator>();
    animator->SetRuntimeAnimatorController(machine);
    return animator;
}

TEST(IdleFidgetTest, EmptyFidgetRangesGivePlainIdles) {
    auto app = std::make_unique<rt::Application>();
    struct Case {
        std::initializer_list<const char*> clips;
        std::vector<float> expected;
    };
    // A frequency of 0 draws as 1: a fidget whenever one may play. "Fidget1" with "Fidget3" counts one clip.
    const Case cases[] = {{{}, {100, 100, 100, 100}}, {{"Fidget1", "Fidget3"}, {0, 100, 0, 100}}};
    for (const Case& c : cases) {
        rt::Animator* animator = IdleAnimator(c.clips);
        IdleAndFidgetAnimationManagement idle;
        idle._fidgetFrequency = 0;
        std::vector<float> ids;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            idle.OnStateEnter(*animator, {}, 0);
            ids.push_back(animator->GetFloat("FidgetId"));
        }
        EXPECT_EQ(ids, c.expected) << c.clips.size();
    }
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
