// Positions, scales and mana evaluated at times of the match clock.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/ManaEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/QuadraticBezierTrajectoryEvent.h"
#include "net/simulation/RotateAroundTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"
#include "net/simulation/TrajectoryEvent.h"

namespace {

using namespace ProjectVantor::Messages;
namespace Msgs = Kyr::Mobile::Messaging::ClientGameServer;

Msgs::TrajectoryEventFields Motion(uint32_t target, float start, float end, Vector2 from, Vector2 to) {
    Msgs::TrajectoryEventFields fields;
    fields.startPosition = {from.x, from.y};
    fields.endPosition = {to.x, to.y};
    fields.cardEventFields.simulationEventFields.target = target;
    fields.cardEventFields.simulationEventFields.startTimestamp = start;
    fields.cardEventFields.simulationEventFields.endTimestamp = end;
    return fields;
}

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

struct TimedCase {
    float t;
    Vector2 expected;
};

TEST(TrajectoryEvaluation, BaseLerpsOverTheSpanAndClamps) {
    TeleportEvent teleport(Motion(1, 0.0f, 2.0f, {0, 0}, {4, 0}));
    for (TimedCase c :
         {TimedCase{1, {2, 0}}, TimedCase{-1, {0, 0}}, TimedCase{3, {4, 0}}, TimedCase{2, {4, 0}}})
        ExpectVector(teleport.Evaluate(c.t, 1.0f), c.expected);
    // Target 0 makes the span 0: the start position at any time.
    TeleportEvent untargeted(Motion(0, 0.0f, 2.0f, {1, 1}, {4, 0}));
    ExpectVector(untargeted.Evaluate(1.0f, 1.0f), {1, 1});
    // Not-a-number progress (from non-finite times) clamps to the start, never to a NaN position.
    TeleportEvent broken(Motion(1, NAN, 2.0f, {1, 1}, {4, 0}));
    ExpectVector(broken.Evaluate(1.0f, 1.0f), {1, 1});

    Msgs::HomingTrajectoryEventFields homing;
    homing.trajectoryEventFields = Motion(1, 0.0f, 4.0f, {0, 0}, {0, 8});
    ExpectVector(HomingTrajectoryEvent(homing).Evaluate(1.0f, 3.0f), {0, 2});  // time scale unused
}

TEST(TrajectoryEvaluation, LinearOpenEndedUsesVelocityAndTimeScale) {
    Msgs::LinearTrajectoryEventFields fields;
    fields.velocity = {3, 0};
    fields.trajectoryEventFields = Motion(1, 2.0f, -1.0f, {1, 1}, {0, 0});
    LinearTrajectoryEvent open(fields);
    ExpectVector(open.Evaluate(1.0f, 1.0f), {1, 1});
    ExpectVector(open.Evaluate(4.0f, 1.0f), {7, 1});
    ExpectVector(open.Evaluate(4.0f, 0.5f), {4, 1});

    // With an end, the base interpolation and no velocity.
    fields.trajectoryEventFields = Motion(1, 0.0f, 2.0f, {0, 0}, {4, 0});
    LinearTrajectoryEvent closed(fields);
    ExpectVector(closed.Evaluate(1.0f, 0.5f), {2, 0});
    ExpectVector(closed.Evaluate(10.0f, 1.0f), {4, 0});
}

PhysicsTrajectoryEvent Physics(float start, float end, Vector2 from, Vector2 to, Vector2 velocity,
                               float gravity, float friction, bool grounded) {
    Msgs::PhysicsTrajectoryEventFields fields;
    fields.initialVelocity = {velocity.x, velocity.y};
    fields.gravity = gravity;
    fields.friction = friction;
    fields.grounded = grounded;
    fields.trajectoryEventFields = Motion(1, start, end, from, to);
    return PhysicsTrajectoryEvent(fields);
}

TEST(TrajectoryEvaluation, PhysicsClosedFormWithFrictionAndClamps) {
    // Over at and after its end: exactly the end position.
    auto ending = Physics(0, 5, {0, 0}, {3, -2}, {1, 1}, -10, 0, false);
    EXPECT_EQ(ending.Evaluate(5.0f, 1.0f).x, 3.0f);
    EXPECT_EQ(ending.Evaluate(6.0f, 1.0f).y, -2.0f);

    // Grounded, vx 3, friction 2: tau 1 moves 3 - min(3, 1) = 2; tau 3 moves 9 - min(3, 9) = 6.
    auto grounded = Physics(0, -1, {1, 5}, {0, 0}, {3, 4}, -10, 2, true);
    ExpectVector(grounded.Evaluate(1.0f, 1.0f), {3, 5});
    ExpectVector(grounded.Evaluate(3.0f, 1.0f), {7, 5});
    ExpectVector(grounded.Evaluate(1.5f, 2.0f), {7, 5});  // tau is scaled time
    // Moving left, the braking is subtracted with the sign of vx.
    auto left = Physics(0, -1, {0, 0}, {0, 0}, {-3, 0}, 0, 2, true);
    EXPECT_FLOAT_EQ(left.Evaluate(1.0f, 1.0f).x, -2.0f);
    // vx 0 leaves x where it was: the sign of 0 is +1 and the braking is min(0, ...) = 0.
    auto still = Physics(0, -1, {2, 0}, {0, 0}, {0, 0}, -10, 5, false);
    EXPECT_EQ(still.Evaluate(2.0f, 1.0f).x, 2.0f);

    // Airborne: y = y0 + tau vy + g tau^2 / 2, tau negative before the start.
    auto thrown = Physics(1, -1, {0, 0}, {0, 0}, {0, 10}, -10, 0, false);
    EXPECT_FLOAT_EQ(thrown.Evaluate(2.0f, 1.0f).y, 5.0f);
    EXPECT_FLOAT_EQ(thrown.Evaluate(0.0f, 1.0f).y, -15.0f);

    // Before its end, x stops at the end's x in the direction of motion.
    auto bounded = Physics(0, 10, {0, 0}, {4, -100}, {3, 0}, 0, 0, true);
    EXPECT_EQ(bounded.Evaluate(2.0f, 1.0f).x, 4.0f);
    auto boundedLeft = Physics(0, 10, {0, 0}, {-4, -100}, {-3, 0}, 0, 0, true);
    EXPECT_EQ(boundedLeft.Evaluate(2.0f, 1.0f).x, -4.0f);
    EXPECT_EQ(boundedLeft.Evaluate(1.0f, 1.0f).x, -3.0f);

    // y is held at the end's y once |g tau^2| exceeds vy (tau squared, not tau) and y fell below it.
    auto falling = Physics(0, 10, {0, 0}, {0, -1}, {0, 5}, -2, 0, false);
    // tau 2: |g tau^2| = 8 > 5 but y = 10 - 4 = 6 is above -1: unchanged.
    EXPECT_FLOAT_EQ(falling.Evaluate(2.0f, 1.0f).y, 6.0f);
    // tau 6: y = 30 - 36 = -6 below -1 and 72 > 5: held at -1.
    EXPECT_EQ(falling.Evaluate(6.0f, 1.0f).y, -1.0f);
    // tau 1.5, g -1, vy 1.5: |g tau^2| = 2.25 exceeds vy (|g tau| = 1.5 would not), y = 1.125 is below 2.
    auto squared = Physics(0, 10, {0, 0}, {0, 2}, {0, 1.5f}, -1, 0, false);
    EXPECT_EQ(squared.Evaluate(1.5f, 1.0f).y, 2.0f);
    // The rule holds for grounded motions too: one that starts below the end's y is lifted to it.
    auto groundedBelow = Physics(0, 10, {0, -5}, {0, -1}, {0, -1}, 1, 0, true);
    EXPECT_EQ(groundedBelow.Evaluate(0.5f, 1.0f).y, -1.0f);
}

TEST(TrajectoryEvaluation, RotationTurnsTheStartOffsetAboutTheOrigin) {
    Msgs::RotateAroundTrajectoryEventFields fields;
    fields.speedInRadians = std::numbers::pi_v<float> / 2;
    fields.centerOffset = {0, 0};
    fields.trajectoryEventFields = Motion(1, 0.0f, 0.5f, {1, 0}, {9, 9});
    RotateAroundTrajectoryEvent rotation(fields);
    Vector2 quarter = rotation.Evaluate(1.0f, 1.0f);  // the end time plays no part
    EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(quarter.y, 1.0f);
    Vector2 half = rotation.Evaluate(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(half.x, -1.0f);
    EXPECT_NEAR(half.y, 0.0f, 1e-6f);

    fields.centerOffset = {10, 20};
    fields.trajectoryEventFields = Motion(1, 5.0f, -1.0f, {1, 0}, {0, 0});
    RotateAroundTrajectoryEvent offset(fields);
    ExpectVector(offset.Evaluate(4.0f, 1.0f), {11, 20});  // before the start: start plus offset
}

TEST(TrajectoryEvaluation, BezierHashIsTheBitsOfStartPlusIndex) {
    Msgs::QuadraticBezierTrajectoryEventFields fields;
    fields.trajectoryEventFields = Motion(0x5003, 1.5f, 3.0f, {0, 0}, {1, 1});
    EXPECT_EQ(QuadraticBezierTrajectoryEvent(fields).GetHashCode(), 1083179008);  // the bits of 4.5
    fields.trajectoryEventFields = Motion(0, 0.0f, 3.0f, {0, 0}, {1, 1});
    EXPECT_EQ(QuadraticBezierTrajectoryEvent(fields).GetHashCode(), 0);
    fields.trajectoryEventFields = Motion(0, -0.0f, 3.0f, {0, 0}, {1, 1});
    EXPECT_EQ(QuadraticBezierTrajectoryEvent(fields).GetHashCode(), 0);
    fields.trajectoryEventFields = Motion(2, -2.0f, 3.0f, {0, 0}, {1, 1});
    EXPECT_EQ(QuadraticBezierTrajectoryEvent(fields).GetHashCode(), 0);  // -2 + 2 is a zero too
    fields.trajectoryEventFields = Motion(1, -2.0f, 3.0f, {0, 0}, {1, 1});
    EXPECT_EQ(QuadraticBezierTrajectoryEvent(fields).GetHashCode(), static_cast<int32_t>(0xBF800000u));
}

Msgs::ScaleEventFields ScaleBase(uint32_t target, float start, float end, uint16_t x, uint16_t y,
                                 const char* axis) {
    Msgs::ScaleEventFields fields;
    fields.serverStartScaleX = x;
    fields.serverStartScaleY = y;
    fields.scalingAxis = axis;
    fields.simulationEventFields.target = target;
    fields.simulationEventFields.startTimestamp = start;
    fields.simulationEventFields.endTimestamp = end;
    return fields;
}

TEST(ScaleEvaluation, LinearScaleGrowsUntilItsEnd) {
    Msgs::LinearScaleEventFields fields;
    fields.speed = {0.5f, 0.25f};
    fields.scaleEventFields = ScaleBase(1, 0.0f, -1.0f, 1000, 1000, "XY");
    LinearScaleEvent endless(fields);
    ExpectVector(endless.Evaluate(100.0f, {7, 7}, 1.0f), {51, 26});
    ExpectVector(endless.Evaluate(-5.0f, {7, 7}, 1.0f), {1, 1});
    ExpectVector(endless.Evaluate(4.0f, {7, 7}, 0.5f), {2, 1.5f});

    fields.scaleEventFields = ScaleBase(1, 0.0f, 4.0f, 1000, 1000, "XY");
    LinearScaleEvent ending(fields);
    ExpectVector(ending.Evaluate(10.0f, {7, 7}, 1.0f), {3, 2});
    ExpectVector(ending.Evaluate(2.0f, {7, 7}, 1.0f), {2, 1.5f});

    fields.scaleEventFields = ScaleBase(1, 0.0f, -1.0f, 1000, 2000, "Y");
    ExpectVector(LinearScaleEvent(fields).Evaluate(2.0f, {7, 8}, 1.0f), {7, 2.5f});  // keeps the current x
    fields.scaleEventFields = ScaleBase(1, 0.0f, -1.0f, 1000, 2000, "X");
    ExpectVector(LinearScaleEvent(fields).Evaluate(2.0f, {7, 8}, 1.0f), {2, 8});
    fields.scaleEventFields = ScaleBase(1, 0.0f, -1.0f, 1000, 2000, "Sideways");  // names no member: X
    ExpectVector(LinearScaleEvent(fields).Evaluate(2.0f, {7, 8}, 1.0f), {2, 8});
}

TEST(ScaleEvaluation, StartToEndIsUnclampedBeforeItsEnd) {
    Msgs::ScaleStartToEndEventFields fields;
    fields.serverEndScale = 2000;
    fields.scaleEventFields = ScaleBase(1, 0.0f, 2.0f, 1000, 1000, "XY");
    ScaleStartToEndEvent scale(fields);
    for (TimedCase c :
         {TimedCase{1, {1.5f, 1.5f}}, TimedCase{2, {2, 2}}, TimedCase{-2, {0, 0}}, TimedCase{5, {2, 2}}})
        ExpectVector(scale.Evaluate(c.t), c.expected);
    // Target 0: span 0, the end scale at once.
    fields.scaleEventFields = ScaleBase(0, 0.0f, 2.0f, 1000, 1000, "XY");
    ExpectVector(ScaleStartToEndEvent(fields).Evaluate(1.0f), {2, 2});
}

TEST(ManaEvaluation, LinearAndClamped) {
    Msgs::ManaEventFields fields;
    fields.startMana = 3;
    fields.mana = 5;
    fields.manaSpent = 1;
    fields.simulationEventFields.target = 2;
    fields.simulationEventFields.startTimestamp = 10;
    fields.simulationEventFields.endTimestamp = 12;
    ManaEvent mana(fields);
    EXPECT_EQ(mana.Evaluate(11.0f), 4.0f);
    EXPECT_EQ(mana.Evaluate(20.0f), 5.0f);
    EXPECT_EQ(mana.Evaluate(0.0f), 3.0f);
    EXPECT_EQ(mana.ManaSpent(), 1.0f);

    fields.simulationEventFields.target = 0;
    EXPECT_EQ(ManaEvent(fields).Evaluate(11.0f), 3.0f);
    fields.simulationEventFields.target = 2;
    fields.simulationEventFields.endTimestamp = 10;
    EXPECT_EQ(ManaEvent(fields).Evaluate(11.0f), 3.0f);
}

}  // namespace
