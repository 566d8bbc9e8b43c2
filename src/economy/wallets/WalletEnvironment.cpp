/*
 * Answers the wallets' questions from the game's singletons, looked up anew on each call. A
 * missing singleton, world or chain is read as no internet, no chain or nobody to tell, so wallets
 * can be used before the game is fully set up.
 */
#include "economy/wallets/WalletEnvironment.h"

#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "engine/TypeName.h"
#include "services/events/EventHandler.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

bool GameWalletEnvironment::InternetAvailable() const {
    GameState* state = GameState::Instance();
    return state && state->internetAvailable.Value();
}

std::optional<PcId> GameWalletEnvironment::ChainOnScreen() const {
    GameState* state = GameState::Instance();
    if (!state || !state->worldsHandler) return std::nullopt;
    GenericWorld* world = state->worldsHandler->GetCurrentWorld();
    GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
    if (!pc) return std::nullopt;
    return pc->pcId;
}

void GameWalletEnvironment::RaiseEvent(const GameEvent& e) {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(e);
}

namespace wallet {
std::string ItemText(const std::any& item) {
    if (!item.has_value()) return "";
    // any_cast matches the exact stored type, so a std::string and a const char* need a try each.
    // Other types give their type name.
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* text = std::any_cast<const char*>(&item)) return *text ? *text : "";
    return engine::DemangledName(item.type());
}
}  // namespace wallet

}  // namespace game
