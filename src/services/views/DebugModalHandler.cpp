#include "services/views/DebugModalHandler.h"

#include "chain/ChainSignals.h"
#include "core/state/ServiceCalls.h"

namespace game {

DebugModalHandler::DebugModalHandler() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        announcementRequests =
            signals->announcementRequested.Subscribe([this](const ChainSignals::Announcement& a) {
                OpenAnnouncementModal(a.headline, a.text, a.secondText, a.buttonText);
            });
    }
}

void DebugModalHandler::OnLoaded() {
    ServiceCalls::Record("DebugModalHandler.OnLoaded");
}

void DebugModalHandler::OpenAnnouncementModal(const std::string& headline, const std::string& text,
                                              const std::string& secondText, const std::string& buttonText) {
    ServiceCalls::Record("DebugModalHandler.OpenAnnouncementModal");
    announcements.push_back({headline, text, secondText, buttonText});
}

}  // namespace game
