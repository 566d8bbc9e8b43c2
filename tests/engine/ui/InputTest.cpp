/*
 * Checks when input becomes visible: events go in through Input's static calls, and the getters
 * show them once a frame has run. The fixture owns the runtime whose loop advances the frames, so
 * the number of Frame calls between an event and a read is what these tests turn on. Mouse, key
 * and touch events follow the same pattern, while switching multi-touch off acts without a frame.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Input.h"

using engine::Input;
using engine::TouchPhase;

namespace {

class InputTest : public ::testing::Test {
protected:
    void Frame() { runtime.Loop().RunFrame(); }
    engine::Runtime runtime;
};

TEST_F(InputTest, MouseFlagsLastOneFrame) {
    Input::MoveMouse({100, 200});
    Input::PressMouseButton(0);
    EXPECT_FALSE(Input::GetMouseButton(0));  // seen from the next frame on
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector3{100, 200, 0}));
    // The axis gives the movement since the frame before: from x = 0 to 100 makes 100 here, and 0
    // one frame later, when nothing moved the pointer.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 100);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    Input::ReleaseMouseButton(0);
    Input::ScrollWheel(-0.1f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::GetAxis(Input::SCROLL_WHEEL_AXIS), -0.1f);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetAxis(Input::SCROLL_WHEEL_AXIS), 0);

    // A press and release within one frame: both flags in that frame.
    Input::PressMouseButton(1);
    Input::ReleaseMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, FlagsBelongToTheirFrameEvenWhenNobodyLooked) {
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    // The first frame carried the press and the second the release, both unread. This third one
    // shows that the flags went with their frames and were not kept for the first reader.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
    Input::PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    Input::ReleaseKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(engine::KeyCode::Escape));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    // Begun and lifted before a frame: seen beginning, then ending.
    Input::BeginTouch(7, {10, 10});
    Input::EndTouch(7);
    Input::BeginTouch(8, {50, 50});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::MoveTouch(8, {60, 55});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (engine::Vector2{10, 5}));
    Frame();
    // The ended touch is gone after its one frame, and finger 8 drops from index 1 to index 0. An
    // index is not tied to a finger; fingerId is.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);

    Input::BeginTouch(9, {0, 0});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);

    engine::LogCapture log;
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // One message for each bad read: index 3 with a single touch, and an axis name that is not set
    // up. Both still return a value, Canceled and 0.
    EXPECT_EQ(log.Count("out of bounds") + log.Count("not set up"), 2);
}

}  // namespace
