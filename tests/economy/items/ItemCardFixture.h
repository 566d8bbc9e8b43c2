#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/ItemCard.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/GameObject.h"
#include "liveops/store/InAppStore.h"

namespace game::testing {

// A card without a scene tree that remembers every look it was asked to draw.
class RecordingItemCard : public ItemCard {
public:
    std::vector<Look> drawn;

protected:
    void Apply() override { drawn.push_back(CurrentLook()); }
};

// The items' view of the game: real wallets and entitlements on the test's savegame, recording
// cards, and the purchases and product offers the controls asked for.
class FakeItemEnvironment : public ItemEnvironment {
public:
    SupercashCounter* Supercash() override { return supercash; }
    ChipsCounter* Chips() override { return chips; }
    VIPManager* Vip() override { return vip; }
    std::optional<PcId> ChainOnScreen() const override { return chainOnScreen; }
    engine::Prefab CardTemplateOf(CardTemplate kind) const override {
        return engine::Prefab{kind == CardTemplate::Premium ? "PremiumCard" : "Card", [](engine::GameObject& root) {
                                  root.AddComponent<RecordingItemCard>();
                              }};
    }
    void PurchaseProduct(const InAppStore::Product& product) override { purchased.push_back(product.id); }
    void OpenProductOfferModal(const InAppStore::Product& product) override { offersOpened.push_back(product.id); }

    SupercashCounter* supercash = nullptr;
    ChipsCounter* chips = nullptr;
    VIPManager* vip = nullptr;
    std::optional<PcId> chainOnScreen;
    std::vector<std::string> purchased;
    std::vector<std::string> offersOpened;
};

}  // namespace game::testing
