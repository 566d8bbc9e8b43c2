// The local remote-configuration override file (remote_config.json in the persistent data folder)
// as any bytes. The service reads it on its own first; an override it accepts is then read where
// the game reads it, at the fetch of the real start, whose loading scene and feature switches
// consume the values. (A refused file leaves the built-in values, which every other start uses.)

#include <cstddef>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "engine/JsonText.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::FreshDir("remote");
    fuzz::WriteFile(dir / game::LocalRemoteConfigService::DEFAULT_OVERRIDE_FILE, fuzz::Text(data, size));

    engine::Settings::Current().persistentDataPath = dir.string();
    // No shipped live configuration here: whether the override alone is accepted.
    engine::Settings::Current().assetsPath = fuzz::FreshDir("remote-assets").string();
    auto service = std::make_shared<game::LocalRemoteConfigService>();
    const auto defaults = game::RemoteConfigDefaults::Build();
    service->SetDefaults(defaults, nullptr);
    const bool accepted = service->ReadOverrides();
    for (const auto& [key, value] : defaults) {
        const auto read = service->GetValue(key);
        if (!accepted) FUZZ_CHECK(read.StringValue == value);
    }
    // Whatever is accepted can be walked recursively and saved.
    if (accepted) {
        const auto tree = nlohmann::ordered_json::parse(fuzz::Text(data, size), nullptr, false);
        FUZZ_CHECK(!tree.is_discarded() && fuzz::TreeDepth(tree) <= engine::JsonText::MAX_DEPTH);
    }
    service.reset();
    engine::Settings::Reset();

    if (accepted) fuzz::PlayGame(dir, 3);
    return 0;
}
