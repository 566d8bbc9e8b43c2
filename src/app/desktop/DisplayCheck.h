#pragma once

#include <functional>
#include <string>

namespace desktop {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Why no window can open here, or empty when one may: neither DISPLAY nor WAYLAND_DISPLAY names a
// display server, and SDL_VIDEODRIVER names no driver that works without one (offscreen and dummy
// for tests and CI, the console's framebuffer drivers such as kmsdrm). Without the check SDL could
// pick such a driver by itself and run the game in a window nobody sees.
std::string NoDisplayReason(const EnvironmentLookup& lookup);
std::string NoDisplayReason();

}  // namespace desktop
