#pragma once

#include <map>
#include <string>

#include "chain/StatisticsModalTypes.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/StandardButton.h"

namespace game {

// One area tile of the statistics dialog: header, total production, bottleneck icon, boosted
// background and the selection indicator.
class MetaStatisticsElement : public engine::Component {
public:
    engine::WeakRef<TextControl> headerText;
    engine::WeakRef<TextControl> performanceText;
    engine::WeakRef<engine::Image> mainIcon;
    engine::WeakRef<engine::Image> bottleneckIcon;
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::GameObject> indicatorOn;
    engine::WeakRef<engine::GameObject> indicatorOff;
    engine::WeakRef<engine::Image> currency;
    engine::SpritePtr normal;
    engine::SpritePtr boosted;

    // Translated.
    void SetHeaderText(const std::string& text);
    void SetPerformanceText(const std::string& text);
    void SetIsBottleneck(bool isBottleneck);
    void SetIsBoosted(bool isBoosted);
    void SetSelected(bool selected);
};

// The production statistics dialog of one chain: four area tiles, the bottleneck switch, the
// buttons that boost every supervisor and reset the game, and the list panel of the detail rows.
class StatisticsModal : public StandardModal, public StatisticsModalTypes {
public:
    // The scene index of the mini-game.
    static constexpr int MINI_GAME_SCENE_INDEX = 2;

    engine::WeakRef<StandardButton> deleteButton;
    engine::WeakRef<StandardButton> miniGameButton;
    engine::WeakRef<engine::GameObject> debugPanel;
    engine::WeakRef<MetaStatisticsElement> factoryStatisticsElement;
    engine::WeakRef<MetaStatisticsElement> transportStatisticsElement;
    engine::WeakRef<MetaStatisticsElement> farmStatisticsElement;
    engine::WeakRef<MetaStatisticsElement> pumpStatisticsElement;
    engine::WeakRef<SimpleButton> farmDetailButton;
    engine::WeakRef<SimpleButton> factoryDetailButton;
    engine::WeakRef<SimpleButton> pumpDetailButton;
    engine::WeakRef<SimpleButton> transportDetailButton;
    engine::WeakRef<IconTextButton> activateAllButton;
    engine::WeakRef<engine::Toggle> bottleneckToggleButton;
    engine::WeakRef<engine::GameObject> listPanel;
    std::map<Placement, engine::WeakRef<MetaStatisticsElement>> placementElements;
    // The listed area changes: ends the bindings of the rows listed so far.
    engine::rx::Subject<bool> onSwitchAreaSubject;
    engine::rx::Subject<bool> onBottleneckToggleSubject;

    static engine::Prefab Template();

    void SetUpperLeftStatistics(const GigaNumber& value) { SetStatistics(Placement::UpperLeft, value); }
    void SetUpperRightStatistics(const GigaNumber& value) { SetStatistics(Placement::UpperRight, value); }
    void SetLowerLeftStatistics(const GigaNumber& value) { SetStatistics(Placement::LowerLeft, value); }
    void SetLowerRightStatistics(const GigaNumber& value) { SetStatistics(Placement::LowerRight, value); }
    // The value's text followed by "/s".
    void SetStatistics(Placement placement, const GigaNumber& value);
    void SetUpperLeftIsBoosted(bool boosted) { SetPerformanceIsBoosted(Placement::UpperLeft, boosted); }
    void SetUpperRightIsBoosted(bool boosted) { SetPerformanceIsBoosted(Placement::UpperRight, boosted); }
    void SetLowerLeftIsBoosted(bool boosted) { SetPerformanceIsBoosted(Placement::LowerLeft, boosted); }
    void SetLowerRightIsBoosted(bool boosted) { SetPerformanceIsBoosted(Placement::LowerRight, boosted); }
    void SetPerformanceIsBoosted(Placement placement, bool boosted);
    // Only that tile shows the bottleneck icon.
    void SetBottleneck(Placement placement);
    // Only that tile shows its selection indicator.
    void SelectElement(Placement placement);
    void TriggerUnsubscriptions() { onSwitchAreaSubject.OnNext(true); }
    engine::rx::Observable<bool> SwitchAreaAsObservable() const { return onSwitchAreaSubject.AsObservable(); }
    // Silent: setting the switch from the saved value does not answer as a player's toggle would.
    void SetBottleneckToggleStatus(bool isOn);
    // The toggle's value-changed event.
    void OnBottleneckToggle(bool value) { onBottleneckToggleSubject.OnNext(value); }
    engine::rx::Observable<bool> BottleneckToggleAsObservable() const {
        return onBottleneckToggleSubject.AsObservable();
    }
    void SetActiveDebugPanel();
    // Asks before the reset.
    void GetDeleteConfirmation();
    // Confirmed: the savegame and the game-state root's file go and the scene starts again.
    void OnDeleteSavegame(bool confirmed);
    void OpenMiniGame();
    engine::Task<void> LoadAsynchronously(int sceneIndex);

    SimpleButton* GetFarmDetailButton() const { return farmDetailButton.get(); }
    SimpleButton* GetFactoryDetailButton() const { return factoryDetailButton.get(); }
    SimpleButton* GetPumpDetailButton() const { return pumpDetailButton.get(); }
    SimpleButton* GetTransportDetailButton() const { return transportDetailButton.get(); }
    TemplateButton* GetActivateAllButton() const;
    MetaStatisticsElement* GetElement(Placement placement) const;

protected:
    void Awake() override;
    void OnOpenModal() override;
    void OnCloseModal() override;

private:
    // The list's rows are laid out only while the dialog is open: a closed dialog stays in the
    // scene, and relaying every row each frame cost most of a played game's frame time.
    void SetListLayoutActive(bool active);

    // Bindings that last as long as the dialog object.
    engine::rx::Subscriptions objectSubscriptions;
};

}  // namespace game
