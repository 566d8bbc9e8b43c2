#pragma once

#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class AnnouncementModal;
class DebugModal;

// The debug text dialog's presenter, which also opens the announcements the chains ask for.
class DebugModalHandler : public Singleton<DebugModalHandler> {
public:
    struct Announcement {
        std::string headline, text, secondText, buttonText;
        bool operator==(const Announcement&) const = default;
    };

    // Opens the announcements the chains ask for while it lives.
    DebugModalHandler();

    // Makes the debug dialog from the scene's template.
    void OnLoaded();
    // Shows the headline (translated) and the text as it is given.
    void OpenModal(const std::string& headlineText, const std::string& debugText);
    // Null before OnLoaded, or without a template.
    DebugModal* GetDebugModal() const;
    // Shows the texts as they are given; the button closes the dialog. The dialog is made from the
    // scene's template on the first call.
    void OpenAnnouncementModal(const std::string& headline, const std::string& text,
                               const std::string& secondText, const std::string& buttonText);

    // The announcements asked for, oldest first.
    const std::vector<Announcement>& Announcements() const { return announcements; }
    // Null until the first announcement, or without a template.
    AnnouncementModal* GetAnnouncementModal() const;

private:
    AnnouncementModal* EnsureAnnouncementModal();
    void onAnnouncementModalIsClosed();

    std::vector<Announcement> announcements;
    engine::WeakRef<AnnouncementModal> announcementModal;
    engine::WeakRef<DebugModal> debugModal;
    engine::rx::Subscription announcementRequests;
    engine::rx::Subscription buttonClicks;
};

}  // namespace game
