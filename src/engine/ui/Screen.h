#pragma once

#include <cstdint>

namespace engine {

// The screen in pixels; the front end sets the window size, tests whatever they need.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    // The phone-shaped screen the window and the headless runner lay out.
    static constexpr int PHONE_WIDTH = 540;
    static constexpr int PHONE_HEIGHT = 1200;

    static int width();
    static int height();
    // Sizes below one pixel are refused with a log line. Root canvases follow at once.
    static void SetResolution(int width, int height);
    // Moves on with every new resolution: canvases compare it each frame instead of the size.
    static uint64_t SizeChanges() { return sizeChanges; }

private:
    static inline uint64_t sizeChanges = 0;
};

}  // namespace engine
