#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chain/BuildModeTypes.h"
#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class StandardFarmHandler;
class StandardProductionChain;
class StandardTransportHandler;

// The chain's stack of farm floors: it follows the chain's lifecycle as the fifth part. It rebuilds
// the activated floors from the saved count, keeps a placeholder for every further floor the table
// allows, opens the next floor once a floor is built, and answers for the farm kind as a whole.
class FloorManager : public SupervisedChainPart, public PerformanceRegulation {
public:
    // From this many activated floors on, every further floor shows as landscape or barrier.
    static constexpr int32_t THRESHOLD_FARM_NUMBER = 6;

    // Saved under key + ".FloorManager." + containerNumber.
    FloorManager(const std::string& key, const PcId& pcId, int32_t containerNumber);
    ~FloorManager() override;

    // The chain hands itself over before it loads its parts: the transport, the onboarding flags,
    // the other areas' cohorts and the scene are read through it.
    void SetChain(StandardProductionChain* owner) { chain = owner; }

    // Opens the build control of that floor (nothing past the table's last floor).
    engine::Task<void> ActivateNextFloorBuildControl(int32_t nextEntityNumber);
    // The same with nobody awaiting it: a floor that was just built offers the next one this way.
    // The container keeps the activation running until it ends, and logs a failure.
    void StartActivation(int32_t nextEntityNumber);

    // Null past the end of the list.
    StandardFarmHandler* GetFarm(int32_t floorNumber) const;
    // The activated floors; 0 before load. A saved count beyond the table counts the table's floors.
    int32_t GetNumberOfFarms() const;
    IntNumber& GetIntNumberOfFarms() { return numberOfInitializedFloors; }
    IntNumber& GetFarmCount() { return numberOfInitializedFloors; }
    const std::vector<std::unique_ptr<StandardFarmHandler>>& GetAllFarms() const { return farms; }
    int32_t GetMaxFloorNumber() const { return maxFloorNumber; }
    // The sale prices of the chain's four cohorts again.
    void OnFarmCountChange() { triggerSupervisorSalesPriceUpdate(); }

    // Re-reads the upgradable parameters of every floor.
    void UpdateParameters();

    // The table performance of the built floors.
    GigaNumber GetPerformance() const override;
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const override;
    void SetPerformance(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement) override {
        AdaptPerformance(targetPerformance, allowedGap, allowDecrement);
    }
    // Hands the gap to the highest built floor with a tree (floor 0 without one); returns what that
    // floor reports, or "No upgrade possible" when it is not built.
    std::string AdaptPerformance(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement);

    std::string baseKey;
    PcId pcId;
    int32_t containerNumber;
    // How many floors have had their build control opened; the scroll bar follows it.
    IntNumberFromSavegame numberOfInitializedFloors;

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
    engine::Task<void> initializeEmptyFarms();
    engine::Task<void> showAndLoadAllFarms();
    void triggerSupervisorSalesPriceUpdate();
    std::unique_ptr<StandardFarmHandler> NewFloor(int32_t number, BuildModeTypes::BuildMode mode);
    // Brings a placeholder to the container's stage and gives it its landscape or barrier look.
    engine::Task<void> ShowPlaceholder(int32_t number);
    void RegisterOnTransport(StandardFarmHandler& floor);
    // The build mode now, with or without a view.
    static void ApplyBuildMode(StandardFarmHandler& floor, BuildModeTypes::BuildMode mode);
    WorldControl* SceneControl() const;
    bool OnboardingFlag(bool withSecond) const;
    StandardTransportHandler* Transport() const;
    engine::Task<void> RunLogged(engine::Task<void> task, std::string what);

    std::vector<std::unique_ptr<StandardFarmHandler>> farms;
    StandardProductionChain* chain = nullptr;
    int32_t maxFloorNumber = 0;
    bool loaded = false;
    engine::rx::Subscriptions countSubscriptions;
    // Activations and the placeholder walk run beside the chain's steps; they end with the container.
    std::vector<engine::Task<void>> running;
};

}  // namespace game
