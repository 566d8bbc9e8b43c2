#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Keys the game reads. Escape is also the phone's back button.
enum class KeyCode { Escape };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

// Touches, mouse and wheel as the game reads them each frame. The front end and tests feed what happens;
// it is seen from the next frame of the main loop on, and a "this frame" flag (button down or up, touch
// began or ended, wheel) lasts exactly that one frame. Between frames the last frame's state is read.
// Touches do not move the mouse (and the mouse makes no touches).
class Input {
public:
    static constexpr const char* SCROLL_WHEEL_AXIS = "Mouse ScrollWheel";

    // --- reading (the game) ---
    static int touchCount();
    // An index outside 0..touchCount-1 is logged and gives a cancelled touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    // When off, only the first finger is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();
    // "Mouse ScrollWheel" (wheel this frame), "Mouse X" and "Mouse Y" (mouse movement this frame, pixels).
    // Other names are logged and read 0.
    static float GetAxis(std::string_view axis);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);

    // --- feeding (front end, tests) ---
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void MoveMouse(Vector2 position);
    static void ScrollWheel(float delta);
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
};

}  // namespace engine
