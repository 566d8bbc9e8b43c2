#pragma once

#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game {

// The built-in remote-configuration values, the one table of them: what the game uses until (and
// unless) a fetch brings others. Each key's value is the text the service would hold.
struct RemoteConfigDefaults {
    static const RemoteConfigService::Values& Table();
};

}  // namespace game
