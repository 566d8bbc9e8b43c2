/*
 * Binds the game-wide reveal flags to the savegame. Construction only fixes the key prefix; the
 * flag pointers stay null until OnLoaded, and the setters must not be called before it.
 */
#include "onboarding/steps/GlobalOnboarding.h"

#include "core/state/ServiceCalls.h"

namespace game {

GlobalOnboarding::GlobalOnboarding(const std::string& key) : baseKey(key + ".GlobalOnboarding") {
    ServiceCalls::Record("new GlobalOnboarding");
}

engine::Task<void> GlobalOnboarding::OnLoaded() {
    ServiceCalls::Record("GlobalOnboarding.OnLoaded");
    // With the constructor key "K", the first flag is saved as
    // "K.GlobalOnboarding.withShopButton". Changing a name loses the value saved under the old
    // one.
    auto bind = [this](const char* name) {
        return std::make_unique<BoolFromSavegame>(baseKey + "." + name, false, false);
    };
    withShopButton = bind("withShopButton");
    withInventoryButton = bind("withInventoryButton");
    withWorldButton = bind("withWorldButton");
    ratedAlready = bind("ratedAlready");
    showQuencholaCashAddButton = bind("showQuencholaCashAddButton");
    showQuencholaCash = bind("showQuencholaCash");
    showMilkshakeCashAddButton = bind("showMilkshakeCashAddButton");
    showMilkshakeCash = bind("showMilkshakeCash");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
