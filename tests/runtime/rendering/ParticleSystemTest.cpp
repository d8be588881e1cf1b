/*
 * Runs particle systems frame by frame and compares the particles alive with what rate, bursts,
 * lifetime and limits allow. Settings are written straight into the system's main, emission and
 * shape parts, Play starts a cycle, and Step advances frames of a sixtieth of a second, so a count
 * follows from the time elapsed. The later tests watch the particle list itself: Play reserves its
 * room, and its address and capacity show whether it was reallocated. The last ones check that an
 * instantiated copy takes over settings and components but no particles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ObjectTree.h"
#include "RenderingFixture.h"
#include "Time.h"
#include "rendering/ParticleSystem.h"
#include "rendering/SpriteRenderer.h"

namespace {

using rt::GameObject;
using rt::ParticleSystem;

class ParticleSystemTest : public rt_test::RenderingTest {
protected:
    // The object is inactive while it is set up, so playOnAwake already has its final value when
    // activation enables the component. Rate 10 and a lifetime of one second give a steady ten
    // particles.
    ParticleSystem* Make(const char* name, bool playOnAwake = false) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.startLifetime = 1;
        ps->emission.rateOverTime = 10;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, RateEmissionKeepsALifetimeOfParticles) {
    ParticleSystem* ps = Make("Sparks");
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    Step(25);  // 0.42 s: emitted at 0.1, 0.2, 0.3, 0.4
    EXPECT_EQ(ps->GetParticleCount(), 4);
    // The particles of 0.1 to 0.4 s died between 1.1 and 1.4 s, which leaves 14 - 4 = 10.
    Step(62);  // 1.45 s: 14 emitted, the 4 oldest past their one second
    EXPECT_EQ(ps->GetParticleCount(), 10);
    EXPECT_TRUE(ps->IsEmitting());

    // Stopping ends emission; the particles live out their lifetime.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // Now at 1.95 s: the particles emitted at 1.0 to 1.4 s are left, five of them. The next 31
    // frames pass 2.4 s, when the last one dies.
    Step(30);
    EXPECT_EQ(ps->GetParticleCount(), 5);
    Step(31);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Paused, nothing moves; twice the simulation speed emits twice as fast.
    ps->main.simulationSpeed = 2;
    ps->Play();
    // 13 frames are 0.217 s, doubled to 0.433 s of simulation: emissions at 0.1, 0.2, 0.3 and 0.4.
    Step(13);
    EXPECT_EQ(ps->GetParticleCount(), 4);
    ps->Pause();
    // Unpaused, these 30 frames would be a full second of simulation and change the count's
    // make-up entirely.
    Step(30);
    EXPECT_EQ(ps->GetParticleCount(), 4);
    ps->Play();
    ps->Stop(true, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsCycleAndTheCountIsCapped) {
    ParticleSystem* ps = Make("Explosion");
    // Without a rate, the counts below come from the burst alone.
    ps->emission.rateOverTime = 0;
    ps->main.startLifetime = 5;
    ps->main.maxParticles = 50;
    rt::ParticleSystemBurst burst;
    burst.count = 30;
    // Fires twice, at 0 s and at 1 s.
    burst.cycleCount = 2;
    burst.repeatInterval = 1;
    ps->emission.bursts.push_back(burst);
    EXPECT_EQ(ps->emission.GetBurstCount(), 1);
    ps->Play();
    Step();
    EXPECT_EQ(ps->GetParticleCount(), 30);
    // 60 frames in all, so the second firing is not yet visible; two frames later it is.
    Step(59);
    EXPECT_EQ(ps->GetParticleCount(), 30);
    Step(2);
    // 30 + 30 would be 60, but maxParticles lets just 20 of the second burst in.
    EXPECT_EQ(ps->GetParticleCount(), 50);
    ps->Clear();
    // Both firings are spent, so the cleared system stays empty up to about 3 s.
    Step(120);
    EXPECT_EQ(ps->GetParticleCount(), 0);

    // The multiplier scales the rate; Emit adds at once.
    ps->emission.SetRateOverTimeMultiplier(20);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime.constant, 20);
    // Counted with no Step in between, so Emit does not wait for a frame.
    ps->Emit(3);
    EXPECT_EQ(ps->GetParticleCount(), 3);
}

TEST_F(ParticleSystemTest, NonLoopingSystemsFinishAndChildrenFollowTheirParent) {
    ParticleSystem* ps = Make("Hit");
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ParticleSystem* child = Make("Smoke");
    child->GetTransform()->SetParent(ps->GetTransform());
    ps->Play();
    // Play reaches child systems unless it is passed false.
    EXPECT_TRUE(child->IsPlaying());
    Step(63);  // 1.05 s: emission over, the last particles still alive
    EXPECT_FALSE(ps->IsEmitting());
    // A system past its duration still counts as playing while particles live; its time stops at
    // the duration of 1.
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FLOAT_EQ(ps->GetTime(), 1);
    // 1.55 s in all: the last particles, emitted by 1.0 s with half a second to live, are gone.
    Step(30);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_TRUE(child->IsPlaying());  // its own cycle loops
    // The parent has already stopped by itself, but the call still passes on to the child.
    ps->Stop();
    EXPECT_FALSE(child->IsPlaying());

    // A start delay holds emission back; time-scale 0 freezes a scaled system but not an unscaled one.
    ps->main.startDelay = 0.5f;
    ps->Play(false);
    // 0.517 s is just past the delay, too early for the first particle at 0.5 + 0.1 s. Six more
    // frames reach 0.617 s.
    Step(31);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    Step(6);
    EXPECT_EQ(ps->GetParticleCount(), 1);
    rt::Time::SetTimeScale(0);
    child->main.useUnscaledTime = true;
    // Cleared and restarted, so the count below starts from zero: 13 unscaled frames are 0.217 s,
    // two particles at rate 10.
    child->Stop(false, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
    child->Play();
    Step(13);
    EXPECT_EQ(ps->GetParticleCount(), 1);
    EXPECT_EQ(child->GetParticleCount(), 2);
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWhenEnabledAndDisablingClears) {
    ParticleSystem* ps = Make("Ambient", true);
    EXPECT_TRUE(ps->IsPlaying());
    Step(13);
    EXPECT_EQ(ps->GetParticleCount(), 2);
    // Deactivation stops the system and drops its particles at once; activation starts it afresh
    // because playOnAwake is set.
    ps->GetGameObject()->SetActive(false);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    ps->GetGameObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

// Emission never moves the particle list once a cycle has started: the room made at Play holds whatever
// the settings can keep alive, so a steady effect allocates nothing per frame.
TEST_F(ParticleSystemTest, PlayMakesRoomOnceForEverythingTheSettingsKeepAlive) {
    struct Case {
        const char* what;
        float rate, lifetime, duration;
        bool loop;
        int maxParticles;
        std::vector<rt::ParticleSystemBurst> bursts;
    };
    rt::ParticleSystemBurst repeating;  // 12 every 0.25 s, for ever
    // The count is drawn between 8 and 12, so the room has to allow for 12.
    repeating.count = rt::MinMaxCurve(8, 12);
    repeating.cycleCount = 0;
    repeating.repeatInterval = 0.25f;
    rt::ParticleSystemBurst late;  // twice per cycle, near its end
    // Fires at 0.9 and 0.95 s of each cycle. With one-second cycles and lifetimes up to 2.5 s,
    // three cycles overlap: at 2.95 s, particles from 0.9 s may still live, 3 x 40 = 120 in all.
    late.time = 0.9f;
    late.count = 20;
    late.cycleCount = 2;
    late.repeatInterval = 0.05f;
    const std::vector<Case> cases = {
        {"a steady rate", 30, 2, 5, true, 1000, {}},
        {"a rate capped by the most particles", 200, 3, 5, true, 64, {}},
        {"repeating bursts over a rate", 5, 1.5f, 5, true, 1000, {repeating}},
        {"bursts at the end of short cycles", 0, 2.5f, 1, true, 1000, {late}},
        {"one cycle, not looping", 40, 4, 1, false, 1000, {late}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* ps = Make(c.what);
        ps->emission.rateOverTime = c.rate;
        // Lifetimes vary from half to the full value; room reckoned from the average would be too
        // small.
        ps->main.startLifetime = rt::MinMaxCurve(c.lifetime / 2, c.lifetime);
        ps->main.duration = c.duration;
        ps->main.loop = c.loop;
        ps->main.maxParticles = c.maxParticles;
        ps->emission.bursts = c.bursts;
        ps->Play();
        // Taken after Play, which makes the room. A reallocation later would show as a changed
        // address or capacity.
        const rt::ParticleSystem::Particle* storage = ps->GetParticles().data();
        const size_t room = ps->GetParticles().capacity();
        EXPECT_LE(room, static_cast<size_t>(c.maxParticles));
        int most = 0;
        // 600 frames are ten seconds: two cycles of the five-second cases and ten of the looping
        // one-second case.
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            most = std::max(most, ps->GetParticleCount());
            // An assertion that ends the test, so a move is reported once with its frame and not
            // again for each later frame.
            ASSERT_EQ(ps->GetParticles().data(), storage) << "moved at frame " << frame;
        }
        // Without particles the checks on the room would pass while proving nothing.
        EXPECT_GT(most, 0);
        EXPECT_EQ(ps->GetParticles().capacity(), room);
        EXPECT_LE(most, static_cast<int>(room));
    }
}

TEST_F(ParticleSystemTest, EmittingPastTheRoomGrowsButNeverPastTheMostParticles) {
    ParticleSystem* ps = Make("Sparks");
    // With emission off, Play has no rate or bursts to make room for, so the list must grow
    // through Emit.
    ps->emission.enabled = false;
    ps->main.maxParticles = 50;
    ps->Play();
    // Asks for 60. After 16 calls there are 48, the 17th can add just 2, and the rest add none.
    for (int i = 0; i < 20; ++i) ps->Emit(3);
    EXPECT_EQ(ps->GetParticleCount(), 50);
    // Growth ends exactly at the limit; plain doubling of a vector could overshoot it.
    EXPECT_EQ(ps->GetParticles().capacity(), 50u);
    // Full: further emits neither add nor grow.
    ps->Emit(10);
    EXPECT_EQ(ps->GetParticleCount(), 50);
    EXPECT_EQ(ps->GetParticles().capacity(), 50u);
}

// Copies of an effect (a pooled view's parts) carry its settings, not its particles, and make their own room
// when they play.
TEST_F(ParticleSystemTest, AnInstantiatedCopyPlaysWithoutGrowingItsList) {
    ParticleSystem* original = Make("Smoke");
    original->emission.rateOverTime = 40;
    original->main.startLifetime = 2;
    original->Play();
    // 1.5 s at rate 40 is about 60 particles, none yet at the end of its two seconds, so the
    // original is well filled when copied.
    Step(90);
    ASSERT_GT(original->GetParticleCount(), 40);

    GameObject* copyObject = rt::Instantiate(original->GetGameObject());
    ParticleSystem* copy = copyObject->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->GetParticleCount(), 0);

    copy->Play();
    const rt::ParticleSystem::Particle* storage = copy->GetParticles().data();
    // 2.5 s is longer than the lifetime, so the copy reaches its steady 80 or so while the list
    // stays in place.
    Step(150);
    EXPECT_GT(copy->GetParticleCount(), 40);
    EXPECT_EQ(copy->GetParticles().data(), storage);
}

// A pooled effect's copy (a footstep, an explosion: a system, its renderer and a picture) is made field by
// field, none of its components through JSON, and keeps every setting of the original.
TEST_F(ParticleSystemTest, ACopyOfAnEffectTakesItsSettingsWithoutJson) {
    ParticleSystem* original = Make("Dust");
    original->main.startLifetime = rt::MinMaxCurve(0.5f, 1.5f);
    original->main.startColor.color = {0.2f, 0.4f, 0.6f, 0.8f};
    original->main.simulationSpace = rt::ParticleSystemSimulationSpace::World;
    original->emission.rateOverTime = 25;
    original->shape.shapeType = rt::ParticleSystemShapeType::Circle;
    original->randomSeed = 77;
    auto* renderer = original->GetGameObject()->AddComponent<rt::ParticleSystemRenderer>();
    renderer->SetRenderMode(rt::ParticleSystemRenderMode::Stretch);
    renderer->SetSortingOrder(12);
    // A child object with another component type, so the copy has to cover the tree below the
    // effect too.
    auto* picture = GameObject::Create("Ring")->AddComponent<rt::SpriteRenderer>();
    picture->GetTransform()->SetParent(original->GetTransform(), false);
    picture->SetColor({1, 0.5f, 0.25f, 1});
    picture->SetFlipX(true);

    // A running counter that earlier copies may have raised, so it is compared with its value
    // before the copy and not with zero.
    const uint64_t before = rt::ObjectTree::CopiesThroughJson();
    GameObject* copyObject = rt::Instantiate(original->GetGameObject());
    EXPECT_EQ(rt::ObjectTree::CopiesThroughJson(), before);
    auto* copy = copyObject->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    // Exact comparison is right here: a float copied directly keeps its bits.
    EXPECT_EQ(copy->main.startLifetime.constantMin, 0.5f);
    EXPECT_EQ(copy->main.startLifetime.constantMax, 1.5f);
    EXPECT_EQ(copy->main.startColor.color.b, 0.6f);
    EXPECT_EQ(copy->main.simulationSpace, rt::ParticleSystemSimulationSpace::World);
    EXPECT_EQ(copy->emission.rateOverTime.constant, 25);
    EXPECT_EQ(copy->shape.shapeType, rt::ParticleSystemShapeType::Circle);
    EXPECT_EQ(copy->randomSeed, 77u);
    auto* copiedRenderer = copyObject->GetComponent<rt::ParticleSystemRenderer>();
    ASSERT_NE(copiedRenderer, nullptr);
    EXPECT_EQ(copiedRenderer->GetRenderMode(), rt::ParticleSystemRenderMode::Stretch);
    EXPECT_EQ(copiedRenderer->GetSortingOrder(), 12);
    auto* copiedPicture =
        copyObject->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<rt::SpriteRenderer>();
    ASSERT_NE(copiedPicture, nullptr);
    EXPECT_EQ(copiedPicture->GetColor().g, 0.5f);
    EXPECT_TRUE(copiedPicture->GetFlipX());
}

}  // namespace
