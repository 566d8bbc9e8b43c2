#pragma once

#include <functional>

#include "economy/shop/ShopManager.h"
#include "core/values/PcIdCore.h"

namespace game {

// Where the heads-up display's buttons reach the dialogs that other services own: each service sets
// its entry when it loads. A click whose entry is empty logs a warning and opens nothing.
class HudDialogs {
public:
    using ShopSection = ShopManager::ShopSection;

    std::function<void(ShopSection)> OpenShopInstantly;
    std::function<void(ShopSection)> OpenShop;
    std::function<void()> OpenInventoryModal;
    std::function<void(const PcId&)> OpenStatisticsModal;
    std::function<void(const PcId&)> OnAdBoostButtonClick;
    std::function<void()> OpenWorldSwitchModal;
    std::function<void()> OpenSettingsModal;

    // One for the game; a fresh game starts with every entry empty.
    static HudDialogs& Instance();

    // Calls the entry with the arguments, or logs that nothing fills it yet.
    template <class Entry, class... Args>
    static void Call(const Entry& entry, const char* name, const Args&... args) {
        if (entry) {
            entry(args...);
        } else {
            Missing(name);
        }
    }

private:
    static void Missing(const char* name);
};

}  // namespace game
