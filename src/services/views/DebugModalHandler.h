#pragma once

#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

// The debug text dialog's presenter.
// Still lacks: the debug text dialog and the announcement dialog; an announcement is only kept.
class DebugModalHandler : public Singleton<DebugModalHandler> {
public:
    struct Announcement {
        std::string headline, text, secondText, buttonText;
        bool operator==(const Announcement&) const = default;
    };

    // Opens the announcements the chains ask for while it lives.
    DebugModalHandler();

    void OnLoaded();
    // Shows the texts as they are given; the button closes the dialog.
    void OpenAnnouncementModal(const std::string& headline, const std::string& text,
                               const std::string& secondText, const std::string& buttonText);

    // The announcements asked for, oldest first.
    const std::vector<Announcement>& Announcements() const { return announcements; }

private:
    std::vector<Announcement> announcements;
    engine::rx::Subscription announcementRequests;
};

}  // namespace game
