// The local remote-configuration override file (remote_config.json in the persistent data folder)
// as any bytes, read where the game reads it: at the fetch of the real start, whose loading scene
// and feature switches consume the values.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::FreshDir("remote");
    fuzz::WriteFile(dir / game::LocalRemoteConfigService::DEFAULT_OVERRIDE_FILE, fuzz::Text(data, size));
    fuzz::PlayGame(dir, 3);
    return 0;
}
