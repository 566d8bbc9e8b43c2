/*
 * Decides from environment variables alone whether a window can open, and gives the message to
 * show when it cannot. A set display variable settles it at once; otherwise the SDL driver list is
 * searched for one name that needs no server. The lookup is a parameter, so the decision can run
 * on made-up variables, while the overload without arguments reads the process environment.
 */
#include "app/desktop/DisplayCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace desktop {

namespace {

bool IsSet(const char* value) { return value && value[0] != '\0'; }

// SDL's video drivers that need no display server.
bool NeedsNoServer(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::string_view, 7> drivers = {"offscreen", "dummy", "evdev", "kmsdrm",
                                                         "directfb",  "rpi",   "vivante"};
    return std::find(drivers.begin(), drivers.end(), name) != drivers.end();
}

}  // namespace

std::string NoDisplayReason(const EnvironmentLookup& lookup) {
    if (IsSet(lookup("DISPLAY")) || IsSet(lookup("WAYLAND_DISPLAY"))) return {};
    // SDL takes a comma-separated list and tries each in turn.
    if (const char* drivers = lookup("SDL_VIDEODRIVER"); IsSet(drivers)) {
        std::string_view rest(drivers);
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            // The last name has no comma after it: substr then takes the whole rest, so
            // "x11,dummy" passes on its second name.
            if (NeedsNoServer(std::string(rest.substr(0, comma)))) return {};
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (quenchola-headless plays without one, "
           "--screenshot renders a frame)";
}

std::string NoDisplayReason() {
    return NoDisplayReason([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

}  // namespace desktop
