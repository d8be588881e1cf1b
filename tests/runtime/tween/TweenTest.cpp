/*
 * Drives a tween engine by hand with exact time steps and checks the values, callbacks and handle
 * states that result. The fixture owns a private engine, and its helper makes linear tweens on
 * plain floats, so an expected value is simply start plus range times elapsed fraction. Tweens
 * write through references to locals, which is why tests that reuse the engine in a loop kill its
 * tweens before those locals go. The last test uses the shared main engine instead and has to
 * leave it empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Object.h"
#include "animation/AnimationCurve.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace {

using rt::Ease;
using rt::LoopType;

class TweenTest : public ::testing::Test {
protected:
    // The getter and setter hold a reference to target, so the float must outlive the tween or be
    // let go with a kill. Linear easing replaces the engine's default so that progress equals the
    // fraction of time passed.
    rt::Tween FloatTo(float& target, float end, float duration) {
        return tweens
            .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Passes the same delta as scaled and unscaled time, so tweens behave alike here whether or
    // not they follow the time scale.
    void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) tweens.Update(delta, delta);
    }
    rt::TweenManager tweens;
};

TEST_F(TweenTest, MovesFromTheValueAtItsStartAndCompletesOnce) {
    float x = 0;
    int completed = 0, killed = 0;
    std::vector<std::string> order;
    auto t = FloatTo(x, 10, 1)
                 .SetDelay(0.5f)
                 .OnStart([&] { order.push_back("start"); })
                 .OnComplete([&] { order.push_back("complete"), ++completed; })
                 .OnKill([&] { order.push_back("kill"), ++killed; });
    x = 2;  // read when the tween starts, after its delay
    Step(0.25f);
    EXPECT_EQ(x, 2);
    EXPECT_TRUE(order.empty());
    Step(0.5f);  // 0.25 s into the tween: the rest of the frame carries over
    // The tween started from 2, not from the 0 that x held when it was created: 2 + (10 - 2) *
    // 0.25 = 4.
    EXPECT_FLOAT_EQ(x, 4);
    // Elapsed time includes the delay: 0.5 s of waiting plus 0.25 s of movement.
    EXPECT_EQ(t.Elapsed(), 0.75f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 6);
    // Overshoots the end by half a second; the value still stops at exactly 10.
    Step(1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, NewTweenWaitsForTheNextUpdateAndIgnoresNegativeDeltas) {
    float x = 0;
    FloatTo(x, 4, 1);
    EXPECT_EQ(x, 0);
    tweens.Update(-1, -1);  // starts, does not move
    EXPECT_EQ(x, 0);
    Step(0.5f);
    EXPECT_EQ(x, 2);
}

// One row of the loop table: a tween from 0 to 2 with one-second loops is sampled after "at"
// seconds. A negative loop count means endless.
struct LoopCase {
    LoopType type;
    int loops;
    float at;
    float expected;
};

TEST_F(TweenTest, LoopTypes) {
    // Restart at 1.5 s is halfway through its second pass, giving 1. Incremental at 1.5 s adds
    // that half to the finished loop: 2 + 1 = 3. Yoyo at 11.25 s has eleven loops behind it, so it
    // is running backwards: 2 - 0.25 * 2 = 1.5.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.5f, 1},     {LoopType::Restart, 2, 2.0f, 2},
        {LoopType::Yoyo, 2, 1.5f, 1},        {LoopType::Yoyo, 2, 2.0f, 0},
        {LoopType::Yoyo, 3, 2.5f, 1},        {LoopType::Incremental, 3, 1.5f, 3},
        {LoopType::Incremental, 3, 3.0f, 6}, {LoopType::Restart, -1, 10.25f, 0.5f},
        {LoopType::Yoyo, -1, 11.25f, 1.5f},
    };
    for (const auto& c : cases) {
        float x = 0;
        int steps = 0;
        auto t = FloatTo(x, 2, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // Quarters are exact in binary floating point, so the sum meets c.at without drift and the
        // number of steps is certain.
        for (float time = 0; time < c.at; time += 0.25f) Step(0.25f);
        EXPECT_FLOAT_EQ(x, c.expected) << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at;
        // A loop that ends exactly at the sampled time counts as finished, so truncating the time
        // gives the number of step callbacks: 2 at 2.0 s, 10 at 10.25 s.
        EXPECT_EQ(steps, static_cast<int>(c.at)) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < c.loops);
        // Endless and unfinished tweens still refer to this round's x and steps, which go out of
        // scope here.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, EaseAndCustomCurveShapeProgress) {
    float a = 0, b = 0, c = 0;
    FloatTo(a, 1, 1).SetEase(Ease::InQuad);
    // The curve climbs to 1 at half time and returns to 0 at the end, so the tween finishes on its
    // start value rather than its end value.
    FloatTo(b, 1, 1).SetEase(rt::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    tweens.To<float>([&] { return c; }, [&](float v) { c = v; }, 1, 1);  // manager default: OutQuad
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1);
    // OutQuad at half time: 1 - (1 - 0.5)² = 0.75, against 0.5² = 0.25 for InQuad.
    EXPECT_FLOAT_EQ(c, 0.75f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0);  // a custom curve decides the last value too
}

TEST_F(TweenTest, RelativeAndVectorAndColourValues) {
    rt::Vector3 p{1, 2, 3};
    rt::Color col{1, 1, 1, 0};
    rt::Vector2 size{100, 50};
    // Being relative, the end is added to the start: y goes from 2 to 102, while x and z keep
    // their values.
    tweens.To<rt::Vector3>([&] { return p; }, [&](rt::Vector3 v) { p = v; }, {0, 100, 0}, 1)
        .SetRelative()
        .SetEase(Ease::Linear);
    tweens.ToAlpha<rt::Color>([&] { return col; }, [&](rt::Color v) { col = v; }, 1, 1).SetEase(Ease::Linear);
    tweens.To<rt::Vector2>([&] { return size; }, [&](rt::Vector2 v) { size = v; }, {200, 150}, 1)
        .SetEase(Ease::Linear);
    Step(0.5f);
    col.r = 0.5f;  // the alpha tween leaves the other channels alone
    Step(0.5f);
    EXPECT_EQ(p, (rt::Vector3{1, 102, 3}));
    EXPECT_EQ(col, (rt::Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(size, (rt::Vector2{200, 150}));
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        rt::RotateMode mode;
        float start, end, half;
    };
    // Fast takes the short way, 20 degrees from 350 to 370, so it is at 360 halfway and is not
    // wrapped to 0. FastBeyond360 interpolates the plain numbers: (350 + 10) / 2 = 180. The two
    // add modes treat the end as an offset: 30 + 90 / 2 = 75 and 30 - 90 / 2 = -15.
    const Case cases[] = {
        {rt::RotateMode::Fast, 350, 10, 360},         {rt::RotateMode::FastBeyond360, 350, 10, 180},
        {rt::RotateMode::FastBeyond360, 0, 720, 360}, {rt::RotateMode::WorldAxisAdd, 30, 90, 75},
        {rt::RotateMode::LocalAxisAdd, 30, -90, -15},
    };
    for (const auto& c : cases) {
        rt::Vector3 euler{0, 0, c.start};
        tweens
            .Rotate<rt::Vector3>([&] { return euler; }, [&](rt::Vector3 v) { euler = v; }, {0, 0, c.end}, 1,
                                 c.mode)
            .SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_FLOAT_EQ(euler.z, c.half) << static_cast<int>(c.mode) << " " << c.start << " to " << c.end;
        tweens.KillAll();
    }
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    float x = 0, y = 0;
    std::vector<std::string> order;
    auto a = FloatTo(x, 10, 1).OnComplete([&] { order.push_back("a complete"); }).OnKill([&] {
        order.push_back("a kill");
    });
    auto b = FloatTo(y, 10, 1).OnComplete([&] { order.push_back("b complete"); }).OnKill([&] {
        order.push_back("b kill");
    });
    Step(0.25f);
    a.Kill();
    // Killing with true first jumps to the end value and reports completion, then kills; a plain
    // kill leaves x where it was, at 2.5.
    b.Kill(true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(a.IsActive());
    // Setters on a dead handle still return something that can be chained, so callers need not
    // test the handle first.
    a.SetDelay(1).Kill();  // a dead handle does nothing
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndEndlessTweensEndWithTheirLoop) {
    float x = 0, y = 0;
    auto a = FloatTo(x, 10, 1).SetAutoKill(false);
    auto endless = FloatTo(y, 2, 1).SetLoops(-1, LoopType::Incremental);
    // By now the first tween has long reached its end, while the endless one is halfway through
    // its third loop.
    Step(2.5f);
    a.Complete();
    endless.Complete();
    EXPECT_EQ(x, 10);
    EXPECT_TRUE(a.IsActive());  // no auto-kill: kept, paused at the end
    EXPECT_TRUE(a.IsComplete());
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FLOAT_EQ(y, 6);  // the third loop ends at 3 × 2
    EXPECT_FALSE(endless.IsActive());
    // Restarting puts the start value back at once, without waiting for an update, and sets the
    // kept tween playing again.
    a.Restart();
    EXPECT_EQ(x, 0);
    Step(0.5f);
    EXPECT_EQ(x, 5);
}

TEST_F(TweenTest, PauseGotoAndTimeScales) {
    float x = 0, y = 0;
    auto a = FloatTo(x, 10, 1);
    auto b = FloatTo(y, 10, 1).SetTimeScale(2);
    // The engine's scale multiplies with the tween's own. Half a second becomes 0.25 s for the
    // first tween and 0.5 s for the second, whose scale is 2.
    tweens.timeScale = 0.5f;
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(y, 5);
    a.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    // The target is a time in seconds on the tween's own clock, unaffected by the scales. The
    // value is written at once and the tween stays paused.
    a.Goto(0.8f);
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    // 0.4 s at half speed is 0.2 s, just what is left after the jump to 0.8 s.
    Step(0.4f);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, UpdateTypesAndIndependenceFromTimeScale) {
    float normal = 0, independent = 0, late = 0, fixed = 0, manual = 0;
    FloatTo(normal, 1, 1);
    FloatTo(independent, 1, 1).SetUpdate(true);
    FloatTo(late, 1, 1).SetUpdate(rt::UpdateType::Late, true);
    FloatTo(fixed, 1, 1).SetUpdate(rt::UpdateType::Fixed);
    FloatTo(manual, 1, 1).SetUpdate(rt::UpdateType::Manual);
    // Time scale 0: scaled deltas are 0, unscaled ones are not.
    tweens.Update(0, 0.25f);
    tweens.LateUpdate(0, 0.5f);
    tweens.FixedUpdate(0.125f, 0.125f);
    tweens.ManualUpdate(0.75f, 0.75f);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(independent, 0.25f);
    EXPECT_EQ(late, 0.5f);
    EXPECT_EQ(fixed, 0.125f);
    EXPECT_EQ(manual, 0.75f);
}

TEST_F(TweenTest, LinkedObjectStopsTheTween) {
    auto* owner = rt::New<rt::Object>();
    float x = 0, y = 0;
    int killed = 0, completed = 0;
    auto t = FloatTo(x, 10, 1).SetLink(owner).OnKill([&] { ++killed; }).OnComplete([&] { ++completed; });
    auto other = FloatTo(y, 10, 1).SetLink(owner);
    Step(0.25f);
    // The link ends both tweens without completing them, so x keeps the 2.5 it had reached and the
    // kill callback runs while the complete callback does not.
    rt::DestroyImmediate(owner);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 0);

    auto* second = rt::New<rt::Object>();
    FloatTo(x, 0, 1).SetLink(second);
    FloatTo(x, 0, 1).SetId("fade");
    // Kill accepts the linked object or an id and returns how many tweens it ended.
    EXPECT_EQ(tweens.Kill(second), 1);
    EXPECT_EQ(tweens.Kill("fade"), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    rt::DestroyImmediate(second);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringAnUpdate) {
    float x = 0, y = 0, z = 0;
    rt::Tween later;
    // Created before the tween that kills it, so the callback ends a tween that the running update
    // is already working with.
    auto b = FloatTo(y, 10, 1);
    FloatTo(x, 1, 0.25f).OnComplete([&] {
        b.Kill();
        later = FloatTo(z, 1, 1);
    });
    Step(0.25f);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(z, 0);  // made during the update: waits for the next one
    EXPECT_TRUE(later.IsActive());
    Step(0.5f);
    EXPECT_EQ(z, 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTest, ZeroDurationCompletesAtFirstUpdateAndEndlessZeroPlaysOnce) {
    float x = 0;
    int completed = 0;
    auto t = FloatTo(x, 3, 0).SetLoops(-1).OnComplete([&] { ++completed; });
    // A zero-length loop could repeat forever within a single frame, so the endless count is cut
    // to one.
    EXPECT_EQ(t.Loops(), 1);
    tweens.Update(0, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndEndsOnIt) {
    rt::Vector3 rot{0, 0, 0};
    auto punch =
        tweens.Punch<rt::Vector3>([&] { return rot; }, [&](rt::Vector3 v) { rot = v; }, {0, 0, 8}, 1, 0, 1)
            .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(rot.z, 8);  // vibrato 0: one swing out and back
    Step(0.5f);
    EXPECT_EQ(rot.z, 0);

    float v = 5;
    float highest = 5, lowest = 5;
    tweens.Punch<float>([&] { return v; }, [&](float n) { v = n; }, 2, 1, 4, 0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { highest = std::max(highest, v), lowest = std::min(lowest, v); });
    // Twenty steps of 0.05 s cover the one-second punch, and the update callback records the
    // extremes along the way.
    for (int i = 0; i < 20; ++i) Step(0.05f);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FLOAT_EQ(highest, 7);
    EXPECT_FLOAT_EQ(lowest, 5 - 2 * 0.75f * 0.5f);  // second swing: 3/4 of the punch, halved by elasticity
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndIsRepeatableWithASeed) {
    // Builds a new engine on each call, so two runs share nothing but the seed. Samples are stored
    // flat as x, y pairs.
    auto run = [](uint32_t seed) {
        rt::TweenManager m;
        m.SetRandomSeed(seed);
        rt::Vector2 p{10, 10};
        std::vector<float> samples;
        m.Shake<rt::Vector2>([&] { return p; }, [&](rt::Vector2 v) { p = v; }, 1, {3, 0}, 10)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { samples.push_back(p.x), samples.push_back(p.y); });
        for (int i = 0; i < 40; ++i) m.Update(0.025f, 0.025f);
        EXPECT_EQ(p, (rt::Vector2{10, 10}));
        return samples;
    };
    auto a = run(7), b = run(7);
    EXPECT_EQ(a, b);
    float furthest = 0;
    for (size_t i = 0; i < a.size(); i += 2) {
        // The bound has a little slack for float rounding at full strength.
        EXPECT_LE(std::abs(a[i] - 10), 3.0001f);
        EXPECT_EQ(a[i + 1], 10);  // no strength on y
        furthest = std::max(furthest, std::abs(a[i] - 10));
    }
    // Without this lower bound, a shake that never moved would pass the checks above.
    EXPECT_GT(furthest, 1);
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndPlayGoesOn) {
    rt::LogCapture log;
    float x = 0;
    // The single step reaches the end, so the callback throws once. The value has to arrive and
    // the tween has to finish despite that.
    FloatTo(x, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Step(0.5f);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweensTest, ShortNamesUseTheMainEngine) {
    float x = 0;
    auto seq = rt::Tweens::Sequence();
    seq.Append(rt::Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 4, 1).SetEase(Ease::Linear));
    rt::TweenManager::Main().Update(0.5f, 0.5f);
    EXPECT_EQ(x, 2);
    // The float tween belongs to the sequence and is not counted separately, so one is killed.
    // This also leaves nothing in the shared engine that refers to x.
    EXPECT_EQ(rt::Tweens::KillAll(), 1);
    EXPECT_EQ(rt::TweenManager::Main().ActiveCount(), 0);
}

}  // namespace
