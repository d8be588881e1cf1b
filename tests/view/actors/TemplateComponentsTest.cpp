// Small components of the view templates: the bounce index, the jetpack switch, the delayed effect and the
// ping-pong flip-book, driven by the test clock and direct state entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "view/actors/AnimatedSprite.h"
#include "view/actors/DelayFxActivation.h"
#include "view/actors/PlayerController.h"
#include "view/actors/StateBehaviours.h"
#include "view/actors/TemplateMarkers.h"
#include "Reflection.h"

namespace {

using namespace ProjectVantor::View;

// Checks what single view components do to the engine objects beside them, in small scenes built
// by hand. State behaviours are called directly through OnStateEnter and OnStateExit with an
// animator from AnimatorWithBounce, so no frame has to pass, while components that depend on time
// run through Frame, which steps the application. Results are read back from the animator's
// parameters, the particle system or the sprite renderer. Each test gets a new application, and
// the object table is emptied after it.
class TemplateComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frame(float dt) { app->Step(dt); }
    rt::Animator* AnimatorWithBounce(rt::GameObject* go) {
        using T = rt::AnimatorControllerParameterType;
        auto* machine = rt::New<rt::AnimatorController>();
        machine->parameters.push_back({"BounceId", T::Int});
        machine->parameters.push_back({"BounceIdF", T::Float});
        machine->layers.emplace_back();
        machine->layers[0].name = "Base";
        machine->layers[0].states.emplace_back();
        machine->layers[0].states[0].name = "Bounce";
        auto* animator = go->AddComponent<rt::Animator>();
        animator->SetRuntimeAnimatorController(machine);
        return animator;
    }
    std::unique_ptr<rt::Application> app;
};

TEST_F(TemplateComponentsTest, BounceIndexAdvancesAndWraps) {
    rt::Animator* animator = AnimatorWithBounce(rt::GameObject::Create("Ball"));
    // Each list holds the index expected after successive entries. The step comes before the
    // write, so a count of 4 gives 1, 2, 3, then (3 + 1) % 4 = 0, then 1. A count of 0 must give 0
    // rather than divide by zero.
    struct Case {
        int count;
        std::vector<int> entries;
    } cases[] = {{4, {1, 2, 3, 0, 1}}, {2, {1, 0, 1}}, {1, {0, 0}}, {0, {0, 0}}};
    for (const Case& c : cases) {
        // A new behaviour restarts the index while the shared animator keeps its last value. The
        // first case leaves 1 there; were the index read from the animator, the count of 2 would
        // open with (1 + 1) % 2 = 0, not 1.
        BouncingBehaviour bounce;
        bounce.m_bouceCount = c.count;
        for (int expected : c.entries) {
            bounce.OnStateEnter(*animator, {}, 0);
            EXPECT_EQ(animator->GetInteger("BounceId"), expected) << c.count;
            EXPECT_FLOAT_EQ(animator->GetFloat("BounceIdF"), static_cast<float>(expected));
        }
    }
}

TEST_F(TemplateComponentsTest, JetpackStateSwitchesTheHerosEffect) {
    rt::GameObject* hero = rt::GameObject::Create("Hero");
    auto* player = hero->AddComponent<PlayerController>();
    rt::GameObject* fx = rt::GameObject::Create("Jetpack");
    auto* particles = fx->AddComponent<rt::ParticleSystem>();
    particles->main.playOnAwake = false;
    // Stops a system that may have started when it was added, so that playing later can only come
    // from the behaviour.
    particles->Stop();
    player->_jetpackVfx = particles;
    rt::GameObject* skeleton = rt::GameObject::Create("Skeleton");
    // The animator sits on a child of the object with the PlayerController, so the behaviour has
    // to look up the hierarchy to reach the effect.
    skeleton->GetTransform()->SetParent(hero->GetTransform(), false);
    rt::Animator* animator = AnimatorWithBounce(skeleton);
    JetpackBehaviour on, off;
    on._isOn = true;
    on.OnStateEnter(*animator, {}, 0);
    EXPECT_TRUE(particles->IsPlaying());
    on.OnStateExit(*animator, {}, 0);
    EXPECT_FALSE(particles->IsPlaying());
    // The effect is already stopped here, so this shows that entering an off state does not start
    // it.
    off.OnStateEnter(*animator, {}, 0);
    EXPECT_FALSE(particles->IsPlaying());
    // An animator outside any hero does nothing.
    JetpackBehaviour loose;
    loose._isOn = true;
    loose.OnStateEnter(*AnimatorWithBounce(rt::GameObject::Create("Loose")), {}, 0);
}

