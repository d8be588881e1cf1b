/*
 * Checks how tweens are placed on a sequence's timeline and how that timeline is played, looped,
 * completed and killed. Tests build a sequence from linear float tweens, then move the manager's
 * clock by hand with a scaled and an unscaled time step, and compare the floats that the tweens
 * write. A sequence drives the tweens nested in it, so their own clock, delay and kill no longer
 * act on their own. The arrangement has to be finished before the sequence first plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Object.h"
#include "tween/TweenManager.h"

namespace {

using rt::Ease;
using rt::LoopType;

class SequenceTest : public ::testing::Test {
protected:
    // The target is held by reference and must outlive the tween. The start value is read through
    // the getter when the tween begins to play, and linear easing makes expected values plain
    // proportions.
    rt::Tween FloatTo(float& target, float end, float duration) {
        return tweens
            .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    rt::TweenManager tweens;
};

// A: x 0 -> 8 over [0, 1]; B joined: y 0 -> 4 after a 0.5 s delay, over [0.5, 1]; a 0.5 s interval;
// C appended: x +4 (relative) over [1.5, 2.5]; a callback at 2.5. Two loops, yoyo: 5 s in all.
struct Frame {
    float time, x, y;
    int calls;
};
// The second loop mirrors the first around 2.5 s: 2.75 shows the state of 2.25, where x is 11, and
// 4.25 that of 0.75. The callback sits on the turning point and is passed again on the way back,
// so the count goes to 2 just after it.
const Frame kFrames[] = {
    {0.25f, 2, 0, 0}, {0.5f, 4, 0, 0},  {0.75f, 6, 2, 0},  {1.0f, 8, 4, 0}, {1.25f, 8, 4, 0},
    {1.75f, 9, 4, 0}, {2.5f, 12, 4, 1}, {2.75f, 11, 4, 2}, {3.5f, 8, 4, 2}, {3.75f, 8, 4, 2},
    {4.25f, 6, 2, 2}, {4.5f, 4, 0, 2},  {5.0f, 0, 0, 2},
};

class SequenceClockTest : public SequenceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SequenceClockTest, JoinsDelaysIntervalsAndYoyoLoopsLandOnExactValues) {
    const bool independent = GetParam();
    float x = 0, y = 0;
    int calls = 0, completed = 0;
    auto seq = tweens.Sequence();
    seq.Append(FloatTo(x, 8, 1))
        .Join(FloatTo(y, 4, 0.5f).SetDelay(0.5f))
        .AppendInterval(0.5f)
        .Append(FloatTo(x, 4, 1).SetRelative())
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .SetUpdate(independent)
        .OnComplete([&] { ++completed; });
    // Without loops the length is 1 + 0.5 + 1; the delay of the joined tween fits inside the first
    // second.
    EXPECT_FLOAT_EQ(seq.Duration(false), 2.5f);

    float time = 0;
    for (const auto& f : kFrames) {
        // Steps of 0.25 are exact in binary, so the clock meets each listed time without drift.
        while (time < f.time) {
            // Time scale 0: only the unscaled clock moves. A dependent sequence then waits.
            tweens.Update(independent ? 0 : 0.25f, 0.25f);
            time += 0.25f;
        }
        EXPECT_FLOAT_EQ(x, f.x) << "at " << f.time;
        EXPECT_FLOAT_EQ(y, f.y) << "at " << f.time;
        EXPECT_EQ(calls, f.calls) << "at " << f.time;
    }
    // Completion comes once for both loops together, and the finished sequence leaves the manager
    // along with its nested tweens.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tweens.TotalCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Clocks, SequenceClockTest, ::testing::Values(false, true));

TEST_F(SequenceTest, TimeScaleZeroFreezesDependentSequences) {
    float x = 0, y = 0;
    // Both get the same steps; the first listens to the scaled time, which stays at 0.
    tweens.Sequence().Append(FloatTo(x, 1, 1));
    tweens.Sequence().Append(FloatTo(y, 1, 1)).SetUpdate(true);
    for (int i = 0; i < 2; ++i) tweens.Update(0, 0.25f);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, NestedTweensFollowTheirSequenceClock) {
    float x = 0;
    // The nested tween asks for unscaled time, but it plays on its sequence's timeline.
    tweens.Sequence().Append(FloatTo(x, 1, 1).SetUpdate(true));
    // The scaled step is 0 and the sequence follows that clock, so its tween must not move even
    // though unscaled time passes.
    tweens.Update(0, 0.5f);
    EXPECT_EQ(x, 0);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.5f);
}

TEST_F(SequenceTest, SequentialAndParallelGroupsWithAPause) {
    // Three 0.375 s steps one after the other and a 0.5 s pause end at 1.625 s; joined, at 0.875 s.
    for (bool parallel : {false, true}) {
        // Declared inside the loop so that each arrangement starts from zeros.
        float v[3] = {0, 0, 0};
        float doneAt = -1, time = 0;
        auto group = tweens.Sequence();
        for (float& target : v) {
            auto step = tweens.Sequence().Join(FloatTo(target, 1, 0.375f));
            if (parallel)
                group.Join(step);
            else
                group.Append(step);
        }
        // The pause goes after the latest end so far, which for joined steps is their common end.
        group.AppendInterval(0.5f).OnComplete([&] { doneAt = time; });
        for (int i = 0; i < 40 && doneAt < 0; ++i) {
            // Time is advanced before the update because the completion callback reads it from
            // inside that call. The loop is bounded at 5 s so that a sequence that never completes
            // fails the test and does not hang it.
            time += 0.125f;
            tweens.Update(0.125f, 0.125f);
        }
        EXPECT_EQ(doneAt, parallel ? 0.875f : 1.625f) << (parallel ? "parallel" : "sequential");
        EXPECT_EQ(v[2], 1);
    }
}

TEST_F(SequenceTest, RestartLoopsReplayTheChainAndCallTheCompletionOnce) {
    std::vector<std::string> log;
    float a = 0, b = 0;
    // A sequence of its own, appended whole below; its callback fires again in each loop of the
    // outer one.
    auto chained =
        tweens.Sequence().Append(FloatTo(b, 1, 0.5f)).AppendCallback([&] { log.push_back("chained"); });
    tweens.Sequence()
        .SetLoops(2, LoopType::Restart)
        .Append(FloatTo(a, 1, 0.5f))
        .AppendInterval(0.25f)
        .Append(chained)
        .OnStepComplete([&] { log.push_back("loop"); })
        .OnComplete([&] { log.push_back("done"); });
    std::vector<float> aAt, bAt;
    for (int i = 0; i < 10; ++i) {
        tweens.Update(0.25f, 0.25f);
        aAt.push_back(a), bAt.push_back(b);
    }
    // Each loop: a over [0, 0.5], pause to 0.75, b over [0.75, 1.25]. At 1.25 the second loop has begun,
    // from the start values; at 2.5 the sequence has ended.
    EXPECT_EQ(aAt, (std::vector<float>{0.5f, 1, 1, 1, 0, 0.5f, 1, 1, 1, 1}));
    // The first loop ends exactly at 1.25 s, and by then b is already back at its start, so its
    // value of 1 shows up just at the very end.
    EXPECT_EQ(bAt, (std::vector<float>{0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 1}));
    // The last loop reports its step as well, before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"chained", "loop", "chained", "loop", "done"}));
}

TEST_F(SequenceTest, IncrementalLoopsAddTheWholeChangeEachTime) {
    float x = 0;
    tweens.Sequence().Append(FloatTo(x, 2, 1)).SetLoops(3, LoopType::Incremental);
    std::vector<float> at;
    for (int i = 0; i < 6; ++i) {
        tweens.Update(0.5f, 0.5f);
        at.push_back(x);
    }
    // Each loop starts where the one before ended: 0 to 2, 2 to 4, then 4 to 6.
    EXPECT_EQ(at, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SequenceTest, InsertAndJoinPlaceTweensInTime) {
    float a = 0, b = 0, c = 0;
    auto seq = tweens.Sequence();
    seq.Append(FloatTo(a, 1, 1))
        .Append(FloatTo(b, 1, 1))
        .Join(FloatTo(c, 1, 0.5f))
        .Insert(0.5f, FloatTo(a, 5, 0.5f));
    // The joined tween ends at 1.5 and the inserted one at 1, so neither makes the sequence
    // longer.
    EXPECT_FLOAT_EQ(seq.Duration(), 2);
    tweens.Update(0.5f, 0.5f);
    tweens.Update(0.25f, 0.25f);
    // The inserted tween runs over [0.5, 1] from where the first had brought a at 0.5, and writes last.
    EXPECT_FLOAT_EQ(a, 2.75f);
    EXPECT_EQ(c, 0);
    // The clock is now at 1.25, a quarter into b and half way through the shorter c.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);  // joined with b: starts at 1
}

TEST_F(SequenceTest, SequenceEaseReshapesItsWholeTimeline) {
    rt::Color col{0, 0, 0, 1};
    auto colours = tweens.Sequence();
    colours
        .Join(tweens.To<rt::Color>([&] { return col; }, [&](rt::Color c) { col = c; }, {1, 1, 1, 1}, 1)
                  .SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    // The sequence's ease bends its time: half way, InQuad puts the timeline at 0.25, and the
    // linear tween inside gives that value.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(col.r, 0.25f);
}

TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstUpdateEvenWithTimeFrozen) {
    int completed = 0;
    auto outer = tweens.Sequence();
    outer.Append(tweens.Sequence()).OnComplete([&] { ++completed; });
    // A length of zero is already reached, so even a step of 0 has to complete it; otherwise code
    // waiting for an empty sequence would wait for good.
    tweens.Update(0, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, CompleteRunsTheCallbacksOnTheWay) {
    std::vector<std::string> log;
    float x = 0;
    auto seq = tweens.Sequence();
    seq.Append(FloatTo(x, 1, 0.3f).OnComplete([&] { log.push_back("fill done"); }))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(FloatTo(x, 0, 0.4f))
        .OnComplete([&] { log.push_back("sequence done"); });
    tweens.Update(0.1f, 0.1f);
    // Jumps from 0.1 s to the end, but passes what lies between in order: the nested completion,
    // the callback, then its own. The last tween leaves x at 0.
    seq.Complete();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"fill done", "callback", "sequence done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndLeavesValuesWhereTheyAre) {
    float x = 0;
    int innerKilled = 0;
    // The handle still refers to the same tween after it is nested, so it can show that the kill
    // reached it.
    auto inner = FloatTo(x, 1, 1).OnKill([&] { ++innerKilled; });
    auto seq = tweens.Sequence().Append(inner);
    tweens.Update(0.5f, 0.5f);
    seq.Kill();
    // A further update must not write: x stays half way, neither finished nor set back.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(x, 0.5f);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(innerKilled, 1);
}

TEST_F(SequenceTest, NestedTweenWhoseObjectIsGoneIsSkipped) {
    auto* image = rt::New<rt::Object>();
    float alpha = 0, other = 0;
    int writes = 0;
    auto seq = tweens.Sequence();
    seq.Append(tweens.To<float>([&] { return alpha; }, [&](float v) { alpha = v, ++writes; }, 1, 1)
                   .SetEase(Ease::Linear)
                   .SetLink(image))
        .Join(FloatTo(other, 1, 1));
    tweens.Update(0.5f, 0.5f);
    // The tween was linked to this object. Its setter must not be called again, since in real use
    // it may touch what has just been destroyed.
    rt::DestroyImmediate(image);
    int before = writes;
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(alpha, 0.5f);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(seq.IsActive());  // the sequence itself played to its end
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeAdded) {
    rt::LogCapture log;
    float x = 0;
    auto running = FloatTo(x, 1, 1);
    // One update is enough to make the tween count as started, and so too late to nest.
    tweens.Update(0.1f, 0.1f);
    auto seq = tweens.Sequence();
    seq.Append(running);
    EXPECT_FALSE(running.IsNested());
    // A refused tween leaves the sequence as it was, with no length added.
    EXPECT_EQ(seq.Duration(), 0);
    auto nested = FloatTo(x, 1, 1);
    tweens.Sequence().Append(nested);
    // Refused because another sequence already holds it; the next line tries to put the sequence
    // inside itself.
    seq.Append(nested);
    seq.Append(seq);
    EXPECT_EQ(
        log.Count("Sequence: can't add a tween that is nested, started, killed or from another manager"), 3);

    // A tween is updated by the manager that made it, so one from another manager is refused too.
    rt::TweenManager other;
    seq.Append(other.To<float>([] { return 0.f; }, [](float) {}, 1, 1));
    EXPECT_EQ(seq.Duration(), 0);

    tweens.Update(0.1f, 0.1f);
    auto started = tweens.Sequence().AppendInterval(1);
    tweens.Update(0.1f, 0.1f);
    started.AppendInterval(1);
    EXPECT_TRUE(log.Has("Sequence: can't append an interval once the sequence has started or is nested"));

    // Looping without end would give the sequence no finite length, so the tween counts as a
    // single pass of 1 s.
    auto endless = FloatTo(x, 1, 1).SetLoops(-1);
    auto holder = tweens.Sequence().Append(endless);
    EXPECT_TRUE(log.Has("Sequence: an endless tween inside a sequence plays once"));
    EXPECT_FLOAT_EQ(holder.Duration(), 1);
    endless.SetDelay(2);
    EXPECT_TRUE(log.Has("Tween: the delay of a tween inside a sequence is fixed when it is added"));
    // Killing a nested tween by itself is refused with a message and changes nothing, which the
    // last check confirms.
    endless.Kill();
    EXPECT_TRUE(log.Has("Tween: a tween inside a sequence is killed with its sequence"));
    EXPECT_TRUE(endless.IsActive());
}

}  // namespace
