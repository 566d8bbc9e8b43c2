#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chain/ProductiveEntityModel.h"
#include "core/values/GigaNumber.h"
#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorModel.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {

class QuencholaSupervisor;

// The supervisor card of a statistics row: name, rank, functions with the boost value, the figure,
// the boost or cooldown bar and the two total durations.
// Still lacks: the item card base it shares with the shop's cards (its initialize step).
class StatisticsSupervisorItemCard : public engine::Component {
public:
    using SupervisorRank = SupervisorModel::SupervisorRank;
    using ManagerState = SupervisorModel::ManagerState;

    engine::WeakRef<TextControl> managerName;
    engine::WeakRef<TextControl> boostInfoText;
    engine::WeakRef<TextControl> managerRank;
    engine::WeakRef<engine::GameObject> progressbarContainer;
    engine::WeakRef<ProgressbarControl> progressbarControl;
    std::vector<engine::WeakRef<engine::GameObject>> managerFunctions;
    std::vector<engine::WeakRef<TextControl>> managerFunctionsMainText;
    std::vector<engine::WeakRef<TextControl>> managerFunctionsAdditionalText;
    std::vector<engine::WeakRef<engine::Image>> BoostButtonIcons;
    engine::WeakRef<QuencholaSupervisor> supervisorPerson;
    engine::WeakRef<engine::GameObject> cooldownValues;
    engine::WeakRef<TextControl> cooldownText;
    engine::WeakRef<TextControl> hotBoostText;
    engine::WeakRef<engine::RectTransform> BoostButtonTop;
    engine::WeakRef<engine::RectTransform> BoostButtonshadow;

    // The card's colour of a rank.
    static engine::Color32 RankColor(SupervisorRank rank);

    void SetManagerName(const std::string& text);
    void SetManagerRank(SupervisorRank rank);
    void SetGender(SupervisorModel::Gender gender);
    // The bar in BoostIsActive and Cooldown, the two durations otherwise.
    void SetSupervisorState(ManagerState state);
    void SetBoostInfoText(const std::string& text);
    void SetBoostsFunctions(const SupervisorModel::FunctionSet& functions);
    void SetBoostValue(const std::string& text, SupervisorRank rank);
    void SetTotalCooldownText(const std::string& text);
    void SetTotalHotBoostedText(const std::string& text);
    ProgressbarControl* GetProgressBarControl() const { return progressbarControl.get(); }
    void HideManagerCard() { gameObject().SetActive(false); }
};

// The view of one statistics row: the entity's name, level, production and share, for farm floors
// the trees and workers, and the supervisor card (assigned) or the hint that none works here.
class DetailStatisticsElement : public engine::Component {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;

    // One statistic line: a label and its value.
    struct StatLine {
        engine::WeakRef<engine::GameObject> root;
        engine::WeakRef<TextControl> key;
        engine::WeakRef<TextControl> value;
    };

    ProductiveType type = ProductiveType::StandardFarm;
    engine::WeakRef<TextControl> entityText;
    engine::WeakRef<TextControl> performanceText;
    engine::WeakRef<TextControl> levelCountText;
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::Image> header_background;
    engine::SpritePtr normal;
    engine::SpritePtr boosted;
    engine::WeakRef<TemplateButton> BoostButton;
    engine::WeakRef<engine::GameObject> BoostButtonBubbleShadow;
    engine::WeakRef<SimpleButton> AssignManager;
    engine::WeakRef<TextControl> StatsHeader;
    StatLine StatsEarnings;
    StatLine StatsProduction;
    StatLine StatsFarmLevel;
    StatLine StatsTreesAmount;
    StatLine StatsWorkersAmount;
    engine::WeakRef<engine::Image> currency;
    engine::SpritePtr glimberry_icon;
    engine::SpritePtr coin_icon;
    engine::SpritePtr water_icon;
    engine::WeakRef<engine::GameObject> Manager;
    engine::WeakRef<engine::GameObject> Tree;
    engine::WeakRef<engine::GameObject> Worker;
    engine::WeakRef<engine::GameObject> Upgrade;
    engine::WeakRef<engine::GameObject> AssignedManagerCard;
    engine::WeakRef<engine::GameObject> UnassignedManagerCard;
    engine::WeakRef<StatisticsSupervisorItemCard> itemCard;

    // The row's object template.
    static engine::Prefab Template();

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void SetType(ProductiveType newType);
    void SetEntityText(const std::string& text);
    // The value's text followed by "/s", in the row's header and its production line.
    void SetPerformanceText(const GigaNumber& value);
    // The share as a fraction: shown × 100 with up to three decimals and "%".
    void SetShareText(float share);
    void SetTreeCount(int32_t count, int32_t max);
    void SetWorkerCount(const std::string& count, const std::string& max);
    void SetIsBoosted(bool isBoosted);
    void SetLevelCounter(int32_t level);
    // The assigned card, or the unassigned one.
    void ShowManagerCard(bool assigned);
    void DestroyElement() { engine::GameObject::Destroy(&gameObject()); }
    TemplateButton* GetBoostButton() const { return BoostButton.get(); }
    engine::GameObject* GetBoostButtonBubble() const { return BoostButtonBubbleShadow.get(); }
    SimpleButton* GetAssignManagerButton() const { return AssignManager.get(); }
    StatisticsSupervisorItemCard* GetItemCard() const { return itemCard.get(); }

protected:
    void Awake() override;
};

}  // namespace game
