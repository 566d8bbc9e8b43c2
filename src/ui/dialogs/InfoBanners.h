#pragma once

#include <string>
#include <vector>

namespace game {

// The info banners on screen: short messages any part may raise, each shown for its own time on the
// game clock. The animation manager draws what is kept here.
class InfoBanners {
public:
    // Shows the message as given (callers translate); every call is its own banner.
    static void Show(const std::string& message, double durationSeconds);
    // The messages of the banners still shown, oldest first.
    static std::vector<std::string> Shown();
};

}  // namespace game
