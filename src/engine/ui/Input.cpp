/*
 * Turns fed mouse, touch and key events into a state that stays the same for a whole frame.
 * Feeding only queues an event, stamped with the next frame; the reading calls go through Synced,
 * which replays what is due frame by frame and then answers from the shared state. Changes that
 * last one frame, such as a button going down, are cleared when a later frame is reached. An event
 * that would hide a touch's beginning or end is put off by a frame.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {

constexpr int BUTTONS = 8;
// Key codes index the key arrays directly, so Escape has to stay the highest one.
constexpr size_t KEYS = static_cast<size_t>(KeyCode::Escape) + 1;

enum class Kind { Press, Release, MouseMove, Wheel, TouchBegin, TouchMove, TouchEnd, TouchCancel, KeyPress, KeyRelease };

// The id is a mouse button, a finger or a key code, depending on the kind; only the wheel uses
// value.
struct Event {
    int64_t frame;
    Kind kind;
    int id;
    Vector2 position;
    float value;
};

// The held arrays last until a release; down and up mark changes within the applied frame only.
struct InputState {
    int64_t applied = 0;  // the frame whose input is being read
    std::deque<Event> pending;
    std::array<bool, BUTTONS> held{};
    std::array<bool, BUTTONS> down{};
    std::array<bool, BUTTONS> up{};
    std::array<bool, KEYS> keyHeld{};
    std::array<bool, KEYS> keyDown{};
    std::array<bool, KEYS> keyUp{};
    Vector2 mouse{};
    Vector2 mouseDelta{};
    float wheel = 0;
    std::vector<Touch> touches;
    bool multiTouch = true;
};

InputState& State() {
    return detail::UiState<InputState>();
}

int64_t CurrentFrame() {
    MainLoop* loop = MainLoop::CurrentOrNull();
    // Without a main loop the frame is 0, and fed events, stamped 1, stay pending.
    return loop ? loop->FrameCount() : 0;
}

// The pointer goes into the vector, so it is good only until a touch is added or erased.
Touch* Find(InputState& s, int fingerId) {
    for (auto& t : s.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// What is left of the last frame when a new one starts.
void Rollover(InputState& s) {
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.wheel = 0;
    s.mouseDelta = {};
    // Ended touches must go before the loop below, which would otherwise turn them into stationary
    // ones that never leave.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Applies one event to the frame being built; an event that must wait for the next frame is returned true.
bool Apply(InputState& s, const Event& e) {
    switch (e.kind) {
        case Kind::Press:
            // A press while already held gives no second down. A press and release in one frame
            // leave both down and up set, with held false.
            if (!s.held[static_cast<size_t>(e.id)]) {
                s.held[static_cast<size_t>(e.id)] = true;
                s.down[static_cast<size_t>(e.id)] = true;
            }
            return false;
        case Kind::Release:
            if (s.held[static_cast<size_t>(e.id)]) {
                s.held[static_cast<size_t>(e.id)] = false;
                s.up[static_cast<size_t>(e.id)] = true;
            }
            return false;
        case Kind::KeyPress:
            if (!s.keyHeld[static_cast<size_t>(e.id)]) {
                s.keyHeld[static_cast<size_t>(e.id)] = true;
                s.keyDown[static_cast<size_t>(e.id)] = true;
            }
            return false;
        case Kind::KeyRelease:
            if (s.keyHeld[static_cast<size_t>(e.id)]) {
                s.keyHeld[static_cast<size_t>(e.id)] = false;
                s.keyUp[static_cast<size_t>(e.id)] = true;
            }
            return false;
        case Kind::MouseMove:
            // Adds up over the frame: from (0, 0) to (5, 0) and then (9, 2) gives a delta of (9,
            // 2).
            s.mouseDelta = s.mouseDelta + (e.position - s.mouse);
            s.mouse = e.position;
            return false;
        case Kind::Wheel:
            s.wheel += e.value;
            return false;
        case Kind::TouchBegin: {
            Touch* t = Find(s, e.id);
            // The finger's previous touch has ended in this very frame; the new one waits so that
            // the end can be seen.
            if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return true;
            if (t) {
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
                // A touch that moves in its first frame still reads as Began, or its beginning
                // would be missed.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                return false;
            }
            s.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
            return false;
        }
        case Kind::TouchMove: {
            Touch* t = Find(s, e.id);
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            t->deltaPosition = t->deltaPosition + (e.position - t->position);
            t->position = e.position;
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return false;
        }
        case Kind::TouchEnd:
        case Kind::TouchCancel: {
            Touch* t = Find(s, e.id);
            if (!t) return false;
            // A touch is seen beginning for one frame before it is seen ending.
            if (t->phase == TouchPhase::Began) return true;
            t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return false;
        }
    }
    return false;
}

// Brings the state to the current frame, frame by frame through what was fed.
InputState& Synced() {
    InputState& s = State();
    int64_t now = CurrentFrame();
    // Relies on the queue being sorted by frame. Frames with no events need no step of their own,
    // as a second Rollover in a row changes nothing.
    while (!s.pending.empty() && s.pending.front().frame <= now) {
        int64_t frame = s.pending.front().frame;
        if (frame != s.applied) {
            Rollover(s);
            s.applied = frame;
        }
        std::vector<Event> deferred;
        while (!s.pending.empty() && s.pending.front().frame == frame) {
            Event e = s.pending.front();
            s.pending.pop_front();
            if (Apply(s, e)) {
                // A tap fed whole in frame 7 is stamped 8: it begins in 8, its end moves to 9, and
                // it is gone in 10. If the next frame is already due, the outer loop takes the
                // event up in this same call.
                e.frame = frame + 1;
                deferred.push_back(e);
            }
        }
        // Pushed in reverse so that they keep their order, ahead of events already queued for the
        // next frame.
        for (auto it = deferred.rbegin(); it != deferred.rend(); ++it) s.pending.push_front(*it);
    }
    // No event belonged to the current frame, so the marks of the last applied one still have to
    // be cleared. Further reads in this frame skip this and see the same state.
    if (s.applied != now) {
        Rollover(s);
        s.applied = now;
    }
    return s;
}

void Feed(Kind kind, int id, Vector2 position, float value) {
    InputState& s = Synced();
    // Stamping the next frame lets all code of that frame see the event alike, whatever ran before
    // the feed in this one. Stamps do not fall while the frame count does not, which keeps the
    // queue sorted.
    s.pending.push_back({CurrentFrame() + 1, kind, id, position, value});
}

bool ValidButton(int button) {
    if (button >= 0 && button < BUTTONS) return true;
    Log::Warning("Mouse button " + std::to_string(button) + " does not exist");
    return false;
}

std::vector<Touch> Visible(const InputState& s) {
    if (s.multiTouch || s.touches.size() <= 1) return s.touches;
    // The other touches are still tracked: once the first is erased, the next oldest takes its
    // place here.
    return {s.touches.front()};
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(Visible(Synced()).size());
}

Touch Input::GetTouch(int index) {
    auto visible = Visible(Synced());
    if (index < 0 || index >= static_cast<int>(visible.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" +
                   std::to_string(visible.size()) + " touches)");
        // A bad index gives a cancelled touch with finger -1, so callers get a value in any case.
        return {-1, {}, {}, TouchPhase::Canceled};
    }
    return visible[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
    return Visible(Synced());
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    // A setting, not an event: it takes effect at once, even within the current frame.
    State().multiTouch = enabled;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Synced().down[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Synced().up[static_cast<size_t>(button)];
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Synced().held[static_cast<size_t>(button)];
}

Vector3 Input::mousePosition() {
    Vector2 m = Synced().mouse;
    return {m.x, m.y, 0};
}

float Input::GetAxis(std::string_view axis) {
    InputState& s = Synced();
    if (axis == SCROLL_WHEEL_AXIS) return s.wheel;
    if (axis == "Mouse X") return s.mouseDelta.x;
    if (axis == "Mouse Y") return s.mouseDelta.y;
    // An unknown axis is logged and reads as 0, like one at rest.
    Log::Error("Input axis '" + std::string(axis) + "' is not set up");
    return 0;
}

bool Input::GetKeyDown(KeyCode key) {
    return Synced().keyDown[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Synced().keyUp[static_cast<size_t>(key)];
}
bool Input::GetKey(KeyCode key) {
    return Synced().keyHeld[static_cast<size_t>(key)];
}

void Input::PressKey(KeyCode key) {
    Feed(Kind::KeyPress, static_cast<int>(key), {}, 0);
}
void Input::ReleaseKey(KeyCode key) {
    Feed(Kind::KeyRelease, static_cast<int>(key), {}, 0);
}

void Input::PressMouseButton(int button) {
    // Checked before queuing, because Apply uses the id as an array index unchecked.
    if (ValidButton(button)) Feed(Kind::Press, button, {}, 0);
}
void Input::ReleaseMouseButton(int button) {
    if (ValidButton(button)) Feed(Kind::Release, button, {}, 0);
}
void Input::MoveMouse(Vector2 position) {
    Feed(Kind::MouseMove, 0, position, 0);
}
void Input::ScrollWheel(float delta) {
    Feed(Kind::Wheel, 0, {}, delta);
}
void Input::BeginTouch(int fingerId, Vector2 position) {
    Feed(Kind::TouchBegin, fingerId, position, 0);
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    Feed(Kind::TouchMove, fingerId, position, 0);
}
void Input::EndTouch(int fingerId) {
    // Carries no position: the touch ends where it last was.
    Feed(Kind::TouchEnd, fingerId, {}, 0);
}
void Input::CancelTouch(int fingerId) {
    Feed(Kind::TouchCancel, fingerId, {}, 0);
}

}  // namespace engine
