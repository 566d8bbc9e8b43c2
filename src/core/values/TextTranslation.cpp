#include "core/values/TextTranslation.h"

#include <cstddef>
#include <utility>

namespace game {
namespace {

// A function-local slot: the localisation installs itself during static initialisation.
TextTranslation::Function& Slot() {
    static TextTranslation::Function translate;
    return translate;
}

}  // namespace

void TextTranslation::Install(Function translate) { Slot() = std::move(translate); }

std::string TextTranslation::T(const std::string& key, const std::vector<std::string>& args) {
    const Function& translate = Slot();
    return translate ? translate(key, args) : Fill(key, args);
}

std::string TextTranslation::Fill(const std::string& key, const std::vector<std::string>& args) {
    if (args.empty()) return key;
    // One pass, so an argument's own text is never read as a placeholder.
    std::string out;
    out.reserve(key.size());
    size_t i = 0;
    while (i < key.size()) {
        if (key[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            while (j < key.size() && j - i <= 9 && key[j] >= '0' && key[j] <= '9') {
                index = index * 10 + static_cast<size_t>(key[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < key.size() && key[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += key[i++];
    }
    return out;
}

}  // namespace game
