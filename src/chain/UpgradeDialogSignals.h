#pragma once

#include <cstdint>
#include <functional>

#include "core/state/DialogTypes.h"
#include "chain/UpgradeTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

class ProductiveEntityControl;

// What the entities ask of the one upgrade dialog. The entities publish here and never see the
// dialog; its presenter subscribes while it lives and calls back into the entity it shows.
class UpgradeDialogSignals : public Singleton<UpgradeDialogSignals> {
public:
    using UpgradeFactor = UpgradeTypes::UpgradeFactor;
    using CloseType = DialogTypes::CloseType;

    // The rewards of the entity's next boost level.
    struct BoostLevelItems {
        int64_t supercashValue = 0;
        int64_t chipsValue = 0;
        float performanceIncreaseValue = 0;
    };

    // The dialog should follow the entity's values until its onUpgradeModalClose emits.
    engine::rx::Subject<ProductiveEntityControl*> bindRequested;
    // The dialog should open on the entity, now bound.
    engine::rx::Subject<ProductiveEntityControl*> openRequested;
    engine::rx::Subject<CloseType> closeRequested;
    engine::rx::Subject<BoostLevelItems> boostLevelItemsChanged;
    // A farm's level changed while the dialog may show it.
    engine::rx::Subject<int32_t> levelChanged;
    // The entity is going away: the dialog must not call back into it.
    engine::rx::Subject<ProductiveEntityControl*> entityGone;
    // The dialog is about to move to a neighbouring entity: it drops what it still waits to show.
    engine::rx::Subject<bool> contentChanging;
    // The dialog has moved: left after a move up, right after a move down.
    enum class Swipe { Left, Right };
    engine::rx::Subject<Swipe> swipeRequested;
    // The factor the dialog offers for the next opening; answered by the dialog while it lives.
    std::function<UpgradeFactor()> chosenFactor;

    // Null when none was made or the game is ending; nothing listens then.
    static UpgradeDialogSignals* IfListened() { return IsShuttingDown() ? nullptr : InstanceIfExists(); }
    // Null once the game is ending.
    static UpgradeDialogSignals* Get() { return IsShuttingDown() ? nullptr : Instance(); }
};

}  // namespace game
