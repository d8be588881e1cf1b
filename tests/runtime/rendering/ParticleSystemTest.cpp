#include <gtest/gtest.h>

#include "RenderingFixture.h"
#include "Time.h"
#include "rendering/ParticleSystem.h"

namespace {

using rt::GameObject;
using rt::ParticleSystem;

class ParticleSystemTest : public rt_test::RenderingTest {
protected:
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
    Step(62);  // 1.45 s: 14 emitted, the 4 oldest past their one second
    EXPECT_EQ(ps->GetParticleCount(), 10);
    EXPECT_TRUE(ps->IsEmitting());

    // Stopping ends emission; the particles live out their lifetime.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Step(30);
    EXPECT_EQ(ps->GetParticleCount(), 5);
    Step(31);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Paused, nothing moves; twice the simulation speed emits twice as fast.
    ps->main.simulationSpeed = 2;
    ps->Play();
    Step(13);
    EXPECT_EQ(ps->GetParticleCount(), 4);
    ps->Pause();
    Step(30);
    EXPECT_EQ(ps->GetParticleCount(), 4);
    ps->Play();
    ps->Stop(true, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsCycleAndTheCountIsCapped) {
    ParticleSystem* ps = Make("Explosion");
    ps->emission.rateOverTime = 0;
    ps->main.startLifetime = 5;
    ps->main.maxParticles = 50;
    rt::ParticleSystemBurst burst;
    burst.count = 30;
    burst.cycleCount = 2;
    burst.repeatInterval = 1;
    ps->emission.bursts.push_back(burst);
    EXPECT_EQ(ps->emission.GetBurstCount(), 1);
    ps->Play();
    Step();
    EXPECT_EQ(ps->GetParticleCount(), 30);
    Step(59);
    EXPECT_EQ(ps->GetParticleCount(), 30);
    Step(2);
    EXPECT_EQ(ps->GetParticleCount(), 50);
    ps->Clear();
    Step(120);
    EXPECT_EQ(ps->GetParticleCount(), 0);

    // The multiplier scales the rate; Emit adds at once.
    ps->emission.SetRateOverTimeMultiplier(20);
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime.constant, 20);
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
    EXPECT_TRUE(child->IsPlaying());
    Step(63);  // 1.05 s: emission over, the last particles still alive
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FLOAT_EQ(ps->GetTime(), 1);
    Step(30);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_TRUE(child->IsPlaying());  // its own cycle loops
    ps->Stop();
    EXPECT_FALSE(child->IsPlaying());

    // A start delay holds emission back; time-scale 0 freezes a scaled system but not an unscaled one.
    ps->main.startDelay = 0.5f;
    ps->Play(false);
    Step(31);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    Step(6);
    EXPECT_EQ(ps->GetParticleCount(), 1);
    rt::Time::SetTimeScale(0);
    child->main.useUnscaledTime = true;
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
    ps->GetGameObject()->SetActive(false);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    ps->GetGameObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

}  // namespace
