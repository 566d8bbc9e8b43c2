/*
 * Logs a warning that names the savegame key and the element a list, set or dictionary binding is
 * skipping.
 */
#include "core/savegame/CollectionFromSavegame.h"

namespace game::detail {

void ReportUnreadableElement(const std::string& key, const std::string& element, const char* what) {
    engine::Log::Warning("[FromSavegame] '" + key + "': leaving out the " + what + " \"" + element +
                         "\", which does not convert to the collection's type.");
}

}  // namespace game::detail
