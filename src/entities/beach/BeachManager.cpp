#include "core/state/DialogTypes.h"
#include "entities/beach/BeachManager.h"

#include <charconv>
#include <limits>

#include "chain/EntityEnvironment.h"
#include "economy/wallets/SupercashCounter.h"
#include "entities/actions/RaiseBeachAction.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "services/events/GameEvent.h"
#include "world/scene/WorldControl.h"

namespace game {

BeachManager::BeachManager(const std::string& key, const PcId& id, int32_t n, engine::Random* randomSource)
    : ChainPart("beach"),
      baseKey(key + ".BeachManager." + std::to_string(n)),
      pcId(id),
      number(n),
      random(randomSource) {}

BeachManager::~BeachManager() { beachView.Release(); }

int64_t BeachManager::getUpgradeCosts(int32_t lvl) {
    if (lvl < 0) lvl = 0;
    if (lvl < TABLE_LENGTH) return upgradeCostsList[static_cast<size_t>(lvl)];
    return upgradeCostsList.back() + (int64_t{lvl} - TABLE_LENGTH + 1) * COST_INCREMENT;
}

float BeachManager::getBeachFactor(int32_t lvl) {
    if (lvl < 0) lvl = 0;
    if (lvl < TABLE_LENGTH) return beachFactorsList[static_cast<size_t>(lvl)];
    // Every level past the table adds a step, which grows by 5 every ten levels (10 for levels 31 to
    // 40, 15 for 41 to 50, ...); summed in closed form, so a high saved level costs no loop.
    const int64_t past = int64_t{lvl} - TABLE_LENGTH + 1;
    const int64_t blocks = past / 10;
    const int64_t rest = past % 10;
    const double sum = static_cast<double>(beachFactorsList.back()) + 100.0 * static_cast<double>(blocks) +
                       25.0 * static_cast<double>(blocks) * static_cast<double>(blocks - 1) +
                       static_cast<double>(rest) * (10.0 + 5.0 * static_cast<double>(blocks));
    return static_cast<float>(sum);
}

void BeachManager::UpgradeLevel() { RaiseBeachAction(*this).Execute(); }

std::string BeachManager::ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void BeachManager::OpenBeachUpgradeModal() {
    if (!level) return;
    onOpenUpgradeDialog.OnNext(true);
}

engine::Task<void> BeachManager::load() {
    // A saved level below 1 would read before the tables; the top bound keeps the next level
    // representable. A second load keeps the bound value: the tree holds only what was last saved.
    if (!level) {
        level = std::make_unique<IntNumberFromSavegame>(baseKey + ".level", 1, true, 1,
                                                        std::numeric_limits<int32_t>::max() - 1);
    }
    upgradeCosts.SetValue(getUpgradeCosts(level->Value()));
    beachFactor.SetValue(getBeachFactor(level->Value()));
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::unLoad() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::startWorker() { return engine::Task<void>::CompletedTask(); }

engine::Task<void> BeachManager::stopWorker() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::startRendering(WorldControl* control) {
    // The view copies its upgrade dialog, starts the seller and binds his figure and dialog, and shows
    // the beach here.
    if (EntityViewPort<BeachManager>* view = control ? control->GetBeachPort() : nullptr) {
        view->BindTo(*this);
    } else {
        StartSeller();
    }
    return engine::Task<void>::CompletedTask();
}

void BeachManager::StartSeller() {
    quencholaSellerLogic =
        std::make_unique<QuencholaSellerLogic>(*this, baseKey, pcId, random);
}

engine::Task<void> BeachManager::stopRendering() {
    cancelSubscriptions();
    // The view destroys its dialog copy as it lets go.
    beachView.Release();
    upgradeDialog = nullptr;
    upgradeDialogObject = nullptr;
    if (quencholaSellerLogic) {
        quencholaSellerLogic->CancelSubscriptions();
        quencholaSellerLogic->DestroyInstance();
        quencholaSellerLogic.reset();
    }
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> BeachManager::show() { return engine::Task<void>::CompletedTask(); }

engine::Task<void> BeachManager::hide() {
    cancelSubscriptions();
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
