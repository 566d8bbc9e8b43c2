/*
 * Routes SDL events to the engine's touch, key and text field classes. SetWindowSize supplies the
 * sizes by which ToScreen converts pointer positions. Handle remembers in mouseDown and fingers
 * which pointers are down, so a move or release is passed on only after its press. Backspace and
 * Enter belong to a focused text field; Escape goes to the engine's key state.
 */
#include "app/desktop/SdlInput.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Touchscreen.h"

namespace desktop {

// Sizes of zero or less become 1, which keeps the divisions in ToScreen defined.
void SdlInput::SetWindowSize(int windowW, int windowH, int pixelW, int pixelH) {
    windowWidth = static_cast<float>(windowW > 0 ? windowW : 1);
    windowHeight = static_cast<float>(windowH > 0 ? windowH : 1);
    pixelWidth = static_cast<float>(pixelW > 0 ? pixelW : 1);
    pixelHeight = static_cast<float>(pixelH > 0 ? pixelH : 1);
}

// With an 800x600 window drawn at 1600x1200 and a screen height of 1200, the window point (100,
// 50) scales to (200, 100) and flips to (200, 1100).
engine::Vector2 SdlInput::ToScreen(float windowX, float windowY) const {
    float x = windowX * pixelWidth / windowWidth;
    float y = windowY * pixelHeight / windowHeight;
    return {x, static_cast<float>(engine::Screen::height()) - y};
}

void SdlInput::Press(int touchId, engine::Vector2 at) { engine::Touchscreen::Press(touchId, at); }

void SdlInput::Move(int touchId, engine::Vector2 at) { engine::Touchscreen::Move(touchId, at); }

void SdlInput::Release(int touchId, engine::Vector2 at) { engine::Touchscreen::Release(touchId, at); }

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; the finger events below already took them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            if (mouseDown) return false;
            mouseDown = true;
            Press(MOUSE_TOUCH_ID, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return false;
            Move(MOUSE_TOUCH_ID, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            // A release whose press was not taken here is not passed on.
            if (!mouseDown) return false;
            mouseDown = false;
            Release(MOUSE_TOUCH_ID, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            float delta = event.wheel.preciseY;
            // A flipped wheel reports its values reversed; negating them gives one sign per
            // direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            engine::Touchscreen::Wheel(delta);
            return true;
        }
        case SDL_FINGERDOWN: {
            if (fingers.count(event.tfinger.fingerId)) return false;
            // The lowest free id, as a phone numbers its fingers.
            int id = MOUSE_TOUCH_ID + 1;
            // The map is ordered by SDL's finger id, not by touch id, so one pass may miss a
            // clash. With ids stored as 2, 1 the first pass raises 1 to 2, the second raises 2 to
            // 3, and the third finds 3 free.
            for (bool used = true; used; ) {
                used = false;
                for (auto& [finger, taken] : fingers) {
                    if (taken == id) {
                        used = true;
                        ++id;
                    }
                }
            }
            auto it = fingers.emplace(event.tfinger.fingerId, id).first;
            // Finger positions are shares of the window from 0 to 1, so they become window units
            // before ToScreen.
            Press(it->second, ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight));
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers.find(event.tfinger.fingerId);
            if (it == fingers.end()) return false;
            Move(it->second, ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight));
            return true;
        }
        case SDL_FINGERUP: {
            auto it = fingers.find(event.tfinger.fingerId);
            if (it == fingers.end()) return false;
            int id = it->second;
            // The id is copied before the erase, which frees it for the next finger that goes
            // down.
            fingers.erase(it);
            Release(id, ToScreen(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight));
            return true;
        }
        case SDL_TEXTINPUT: {
            engine::InputField* field = engine::InputField::Focused();
            if (!field) return false;
            field->Type(event.text.text);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            if (engine::InputField* field = engine::InputField::Focused();
                field && (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
                // Only the key going down edits, and its repeats do too, so a held Backspace keeps
                // deleting. The key going up is still taken, so it goes no further.
                if (event.type == SDL_KEYDOWN) {
                    if (key == SDLK_BACKSPACE) {
                        field->Backspace();
                    } else {
                        field->EndEdit();
                    }
                }
                return true;
            }
            if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) return false;
            if (event.type == SDL_KEYDOWN) {
                // Repeats of a held key are taken but not pressed again, so one hold is one press.
                if (!event.key.repeat) engine::Input::PressKey(engine::KeyCode::Escape);
            } else {
                engine::Input::ReleaseKey(engine::KeyCode::Escape);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace desktop
