#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Core's few visible texts (price descriptions, banners of the savegame transfer) are translated by
// the game's localisation, which lives above core and installs itself here. Until one is installed a
// text reads as its English key with "{0}", "{1}", ... filled in.
class TextTranslation {
public:
    using Function = std::function<std::string(const std::string& key, const std::vector<std::string>& args)>;

    // Null goes back to the English keys.
    static void Install(Function translate);
    static std::string T(const std::string& key, const std::vector<std::string>& args = {});
    // The English key with its placeholders filled, as an untranslated text reads.
    static std::string Fill(const std::string& key, const std::vector<std::string>& args);
};

}  // namespace game
