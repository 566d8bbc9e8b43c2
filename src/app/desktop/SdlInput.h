#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "engine/Math.h"

namespace desktop {

// Turns SDL's mouse, touch and key events into engine input: the left mouse button and each finger
// become touches, the first of them also the event system's pointer (so a click in the window reaches
// the handler a test's EventSystem::Click reaches), the wheel scrolls, Escape (and a phone's back key)
// is the back button, and typed text goes to the input field last tapped (Backspace, Enter ends).
class SdlInput {
public:
    static constexpr int MOUSE_TOUCH_ID = 0;

    // The window in SDL's coordinates and what it draws in pixels (larger on high-density screens).
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // A window point in engine screen pixels: y goes up from the lower edge.
    engine::Vector2 ToScreen(float windowX, float windowY) const;

    // True when the event was input.
    bool Handle(const SDL_Event& event);

private:
    void Press(int touchId, engine::Vector2 at);
    void Move(int touchId, engine::Vector2 at);
    void Release(int touchId, engine::Vector2 at);

    float windowWidth = 1, windowHeight = 1;
    float pixelWidth = 1, pixelHeight = 1;
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers;
};

}  // namespace desktop
