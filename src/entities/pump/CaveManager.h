#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chain/BuildTypes.h"
#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace game {

class IntNumberFromSavegame;
class ProductiveEntityControl;
class StandardPumpHandler;
class WorldControl;

// The chain's pump caves, the sixth part of the chain. Caves come one at a time: cave 0 at the
// chain's first rendering (a hidden placeholder until the onboarding brings in the caves), each
// further one when the cave before it has been built. The saved count rebuilds them at load.
class CaveManager : public SupervisedChainPart, public PerformanceRegulation {
public:
    using Mode = BuildTypes::BuildMode;

    CaveManager(const std::string& key, const PcId& pcId, int32_t containerNumber);
    ~CaveManager() override;

    // Creates the next cave, brought to the container's stage before it joins the list. A call
    // made while another one runs would take the same number: it is dropped with a log line.
    engine::Task<void> AddCave(Mode caveMode);
    // The onboarding's flag for the caves; the reports are handled one after another.
    void OnWithCaves(bool withCaves);

    // Null past the end of the list.
    StandardPumpHandler* GetCave(int32_t caveNumber) const;
    // The list length, which is below the saved count only when the table lost caves.
    int32_t GetNumberOfCaves() const { return static_cast<int32_t>(pumps.size()); }
    // The saved count; null before load.
    IntNumber* GetNumberOfPumps() const;
    const std::vector<std::unique_ptr<StandardPumpHandler>>& GetAllPumps() const { return pumps; }
    // Deepest cave first; also handed to the chain scene's navigation.
    const std::vector<ProductiveEntityControl*>& GetAllCavesReversed();

    // The table performance of the built caves.
    GigaNumber GetPerformance() const override;
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const override;
    void SetPerformance(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement) override {
        AdaptPerformance(targetPerformance, allowedGap, allowDecrement);
    }
    // Moves the highest built cave (cave 0 when none) towards the target; returns what it logged,
    // or "No upgrade possible" when that cave is not built.
    std::string AdaptPerformance(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement);
    // Re-reads the upgradable parameters of every cave.
    void UpdateParameters();
    std::string ToString() const;

    PcId pcId;
    std::string baseKey;
    std::vector<std::unique_ptr<StandardPumpHandler>> pumps;
    std::vector<ProductiveEntityControl*> pumpsReversed;
    int32_t maxCaveNumber = 0;
    // Caves created so far, the placeholder cave 0 included.
    std::unique_ptr<IntNumberFromSavegame> numberOfCaves;
    // Emits true once, after the flag was first handled in the on state, then completes.
    engine::rx::Subject<bool> onWithCaves;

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
    engine::Task<void> OnLoaded();
    engine::Task<void> runWithCaves(engine::Task<void> previous, bool withCaves);
    engine::Task<void> handleWithCaves(bool withCaves);
    void updateCavesReversed();
    // The rendering's scene, else the chain's scene of the moment.
    WorldControl* SceneControl() const;
    // The saved count, taken up to the list length (the rebalancing's top cave).
    int32_t TopCaveIndex() const;

    bool addingCave = false;
    // The last report of the flag in hand; the next one waits for it.
    engine::Task<void> withCavesRun;
    engine::rx::Subscription withCavesSubscription;
    engine::WeakRef<WorldControl> renderControl;
};

}  // namespace game
