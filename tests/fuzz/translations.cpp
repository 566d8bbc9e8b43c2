// A translation table (assets "Locales/<locale>.json") as any bytes: the translator keeps English
// for a table it cannot read and fills placeholders into whatever texts a readable one holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/JsonText.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"
#include "ui/localisation/Translator.h"

using game::Translator;

namespace {

void Translate(Translator& translator, const std::string& key) {
    (void)translator.T(key);
    (void)translator.T(key, {int32_t{0}});
    (void)translator.T(key, {int64_t{1}, "text"});
    (void)translator.T(key, {2.5, uint8_t{7}, true});
    (void)translator.T(key, {1.0f, uint64_t{3}, std::string("{0}"), int16_t{-1}});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto assets = fuzz::FreshDir("assets");
    const std::string locale = Translator::DEFAULT_LOCALE;
    fuzz::WriteFile(assets / "Locales" / (locale + ".json"), fuzz::Text(data, size));
    engine::Settings::Current().assetsPath = assets.string();
    Translator::Reset();
    Translator& translator = Translator::Instance();
    translator.init();
    // The table's own keys reach the translated path; a few fixed ones the missing-key path.
    // Texts from outside are parsed only within the depth the game can walk.
    const auto table = engine::JsonText::Parse<nlohmann::json>(fuzz::Text(data, size));
    if (table) FUZZ_CHECK(fuzz::TreeDepth(*table) <= engine::JsonText::MAX_DEPTH);
    if (table && table->is_object()) {
        int keys = 0;
        for (const auto& entry : table->items()) {
            if (++keys > 64) break;
            Translate(translator, entry.key());
        }
    }
    for (const char* key : {"Farm", "{0} and {1}", "{99999999999}", "{", ""}) Translate(translator, key);
    Translator::Reset();
    engine::StaticState::ResetAll();
    engine::Settings::Reset();
    return 0;
}
