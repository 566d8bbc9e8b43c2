#include "services/views/DebugModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void DebugModalHandler::OnLoaded() {
    ServiceCalls::Record("DebugModalHandler.OnLoaded");
}

void DebugModalHandler::OpenAnnouncementModal(const std::string& headline, const std::string& text,
                                              const std::string& secondText, const std::string& buttonText) {
    ServiceCalls::Record("DebugModalHandler.OpenAnnouncementModal");
    announcements.push_back({headline, text, secondText, buttonText});
}

}  // namespace game
