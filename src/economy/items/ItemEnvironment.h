#pragma once

#include <optional>
#include <string>

#include "core/values/PcIdCore.h"
#include "engine/GameObject.h"
#include "liveops/store/InAppStore.h"
#include "services/ServiceSlot.h"

namespace game {

class ChipsCounter;
class SupercashCounter;
class VIPManager;

// What item controls read and call of the running game: the two game-wide wallets, the chain on
// screen, the entitlements, the card templates, the store purchase and the product offer dialog. The
// game's reads the game-state root and the scene registry; tests install a fake.
class ItemEnvironment {
public:
    enum class CardTemplate : int32_t { Standard = 0, Premium = 1 };

    virtual ~ItemEnvironment() = default;
    // Null where the game has none (yet).
    virtual SupercashCounter* Supercash() = 0;
    virtual ChipsCounter* Chips() = 0;
    virtual VIPManager* Vip() = 0;
    virtual std::optional<PcId> ChainOnScreen() const = 0;
    // A new instance of the card template; empty template: no card.
    virtual engine::Prefab CardTemplateOf(CardTemplate kind) const = 0;
    // IAPManager.PurchaseProduct: the store completes it, the catalogue grants it.
    virtual void PurchaseProduct(const InAppStore::Product& product) = 0;
    virtual void OpenProductOfferModal(const InAppStore::Product& product) = 0;
};

class GameItemEnvironment : public ItemEnvironment {
public:
    SupercashCounter* Supercash() override;
    ChipsCounter* Chips() override;
    VIPManager* Vip() override;
    std::optional<PcId> ChainOnScreen() const override;
    engine::Prefab CardTemplateOf(CardTemplate kind) const override;
    void PurchaseProduct(const InAppStore::Product& product) override;
    // The shop's product offer manager opens it.
    void OpenProductOfferModal(const InAppStore::Product& product) override;
};

using ItemEnvironments = ServiceSlot<ItemEnvironment, GameItemEnvironment>;

}  // namespace game
