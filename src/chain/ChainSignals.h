#pragma once

#include <cstdint>
#include <string>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "core/values/PcIdCore.h"

namespace game {

class PCStatistics;
class SupervisorCohortControl;

// What the chains ask of the screen. The chains publish here and never see who answers: the
// banners, the world map, the dialogs and the heads-up display subscribe while they live.
class ChainSignals : public Singleton<ChainSignals> {
public:
    // Why the world map should close; its presenter journals the two apart.
    enum class MapClose : int32_t { LandBought = 0, PrestigeStarted = 1 };
    struct Announcement {
        std::string headline, text, secondText, buttonText;
    };

    engine::rx::Subject<MapClose> worldMapCloseRequested;
    // The income-boost dialog should open for that chain.
    engine::rx::Subject<PcId> adBoostDialogRequested;
    // The chain has just been shown.
    engine::rx::Subject<PcId> chainShown;
    engine::rx::Subject<Announcement> announcementRequested;
    // A chain's statistics were just made; the screen may attach its part to them.
    engine::rx::Subject<PCStatistics*> statisticsCreated;
    // A supervisor cohort has started rendering; the screen may hang its supervisor screen on it.
    engine::rx::Subject<SupervisorCohortControl*> supervisorCohortRendering;

    // Null once the game is ending.
    static ChainSignals* Get() { return IsShuttingDown() ? nullptr : Instance(); }
};

}  // namespace game
