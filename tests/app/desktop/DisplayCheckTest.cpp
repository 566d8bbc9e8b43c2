/*
 * Runs desktop::NoDisplayReason over a table of made-up environments and expects an empty reason
 * exactly where a window could open, and a reason naming the missing display elsewhere.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/desktop/DisplayCheck.h"

namespace {

TEST(DisplayCheckTest, AWindowNeedsADisplayServerOrADriverThatWorksWithoutOne) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool display;
    };
    // In a comma-separated driver list one driver that needs no display is enough, as in
    // "x11,offscreen", while "offscreenx" fails because a driver's name has to match whole.
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"SDL_VIDEODRIVER", "offscreen"}}, true},
        {{{"SDL_VIDEODRIVER", "dummy"}}, true},
        {{{"SDL_VIDEODRIVER", "KMSDRM"}}, true},
        {{{"SDL_VIDEODRIVER", "x11,offscreen"}}, true},
        {{{"SDL_VIDEODRIVER", "x11"}}, false},
        {{{"SDL_VIDEODRIVER", "wayland,x11"}}, false},
        {{{"SDL_VIDEODRIVER", ""}}, false},
        {{{"SDL_VIDEODRIVER", "offscreenx"}}, false},
        {{{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":1"}}, true},
    };
    for (const Case& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        // An absent variable gives null and one set to nothing gives an empty string, so the table
        // covers both. The pointer stays valid because the map outlives the call.
        const std::string reason = desktop::NoDisplayReason([&](const char* name) -> const char* {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(reason.empty(), c.display) << reason;
        if (!c.display) {
            EXPECT_NE(reason.find("no display"), std::string::npos);
        }
    }
}

}  // namespace
