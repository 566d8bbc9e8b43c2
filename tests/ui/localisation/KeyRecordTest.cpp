#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "services/views/HeadlessPlays.h"
#include "ui/localisation/Translator.h"
#include "world/startup/LoadedGameObject.h"
#include "world/startup/Loading.h"

namespace game {
namespace {

std::filesystem::path AssetsFolder() {
    const char* assets = std::getenv("QUENCHOLA_ASSETS");
    return assets ? std::filesystem::path(assets) : std::filesystem::path("assets");
}

// Texts that pass through the translator without being keys: those without a letter, and those the
// list of non-keys names (numbers with their units, times, texts put together from a number).
class NotKeys {
public:
    NotKeys() {
        std::ifstream file(AssetsFolder() / "Locales" / "not-keys.txt");
        std::string line;
        while (std::getline(file, line)) {
            if (!line.empty() && line[0] != '#') patterns.emplace_back(line);
        }
    }
    bool IsKey(const std::string& text) const {
        if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); })) return false;
        return std::none_of(patterns.begin(), patterns.end(), [&](const std::regex& p) { return std::regex_match(text, p); });
    }

private:
    std::vector<std::regex> patterns;
};

// A short scripted play, then every template built once: every text the game asks the translator
// for on the way must be a key of the English table. With QUENCHOLA_WRITE_KEYS set, the texts asked
// for are written there (one JSON object, key -> asked with a count), for the key list's tool.
TEST(KeyRecordTest, EveryTextAskedForInAShortPlayIsAKeyOfTheEnglishTable) {
    const auto dir = std::filesystem::temp_directory_path() / ("quenchola-keys-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    engine::Settings::Current().persistentDataPath = dir.string();
    engine::Settings::Current().values[Loading::AUTO_ACCEPT_SETTING] = "true";
    HeadlessPlays plays;
    // The key list's tool plays longer, to meet more of the game.
    const char* seconds = std::getenv("QUENCHOLA_KEY_PLAY_SECONDS");
    plays.playSeconds = seconds ? std::clamp(std::atof(seconds), 10.0, 20000.0) : 180.0;
    plays.autoplay = true;
    plays.seed = 7;
    HeadlessPlays::Hooks hooks;
    hooks.close = [](engine::Runtime& runtime, int32_t) {
        if (auto* loaded = LoadedGameObject::Instance()) {
            for (const engine::Prefab* prefab :
                 {&loaded->singleBoostIconTemplate2, &loaded->itemCardPremiumTemplate, &loaded->itemCardTemplateNew,
                  &loaded->itemCardOfferTemplate, &loaded->notificationButtonTemplate, &loaded->infoBannerTemplate,
                  &loaded->glimberryWorldPcTemplate, &loaded->detailStatisticsElementTemplate,
                  &loaded->pointerTemplate}) {
                if (prefab->build) engine::GameObject::Instantiate(*prefab);
            }
        }
        runtime.Loop().RunFrame();
        runtime.Loop().Quit();
    };
    const HeadlessPlays::Result result = plays.Run(hooks);
    EXPECT_EQ(result.playsDone, 1);
    engine::Settings::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    const auto& requested = Translator::Requested();
    EXPECT_GT(requested.size(), 50u);
    if (const char* out = std::getenv("QUENCHOLA_WRITE_KEYS")) {
        nlohmann::json record = nlohmann::json::object();
        for (const auto& [key, counted] : requested) record[key] = counted;
        std::ofstream(out) << record.dump(2) << "\n";
    }
    std::ifstream file(AssetsFolder() / "Locales" / "en-US.json");
    ASSERT_TRUE(file) << "no English table";
    const nlohmann::json table = nlohmann::json::parse(file);
    const NotKeys notKeys;
    std::string missing;
    for (const auto& [key, counted] : requested) {
        if (notKeys.IsKey(key) && !table.contains(key)) missing += "\n  \"" + key + "\"";
    }
    EXPECT_TRUE(missing.empty()) << "texts asked for that the English table lacks:" << missing;
}

}  // namespace
}  // namespace game
