#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "chain/ChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace engine {
class Random;
}

namespace game {

class BeachControl;
class BeachUpgradeModalControl;
class QuencholaSellerLogic;

// The chain's beach, its last part: the beach level that the player raises with bottle caps, the
// beach factor it gives the seller's income, and, while the chain renders, the beach view, the
// seller, the slot-machine button, the chip counter and its copy of the beach upgrade dialog. The
// level survives a prestige reset.
class BeachManager : public ChainPart {
public:
    static constexpr int64_t COST_INCREMENT = 500;
    static constexpr int32_t TABLE_LENGTH = 31;
    // Index = level; index 0 is never used.
    static constexpr std::array<int64_t, TABLE_LENGTH> upgradeCostsList = {
        0,    50,   100,  150,  200,  300,  400,  500,  600,  700,  800,  1000, 1200, 1400, 1600, 1800,
        2000, 2250, 2500, 2750, 3000, 3250, 3500, 3750, 4000, 4250, 4500, 4750, 5000, 5250, 5500};
    static constexpr std::array<float, TABLE_LENGTH> beachFactorsList = {
        0, 2.5f, 3, 3.5f, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 25, 27, 30, 32, 35, 37, 40, 45, 50};

    // The chain passes its key + ".beachHandler" and 0. The random source (the game's unless given)
    // draws the seller's waits and rewards and must outlive the beach.
    BeachManager(const std::string& key, const PcId& pcId, int32_t number, engine::Random* random = nullptr);
    ~BeachManager() override;

    // The bottle-cap price of going from the level to the next.
    static int64_t getUpgradeCosts(int32_t level);
    static float getBeachFactor(int32_t level);

    // Buys one level with bottle caps; a refused spend changes nothing.
    void UpgradeLevel();
    // Opens this part's copy of the dialog; nothing while the chain does not render a beach view.
    void OpenBeachUpgradeModal();
    // The shortest text of a float: 0.5, 1, 10.
    static std::string ShortestText(float value);

    BeachControl* GetBeachControl() const;
    BeachUpgradeModalControl* GetBeachUpgradeModalControl() const;
    QuencholaSellerLogic* GetQuencholaSellerLogic() const { return quencholaSellerLogic.get(); }
    // 1 until loaded.
    int32_t GetBeachLevel() const { return level ? level->Value() : 1; }
    FloatNumber& GetBeachFactor() { return beachFactor; }
    const LongNumber& GetUpgradeCosts() const { return upgradeCosts; }

    std::string baseKey;
    PcId pcId;
    int32_t number;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

private:
    void cancelSubscriptions() { onCancelSubscriptions.OnNext(true); }
    void bindUpgradeModal(BeachUpgradeModalControl& dialog);

    engine::Random* random;
    engine::WeakRef<BeachControl> beachControl;
    engine::WeakRef<BeachUpgradeModalControl> beachUpgradeModalControl;
    std::unique_ptr<QuencholaSellerLogic> quencholaSellerLogic;
    std::unique_ptr<IntNumberFromSavegame> level;
    engine::rx::Subject<bool> onCancelSubscriptions;
    engine::rx::Subscriptions subscriptions;
    engine::rx::Subscriptions modalSubscriptions;
    LongNumber upgradeCosts{getUpgradeCosts(1)};
    FloatNumber beachFactor{getBeachFactor(1)};
};

}  // namespace game
