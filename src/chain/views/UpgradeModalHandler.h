#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/views/UpgradeModalControl.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"
#include "core/values/PcIdCore.h"

namespace game {

class PillButton;
class ProductiveEntityControl;
class SimpleButton;

// The presenter of the one entity upgrade dialog: it knows the entity shown and turns its values
// into the dialog's texts. One view, created at start-up, is moved from entity to entity; its row
// presenters are kept and reused.
class UpgradeModalHandler : public Singleton<UpgradeModalHandler> {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using UpgradeFactor = UpgradeModalControl::UpgradeFactor;

    // The rewards of the next boost level.
    struct BoostLevelItems {
        int64_t supercashValue = 0;
        int64_t chipsValue = 0;
        float performanceIncreaseValue = 0;
    };

    // The presenter of one parameter row over its row view.
    class HorizontalDetail {
    public:
        HorizontalDetail(HorizontalItemControl* itemControl, const std::string& label, engine::SpritePtr icon,
                         std::string unit, bool show);

        void SetLabel(const std::string& text);
        void SetIcon(engine::SpritePtr sprite);
        void ShowItem(bool show);
        void HighlightDetail(bool highlight);
        void SetModalItem(HorizontalItemControl* item) { itemControl = item; }
        void SetUnit(std::string newUnit) { unit = std::move(newUnit); }
        // The value with its unit, and the gain as a note shown only when positive and not "0".
        void SetParameter(const GenericValuePair& pair);

        HorizontalItemControl* itemControl;
        std::string unit;
    };

    static constexpr double BOOST_RANGE_DELAY_SECONDS = 1.0;

    UpgradeModalHandler();
    ~UpgradeModalHandler();

    engine::WeakRef<UpgradeModalControl> upgradeModal;
    bool maxLevelReached = false;
    ProductiveType relatedProducingEntityType = ProductiveType::StandardFarm;
    ProductiveEntityControl* relatedProductiveEntity = nullptr;
    PcId pcId;
    // The factor last chosen on the slider, for every entity opened later.
    UpgradeFactor upgradeFactor = UpgradeFactor::Upgrade1x;
    std::vector<HorizontalDetail> horizontalDetails;
    engine::rx::BehaviorSubject<UpgradeFactor> toggleButtonObservable{UpgradeFactor::Upgrade1x};
    engine::rx::Subject<bool> onModalChange;
    // Shown in the headline of a floor or cave, counted from 1.
    int32_t entityNumber = 0;
    // The next boost level shown last; -1 for none.
    int32_t currentBoostLevel = -1;

    // A start-up step, complete when returned: the view from the scene's dialog template.
    engine::Task<void> OnLoaded();
    // Takes the view and listens to its factor slider (what OnLoaded does with the template's copy).
    void SetModal(UpgradeModalControl* modal);

    void ShowModal(ProductiveEntityControl* entity);
    void OnClose(ModalControl::CloseType closeType);

    void SetRelatedEntity(ProductiveEntityControl* entity);
    // Follows the entity's values and sends the dialog's clicks to it until the entity's
    // onUpgradeModalClose emits.
    void Bind(ProductiveEntityControl& entity);
    void OnLevelChange(int32_t level);
    void OnUpgradeCostsChange(const GenericParameter<GigaNumber>::ValuePair& pair);
    void SetIsCostHighlighted(bool highlighted);
    void OnSelectedUpgradeStepChange(int32_t step);
    void OnNextBoostLevelChange(int32_t value);
    void OnNextBoostLevelItemsChange(const BoostLevelItems& items);
    void OnMaxLevelReached(bool reached);
    void OnUpgradePossibleChange(bool possible);
    void OnFactorChange(UpgradeFactor factor);

    engine::rx::Observable<UpgradeFactor> ToggleClickAsObservable(bool withLatestValue) const;
    UpgradeFactor GetSelectedUpgradeMode() const { return upgradeFactor; }
    // Before moving to a neighbour: ends a pending range update and forgets the boost level shown.
    void ChangeModalContent();
    PillButton* GetUpgradeButton() const;
    SimpleButton* GetLeftButton() const;
    SimpleButton* GetRightButton() const;

    // The shown increase of a performance factor in percent, without sign: "50" for 1.5 (whole
    // numbers, halves to even), "< 1" for an increase above 0 and at most 1.
    static std::string PerformanceIncreaseText(float performanceIncreaseValue);

private:
    void initializeHorizontalItems(const ProductiveEntityModel& model);
    void setBoostLevelRange(int32_t lastBoostLevel, int32_t boostLevel);

    bool closing = false;
    // The boost level whose range waits for the target-reached star; -1 for none.
    int32_t pendingBoostLevel = -1;
    // Each with whether it ended (ran, or the dialog changed): ended ones go when the next comes,
    // or hours of upgrades would keep them all.
    struct DelayedRangeUpdate {
        std::shared_ptr<bool> ended;
        engine::rx::Subscription subscription;
    };
    std::vector<DelayedRangeUpdate> delayedRangeUpdates;
    engine::rx::Subscriptions signalSubscriptions;
    // Per entity, as each entity's own binding: a new binding of the entity ends its previous one.
    std::map<const ProductiveEntityControl*, std::unique_ptr<engine::rx::Subscriptions>> bindSubscriptions;
};

}  // namespace game