TEST_F(TemplateComponentsTest, DelayedEffectPlaysOnceAfterItsDelay) {
    rt::GameObject* go = rt::GameObject::Create("Delayed");
    auto* particles = rt::GameObject::Create("Fx")->AddComponent<rt::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->Stop();
    auto* delay = go->AddComponent<DelayFxActivation>();
    delay->m_delay = 1;
    delay->m_particleSystem.emplace_back(particles);
    Frame(0.25f);                              // starts: the delay counts from this frame's time
    // From the start at 0.25 s these bring the clock to 1.25 s, exactly 1 s elapsed, and the delay
    // must be exceeded, not just reached. Steps of 0.25 add up exactly in binary, so the boundary
    // is really hit.
    for (int k = 0; k < 4; ++k) Frame(0.25f);  // exactly at the delay: not yet
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(delay->IsEnabled());
    Frame(0.25f);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FALSE(delay->IsEnabled());
}

TEST_F(TemplateComponentsTest, FlipBookPingPongsWithAPauseAtTheBottom) {
    rt::GameObject* go = rt::GameObject::Create("Flip");
    auto* renderer = go->AddComponent<rt::SpriteRenderer>();
    auto* book = go->AddComponent<AnimatedSprite>();
    std::vector<rt::Sprite*> pqr{rt::Sprite::CreatePlaceholder("P", 4, 4),
                                 rt::Sprite::CreatePlaceholder("Q", 4, 4),
                                 rt::Sprite::CreatePlaceholder("R", 4, 4)};
    for (rt::Sprite* s : pqr) book->sprites.emplace_back(s);
    book->spritePerSeconds = 4;  // a change every 0.25 s
    // Back at the bottom, P holds for 0.25 + 0.5 = 0.75 s, which is 6 frames of 0.125 s.
    book->timeBetweenRepetitions = 0.5f;
    // Frames of 0.125 s, half an interval: the sprite of every frame, as runs of "<name><frames>".
    std::string runs;
    std::string current;
    int length = 0;
    // The expected runs add up to 34 of these 36 frames. The last two show P in a run still open
    // when the loop ends, which is not written out.
    for (int k = 0; k < 36; ++k) {
        Frame(0.125f);
        const std::string shown = renderer->GetSprite() ? renderer->GetSprite()->GetName() : "-";
        if (shown == current) {
            ++length;
            continue;
        }
        if (length) runs += current + std::to_string(length) + " ";
        current = shown, length = 1;
    }
    // P at start and again at the first change (two intervals), up and down, then P for one interval plus
    // the pause before the next climb.
    EXPECT_EQ(runs, "P4 Q2 R2 Q2 P6 Q2 R2 Q2 P6 Q2 R2 Q2 ");
}

TEST_F(TemplateComponentsTest, FlipBookWithOneSpriteStaysOnIt) {
    rt::GameObject* go = rt::GameObject::Create("Flip");
    auto* renderer = go->AddComponent<rt::SpriteRenderer>();
    auto* book = go->AddComponent<AnimatedSprite>();
    rt::Sprite* only = rt::Sprite::CreatePlaceholder("Only", 4, 4);
    book->sprites.emplace_back(only);
    for (int k = 0; k < 10; ++k) Frame(0.125f);
    EXPECT_EQ(renderer->GetSprite(), only);
    // A rate of 0 gives one second instead of a division by zero, and 500 is held to 120 changes a
    // second.
    for (auto [rate, interval] : {std::pair{0, 1.0f}, {24, 1 / 24.0f}, {500, 1 / 120.0f}}) {
        book->spritePerSeconds = rate;
        EXPECT_FLOAT_EQ(book->Interval(), interval);
    }
}

// The push a template sets is kept as it was set.
TEST_F(TemplateComponentsTest, TheExternalPushKeepsWhatItsTemplateSets) {
    auto* go = rt::GameObject::Create("Template");
    auto* push = go->AddComponent<ApplyExternalVelocity>();
    auto errors = rt::FromJson(
        rt::Json::parse(R"({"m_externalVelocity": {"x": 2, "y": -1}, "m_time": 0.5, "m_bounciness": 0.25,
                             "m_friction": 0.75})"),
        *push);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(push->m_externalVelocity, (rt::Vector2{2, -1}));
    EXPECT_FLOAT_EQ(push->m_time, 0.5f);
    EXPECT_FLOAT_EQ(push->m_bounciness, 0.25f);
    EXPECT_FLOAT_EQ(push->m_friction, 0.75f);
}

}  // namespace
