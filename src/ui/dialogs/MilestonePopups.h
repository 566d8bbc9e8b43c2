#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rx.h"
#include "ui/IconTypes.h"

namespace game {

// The congratulation pop-ups any part may ask for: one reward, or several at once. The animation
// manager shows what is published here.
class MilestonePopups {
public:
    struct Request {
        std::string headline;
        std::vector<std::string> valueTexts;
        std::vector<IconTypes::IconId> icons;
        int32_t showSeconds = 0;
        // Several rewards arranged around the pop-up's centre, rather than the single pop-up.
        bool collection = false;
    };

    // The single pop-up; the texts are shown as given (callers translate).
    static void Show(const std::string& headline, const std::string& valueText, IconTypes::IconId icon,
                     int32_t showSeconds);
    // The pop-up with one reward per value text.
    static void ShowCollection(const std::string& headline, const std::vector<std::string>& valueTexts,
                               const std::vector<IconTypes::IconId>& icons, int32_t showSeconds);
    static engine::rx::Observable<Request> Requests();
};

}  // namespace game
