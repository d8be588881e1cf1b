/*
 * Drives the static rt::Input through injected events and checks what its queries answer. The
 * tests follow one cycle: Inject calls queue events, BeginFrame turns them into the state of the
 * new frame, and the queries read that state until the next BeginFrame. Keys, touches and mouse
 * buttons share this one state, and a touch can also act as the mouse.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "input/Input.h"

namespace {

using rt::Input;
using rt::KeyCode;
using rt::TouchPhase;

// The input state is static and outlives a test object, so it is reset on both sides: before,
// against leftovers of earlier tests, and after, so nothing held down here leaks onwards.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysAreDownAndUpForOneFrameAndNeverLost) {
    Input::InjectKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // seen from the next frame on
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetAnyKeyDown());
    Input::BeginFrame();
    // With no new event the down edge lasts a single frame, while the held state stays until a
    // release.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // A press and its release between two frames: down in one frame, up in the next.
    Input::InjectKey(KeyCode::S, true);
    Input::InjectKey(KeyCode::S, false);
    Input::InjectKey(KeyCode::D, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    // D was pressed after the release of S, yet it is not held back: the release that waits for
    // the next frame delays S alone.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::S));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesFrameByFrame) {
    Input::InjectTouchBegin(3, {100, 200});
    Input::BeginFrame();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes an index into the current touches, not a finger id: finger 3 sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouchMove(3, {110, 190});
    // Two moves in one frame merge: the last position wins and the delta is measured from the
    // previous frame, (120 - 100, 180 - 200) = (20, -20). The raw position stays where the touch
    // began.
    Input::InjectTouchMove(3, {120, 180});
    Input::BeginFrame();
    rt::Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, (rt::Vector2{120, 180}));
    EXPECT_EQ(moved.deltaPosition, (rt::Vector2{20, -20}));
    EXPECT_EQ(moved.rawPosition, (rt::Vector2{100, 200}));

    Input::InjectTouchEnd(3, {125, 175});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (rt::Vector2{125, 175}));
    // An ended touch is listed for one frame and then leaves, so index 0 no longer exists.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    // A tap shorter than a frame is seen beginning, then ending.
    Input::InjectTouchBegin(1, {5, 5});
    Input::InjectTouchEnd(1, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, FirstFingerDrivesThePointerAndMultiTouchCanBeOff) {
    Input::InjectTouchBegin(0, {10, 20});
    Input::InjectTouchBegin(1, {300, 400});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), (rt::Vector3{10, 20, 0}));
    EXPECT_EQ(Input::GetTouchCount(), 2);
    // The switch acts on the queries at once, without a BeginFrame: the same two touches now count
    // as one, the first.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    Input::InjectTouchMove(1, {310, 400});  // the second finger does not move the pointer
    Input::InjectTouchMove(0, {15, 25});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), (rt::Vector3{15, 25, 0}));

    Input::InjectTouchEnd(0, {15, 25});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    // With the simulation off, finger 0 presses no mouse button and does not move the pointer, so
    // the injected mouse position stands.
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectTouchBegin(0, {1, 1});
    Input::InjectMousePosition({640, 360});
    Input::InjectMouseButton(1, true);
    // A button number outside the supported range is dropped when injected and reads as up when
    // asked for, as does -1; neither throws.
    Input::InjectMouseButton(7, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_EQ(Input::GetMousePosition(), (rt::Vector3{640, 360, 0}));
    Input::InjectMouseButton(1, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

}  // namespace
