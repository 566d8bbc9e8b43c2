/*
 * Gives boost tests a running test game in which the outside world is under the test's control.
 * BoostGame installs fakes as the current remote configuration, boost environment and item
 * environment, then points the boost environment at ledgers, inventory and cash counter that live
 * in the fixture itself. Code under test reaches these through the global environments, while the
 * test reads and changes the same objects directly. The environments hold raw pointers into the
 * fixture, so they are uninstalled before the members go away.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/StandardProductionChain.h"
#include "core/savegame/TestGame.h"
#include "economy/boosts/BoostEnvironment.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game::testing {

constexpr const char* FIRST_LEDGER_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boosts";
constexpr const char* SECOND_LEDGER_KEY = "worlds.WORLD_Quenchola.PC_CherryQuenchola.boosts";

// The boosts' view of the game: real ledgers and inventory on the test's savegame, an ad that the
// test answers, and a world income the test sets.
class FakeBoostEnvironment : public BoostEnvironment {
public:
    BoostItemGroup* CurrentLedger() override { return ledgerOnScreen; }
    InventoryRepository* Inventory() override { return inventory; }
    bool HasVip() const override { return vip; }
    engine::rx::Observable<bool> AdAvailability() const override { return adAvailable.AsObservable(); }
    void WatchIncomeBoostAd(std::function<void(bool watched)> done) override { pendingAds.push_back(std::move(done)); }
    // The world argument is ignored: one income stream serves whichever world is asked for.
    engine::rx::Observable<GigaNumber> IdleIncome(GenericWorldTypes::WorldTheme) const override {
        return income.AsObservable();
    }
    MoneyCounter* CashWallet(GenericWorldTypes::WorldTheme) override { return cash; }
    void ShowBottleCapsPrompt(int64_t required) override { capsPrompts.push_back(required); }
    std::optional<GenericWorldTypes::WorldTheme> CurrentWorld() const override {
        return GenericWorldTypes::WorldTheme::Quenchola;
    }

    // Answers the oldest ad request.
    void FinishAd(bool watched) {
        // Needs at least one pending request. The callback leaves the queue before it runs, so an
        // ad it requests in turn joins the end of a consistent queue.
        auto done = std::move(pendingAds.front());
        pendingAds.erase(pendingAds.begin());
        done(watched);
    }

    BoostItemGroup* ledgerOnScreen = nullptr;
    InventoryRepository* inventory = nullptr;
    MoneyCounter* cash = nullptr;
    bool vip = false;
    engine::rx::BehaviorSubject<bool> adAvailable{true};
    engine::rx::BehaviorSubject<GigaNumber> income{GigaNumber()};
    std::vector<std::function<void(bool)>> pendingAds;
    std::vector<int64_t> capsPrompts;
};

// A test game with the boost environment, the bottle-cap wallet, two chains' ledgers, the inventory and a
// remote configuration the test fills.
class BoostGame : public TestGame {
protected:
    // The members are already constructed when this body runs, so the addresses handed out here
    // point at live objects. The first ledger starts as the one on screen; a test switches chains
    // by changing ledgerOnScreen.
    BoostGame() {
        StandardProductionChain::RegisterBoostStageTables();
        RemoteConfig::SetCurrent(remote);
        BoostEnvironments::SetCurrent(boostEnv);
        ItemEnvironments::SetCurrent(itemEnv);
        itemEnv->supercash = &caps;
        boostEnv->inventory = &inventory;
        boostEnv->ledgerOnScreen = &first;
        boostEnv->cash = &cash;
    }
    // The body runs before the members are destroyed, so the globals let go of the fakes while the
    // ledgers and counters they point to still exist.
    ~BoostGame() override {
        ItemEnvironments::SetCurrent(nullptr);
        BoostEnvironments::SetCurrent(nullptr);
        RemoteConfig::SetCurrent(nullptr);
    }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<FakeBoostEnvironment> boostEnv = std::make_shared<FakeBoostEnvironment>();
    std::shared_ptr<FakeItemEnvironment> itemEnv = std::make_shared<FakeItemEnvironment>();
    SupercashCounter caps{"general.supercash", 0};
    MoneyCounter cash{"worlds.WORLD_Quenchola.cashCounter", 0.0};
    BoostItemGroup first{FIRST_LEDGER_KEY};
    BoostItemGroup second{SECOND_LEDGER_KEY};
    InventoryRepository inventory;
};

}  // namespace game::testing
