#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Color.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TextButton.h"
#include "services/views/StarRatingBar.h"
#include "core/values/GenericWorldTypes.h"
#include "core/values/PcIdCore.h"

namespace game {

class WorldHandler;
class WorldSwitchModal;

// One bought land's card with its live figures.
class LandCard : public engine::Component {
public:
    engine::WeakRef<DynamicIconText> collectableCashCounter;
    engine::WeakRef<DynamicIconText> idleIncomeCounter;
    engine::WeakRef<DynamicIconText> landTitle;
    engine::WeakRef<IconTextButton> collectButton;
    engine::WeakRef<IconTextButton> boostButton;
    engine::WeakRef<TextButton> prestigeButton;
    engine::WeakRef<GenericText> multiplierText;
    engine::WeakRef<StarRatingBar> stars;
    engine::WeakRef<GenericText> currentLand;
    engine::WeakRef<GenericText> boostText;
    engine::Color32 BoostTextColorInfinite{61, 251, 41, 255};
    engine::Color32 BoostTextColorActive{61, 251, 41, 255};
    engine::Color32 BoostTextColorInactive{252, 194, 6, 255};

    static LandCard* NewInstance(engine::GameObject& parent);
    // The star index: callers pass the prestige level minus 2, so level 1 fills no star.
    void SetPrestigeLevel(int32_t index) { stars->SetStarsSelected(index); }
};

// One world's card: its name, its summed idle income and its land cards.
class IslandCard : public engine::Component {
public:
    engine::WeakRef<GenericText> islandTitle;
    engine::WeakRef<DynamicIconText> idleIncome;
    engine::WeakRef<engine::GameObject> landList;

    static IslandCard* NewInstance(engine::GameObject& parent);
    void AssignLandCard(LandCard& card);
    // Stacks the shown land cards under the head and fits the card around them; its height.
    float LayOut();
    GenericText* GetIslandTitle() const { return islandTitle.get(); }
    DynamicIconText* GetIdleIncome() const { return idleIncome.get(); }
};

class WorldOverviewModal : public StandardModal {
public:
    engine::WeakRef<engine::GameObject> islandList;
    // Scrolls islandList, the content of its viewport, by a drag.
    engine::WeakRef<engine::ScrollRect> scrollView;

    static engine::Prefab Template();
    void AssignIslandCard(IslandCard& card);
    // Stacks the shown island cards (each closed up around its shown land cards) from the list's top.
    void LayOut();

protected:
    void Awake() override;
};

class LandCardControl {
public:
    LandCardControl(PcId pcId, engine::GameObject& parent);
    void Initialize(WorldHandler& worlds);
    void HandleSubscriptions(WorldHandler& worlds, const engine::rx::Observable<bool>& closed,
                             engine::rx::Subscriptions& bag);

    PcId pcId;
    engine::WeakRef<LandCard> landCard;
};

class IslandCardControl {
public:
    IslandCardControl(GenericWorldTypes::WorldTheme worldTheme, engine::GameObject& parent);
    void Initialize(WorldHandler& worlds);
    void HandleSubscriptions(WorldHandler& worlds, const engine::rx::Observable<bool>& closed,
                             engine::rx::Subscriptions& bag);

    GenericWorldTypes::WorldTheme worldTheme;
    std::vector<std::unique_ptr<LandCardControl>> landCardControls;
    engine::WeakRef<IslandCard> islandCard;
};

// The overview presenter: one island card per world and one land card per chain, made once; each
// opening binds the bought lands' figures until the overview closes.
class WorldOverviewModalHandler {
public:
    WorldOverviewModalHandler(WorldHandler& worlds, engine::GameObject& holder);
    ~WorldOverviewModalHandler();

    engine::WeakRef<WorldOverviewModal> worldOverviewModal;
    std::vector<std::unique_ptr<IslandCardControl>> islandCardControls;
    engine::WeakRef<WorldSwitchModal> worldSwitchModal;

    void Initialize();
    void OpenModal();
    void handleSubscriptions();
    void onWorldOverviewIsClosed(ModalControl::CloseType closeType);
    void OnWorldOverviewIsClosed();

    WorldOverviewModal* GetModal() const { return worldOverviewModal.get(); }

private:
    WorldHandler& worlds;
    engine::rx::Subscriptions openingSubscriptions;
};

}  // namespace game
