#pragma once

#include <string>
#include <vector>

#include "engine/Rx.h"

namespace game {

// The info banners on screen: short messages any part may raise, each shown for its own time on the
// game clock. The animation manager draws what is published here.
class InfoBanners {
public:
    struct Banner {
        std::string message;
        // Game time at which it goes.
        double until = 0;
    };

    // Shows the message as given (callers translate); every call is its own banner.
    static void Show(const std::string& message, double durationSeconds);
    // The messages of the banners still shown, oldest first.
    static std::vector<std::string> Shown();
    // The banners still shown, oldest first, with their ends.
    static std::vector<Banner> ShownBanners();
    // Every new banner, as it is shown.
    static engine::rx::Observable<Banner> Requests();
};

}  // namespace game
