/*
 * Creates the dialog table on first use; the registered reset destroys it, so the next Instance
 * call starts an empty table and earlier references dangle.
 */
#include "ui/views/hud/HudDialogs.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/StaticState.h"

namespace game {

HudDialogs& HudDialogs::Instance() {
    static std::optional<HudDialogs> dialogs;
    if (!dialogs) {
        dialogs.emplace();
        engine::StaticState::RegisterReset([] { dialogs.reset(); });
    }
    return *dialogs;
}

void HudDialogs::Missing(const char* name) {
    engine::Log::Warning(std::string("[HudDialogs] nothing opens ") + name + " yet");
}

}  // namespace game
