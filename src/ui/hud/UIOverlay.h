#pragma once

#include <cstdint>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The root of the heads-up display in the game scene.
// Still lacks the top, bottom, notification and scroll bars with their logics; the view and the chain
// it is told are only remembered.
class UIOverlay : public engine::Component {
public:
    enum class CurrentView : int32_t { PcContext = 0, WorldContext = 1 };

    // Complete when returned.
    engine::Task<void> OnLoaded();

    void SetCurrentView(CurrentView view) { currentView = view; }
    void SetProductionChain(const PcId& pcId) { productionChain = pcId; }

    std::optional<CurrentView> GetCurrentView() const { return currentView; }
    // The chain the bars follow; none until a chain was shown.
    const std::optional<PcId>& GetProductionChain() const { return productionChain; }

private:
    std::optional<CurrentView> currentView;
    std::optional<PcId> productionChain;
};

}  // namespace game
