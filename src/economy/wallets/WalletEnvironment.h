#pragma once

#include <any>
#include <optional>
#include <string>

#include "services/ServiceSlot.h"
#include "core/values/PcIdCore.h"

namespace game {

class GameEvent;

// What the wallets read of the running game: whether the internet is reachable, which chain is on
// screen, and the event bus their events go to. The game's own reads GameState, the world handler
// and EventHandler; tests install a fake.
class WalletEnvironment {
public:
    virtual ~WalletEnvironment() = default;
    virtual bool InternetAvailable() const = 0;
    // The chain of the world on screen; none before a world is shown.
    virtual std::optional<PcId> ChainOnScreen() const = 0;
    virtual void RaiseEvent(const GameEvent& e) = 0;
};

class GameWalletEnvironment : public WalletEnvironment {
public:
    bool InternetAvailable() const override;
    std::optional<PcId> ChainOnScreen() const override;
    void RaiseEvent(const GameEvent& e) override;
};

using WalletEnvironments = ServiceSlot<WalletEnvironment, GameWalletEnvironment>;

namespace wallet {
// The text of an event's item for the trace lines: a label as it is, nothing for no item.
std::string ItemText(const std::any& item);
}  // namespace wallet

}  // namespace game
