#include "supervisors/views/QuencholaSupervisor.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "supervisors/views/QuencholaBoostItem.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/BaseSortingOrder.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconBubble.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

void SetShown(const engine::WeakRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// Mirrors a flat figure: what turning it half-way round about that axis shows.
void Mirror(GameObject& object, bool aboutVerticalAxis) {
    Vector3 scale = object.transform().localScale;
    if (aboutVerticalAxis) {
        scale.x = -scale.x;
    } else {
        scale.y = -scale.y;
    }
    object.transform().localScale = scale;
}

}  // namespace

QuencholaSupervisor::QuencholaSupervisor()
    : rankFlameColors{engine::Color32{167, 228, 255, 255}, engine::Color32{252, 194, 6, 255},
                      engine::Color32{61, 220, 41, 255}} {}

int QuencholaSupervisor::RankIndex(SupervisorRank rank) {
    switch (rank) {
        case SupervisorRank::JuniorManager:
            return 0;
        case SupervisorRank::SeniorManager:
            return 1;
        case SupervisorRank::ExecutiveDirector:
        case SupervisorRank::CEO:
            return 2;
    }
    return 0;
}

int QuencholaSupervisor::SkinIndex(SupervisorRank rank, Gender gender) {
    return RankIndex(rank) + (gender == Gender::Male ? 3 : 0);
}

float QuencholaSupervisor::BoostButtonWidth(size_t functionCount) {
    const float n = static_cast<float>(functionCount);
    return BOOST_BUTTON_BASE_WIDTH + BOOST_ICON_GAP * std::max(0.0f, n - 1) + BOOST_ICON_WIDTH * n;
}

void QuencholaSupervisor::OnObjectCreated() {
    using B = BoostFunction;
    const std::pair<B, engine::SpritePtr> sprites[] = {
        {B::MoneyDiscount, moneyDiscount},
        {B::WalkingSpeed, walkingSpeed},
        {B::HarvestSpeed, harvestSpeed},
        {B::HarvestVolume, harvestVolume},
        {B::PumpRotationsSpeed, pumpRotationsSpeed},
        {B::PumpVolume, pumpVolume},
        {B::TransportSpeed, transportSpeed},
        {B::LoadingSpeed, loadingSpeed},
        {B::LoadCapacity, loadCapacity},
        {B::MixingTime, mixingTime},
        {B::FillingTime, fillingTime},
        {B::BatchSize, batchSize},
    };
    boostFunctionLookup.clear();
    // A function whose sprite the scene left empty gets no icon.
    for (const auto& [function, sprite] : sprites) {
        if (sprite) boostFunctionLookup[function] = sprite;
    }
    if (TemplateButton* button = boostButton.get())
        button->SetButtonType(ButtonType::ManagerItemActivateBoost);
    ShowBoostButton(false);
    ShowStatus(false);
}

void QuencholaSupervisor::OnStarted() {
    isActivated = true;
    SetGender(gender);
    SetRank(supervisorRank);
    for (const auto* look : {&supervisorUnassigned, &supervisorAssigned}) {
        GameObject* object = look->get();
        if (!object) continue;
        if (flipX) Mirror(*object, true);
        if (flipY) Mirror(*object, false);
    }
    if (enableCanvasMode) {
        if (BaseSortingOrder* order = newSupervisorOrder.get()) order->SetOrder(canvasModeLayerNumber);
    }
}

SimpleButton* QuencholaSupervisor::GetBoostButton() {
    return boostButton.get();
}

void QuencholaSupervisor::SetGender(Gender newGender) {
    gender = newGender;
    if (PrincipalSkinner* skinner = newSupervisorSkinner.get())
        skinner->ShowSkin(SkinIndex(supervisorRank, gender));
    RedrawState();
}

void QuencholaSupervisor::SetRank(SupervisorRank rank) {
    supervisorRank = rank;
    if (PrincipalSkinner* skinner = newSupervisorSkinner.get())
        skinner->ShowSkin(SkinIndex(supervisorRank, gender));
    RedrawState();
}

void QuencholaSupervisor::Reload() {
    SetGender(gender);
    SetRank(supervisorRank);
}

void QuencholaSupervisor::SetManagerState(ManagerState state) {
    managerState.SetValue(state);
    RedrawState();
}

void QuencholaSupervisor::RedrawState() {
    const ManagerState state = managerState.Value();
    if (state == ManagerState::NoShow) {
        gameObject().SetActive(false);
        ShowBoostButton(false);
        ShowStatus(false);
        return;
    }
    const bool assigned = state != ManagerState::Placeholder;
    SetShown(supervisorUnassigned, !assigned);
    SetShown(supervisorAssigned, assigned);
    gameObject().SetActive(true);
    // Until the figure has started its animator and flame are left as the scene has them.
    if (!isActivated) return;

    switch (state) {
        case ManagerState::Placeholder:
            ShowFlame(FLAME_OFF);
            if (engine::Animator* animator = newSupervisorAnimator.get())
                animator->gameObject().SetActive(true);
            SetAnimatorState(ANIMATION_READY);
            ShowBoostButton(false);
            ShowStatus(false);
            break;
        case ManagerState::ReadyToBoost:
            ShowFlame(FLAME_OFF);
            SetAnimatorState(ANIMATION_READY);
            ShowBoostButton(true);
            ShowStatus(false);
            break;
        case ManagerState::BoostIsActive: {
            const size_t rankIndex = static_cast<size_t>(RankIndex(supervisorRank));
            if (rankIndex < rankFlameColors.size()) SetFlameColor(rankFlameColors[rankIndex].ToColor());
            ShowFlame(FLAME_BURNING);
            SetAnimatorState(ANIMATION_BOOSTING);
            ShowBoostButton(false);
            ShowStatus(true);
            break;
        }
        case ManagerState::Cooldown:
            ShowFlame(FLAME_OFF);
            SetAnimatorState(ANIMATION_COOLDOWN);
            ShowBoostButton(false);
            ShowStatus(true);
            break;
        case ManagerState::NoShow:
            break;
    }
}

void QuencholaSupervisor::SetAnimatorState(int animationState) {
    engine::Animator* animator = newSupervisorAnimator.get();
    if (!animator) return;
    animator->SetBool(MALE_PARAMETER, gender == Gender::Male);
    animator->SetInteger(STATE_PARAMETER, animationState);
}

void QuencholaSupervisor::ShowBoostButton(bool show) {
    if (TemplateButton* button = boostButton.get()) button->gameObject().SetActive(show);
}

void QuencholaSupervisor::ShowStatus(bool show) {
    SetShown(statusContainer, show);
}

void QuencholaSupervisor::ShowFlame(int flameSkin) {
    if (PrincipalSkinner* skinner = flameSkinner.get()) skinner->ShowSkin(flameSkin);
}

void QuencholaSupervisor::SetFlameColor(engine::Color color) {
    for (const auto* part : {&flameColor1, &flameColor2, &flameColor3}) {
        if (engine::SpriteRenderer* renderer = part->get()) renderer->color = color;
    }
}

void QuencholaSupervisor::SetMaskInteraction(engine::SpriteRenderer::MaskInteraction mode) {
    engine::Animator* animator = newSupervisorAnimator.get();
    if (!animator) return;
    std::vector<engine::SpriteRenderer*> renderers;
    animator->gameObject().GetComponentsInChildren(renderers, true);
    for (engine::SpriteRenderer* renderer : renderers) renderer->maskInteraction = mode;
}

void QuencholaSupervisor::ClearBoosts() {
    if (IconList* list = iconList.get()) list->ClearContent();
    if (IconList* list = iconListStatus.get()) list->ClearContent();
}

void QuencholaSupervisor::SetBoosts(const FunctionSet& functions) {
    ClearBoosts();
    if (TemplateButton* button = boostButton.get()) {
        engine::RectTransform::Of(button->gameObject())
            .SetSizeDelta({BoostButtonWidth(functions.size()), BOOST_BUTTON_HEIGHT});
    }
    QuencholaBoostItem* prefab = boostItemPrefab.get();
    IconList* buttonList = iconList.get();
    IconList* statusList = iconListStatus.get();
    if (!prefab || !buttonList || !statusList) return;
    for (BoostFunction function : functions) {
        auto found = boostFunctionLookup.find(function);
        if (found == boostFunctionLookup.end()) continue;
        const Vector3 at = buttonList->transform().Position();
        const Vector3 atStatus = statusList->transform().Position();
        QuencholaBoostItem* onButton = prefab->NewInstance(at.x, at.y, at.z);
        QuencholaBoostItem* inStatus = prefab->NewInstance(atStatus.x, atStatus.y, atStatus.z);
        if (!onButton || !inStatus) return;
        onButton->SetIcon(found->second);
        inStatus->SetIcon(found->second);
        buttonList->AddItem(&onButton->gameObject());
        statusList->AddItem(&inStatus->gameObject());
        onButton->transform().localScale = Vector3::One();
    }
}

void QuencholaSupervisor::SetTimeText(const std::string& text) {
    if (TextControl* control = timeText.get()) control->SetText(text);
}

engine::Prefab QuencholaSupervisor::Template(ButtonType supervisorButtonType) {
    return PrefabSource::Make("QuencholaSupervisor", [supervisorButtonType](GameObject& root) {
        using engine::SpriteRenderer;
        const auto load = [](const std::string& path) { return engine::Sprites::Load(path); };
        const auto addSprite = [&](GameObject& parent, const std::string& name, const std::string& path) {
            GameObject* object = GameObject::Create(name, &parent);
            auto* renderer = object->AddComponent<SpriteRenderer>();
            renderer->sprite = load(path);
            return renderer;
        };

        GameObject* unassigned = GameObject::Create("SupervisorUnassigned", &root);
        addSprite(*unassigned, "Placeholder", "Supervisors/supervisor_placeholder");
        GameObject* assigned = GameObject::Create("SupervisorAssigned", &root);

        // The animated body: one slot, one skin per skin index.
        GameObject* body = GameObject::Create("NewSupervisor", assigned);
        auto* animator = body->AddComponent<engine::Animator>();
        animator->AddState("ready", 1, 0, true);
        animator->AddState("boosting", 1, 0, true);
        animator->AddState("cooldown", 1, 0, true);
        SpriteRenderer* bodySlot = addSprite(*body, "Body", "Supervisors/body_0");
        auto* skinner = body->AddComponent<PrincipalSkinner>();
        skinner->spriteSlots = {bodySlot};
        for (int i = 0; i < 6; ++i) {
            skinner->skinList.push_back("body_" + std::to_string(i));
            skinner->skinAssignments.push_back({i, {load("Supervisors/body_" + std::to_string(i))}});
        }
        auto* order = body->AddComponent<BaseSortingOrder>();

        GameObject* flame = GameObject::Create("Flame", body);
        SpriteRenderer* flame1 = addSprite(*flame, "Flame1", "Supervisors/flame_1");
        SpriteRenderer* flame2 = addSprite(*flame, "Flame2", "Supervisors/flame_2");
        SpriteRenderer* flame3 = addSprite(*flame, "Flame3", "Supervisors/flame_3");
        auto* flameSkins = flame->AddComponent<PrincipalSkinner>();
        flameSkins->spriteSlots = {flame1};
        flameSkins->skinList = {"off", "burning"};
        flameSkins->skinAssignments = {{0, {load("Supervisors/flame_off")}},
                                       {1, {load("Supervisors/flame_on")}}};

        GameObject& supervisorButtonObject = widgets::AddSized(root, "SupervisorButton", {120, 160});
        SimpleButton* supervisorButton =
            widgets::BuildSimpleButton(supervisorButtonObject, supervisorButtonType);

        GameObject& boostButtonObject =
            widgets::AddSized(root, "BoostButton", {BoostButtonWidth(0), BOOST_BUTTON_HEIGHT}, {0.5f, 1});
        TemplateButton* boostButton =
            widgets::BuildTemplateButton(boostButtonObject, widgets::TemplateContent::None);
        GameObject& buttonIcons = widgets::AddStretched(boostButtonObject, "IconList");
        auto* buttonList = buttonIcons.AddComponent<IconList>();
        buttonList->content = &buttonIcons;

        GameObject& status = widgets::AddSized(root, "StatusContainer", {200, 90}, {0.5f, 1});
        GameObject& timeObject = widgets::AddSized(status, "TimeText", {200, 40}, {0.5f, 1});
        GenericText* time = widgets::AddText(timeObject, "", 30, true);
        GameObject& statusIcons = widgets::AddSized(status, "IconListStatus", {200, 50}, {0.5f, 0});
        auto* statusList = statusIcons.AddComponent<IconList>();
        statusList->content = &statusIcons;

        // Template holders stay inactive, so the icon template never starts.
        GameObject* templates = GameObject::Create("Templates", &root);
        templates->SetActive(false);
        auto* item =
            PrefabSource::BuildTemplate<QuencholaBoostItem>(QuencholaBoostItem::Template(), templates);

        auto* figure = root.AddComponent<QuencholaSupervisor>();
        figure->supervisorUnassigned = unassigned;
        figure->supervisorAssigned = assigned;
        figure->supervisorButton = supervisorButton;
        figure->boostButton = boostButton;
        figure->iconList = buttonList;
        figure->iconListStatus = statusList;
        figure->timeText = time;
        figure->statusContainer = &status;
        figure->boostItemPrefab = item;
        figure->newSupervisorAnimator = animator;
        figure->newSupervisorSkinner = skinner;
        figure->flameSkinner = flameSkins;
        figure->newSupervisorOrder = order;
        figure->flameColor1 = flame1;
        figure->flameColor2 = flame2;
        figure->flameColor3 = flame3;
        const std::string icons = "Supervisors/Boosts/";
        figure->moneyDiscount = load(icons + "money_discount");
        figure->walkingSpeed = load(icons + "walking_speed");
        figure->harvestSpeed = load(icons + "harvest_speed");
        figure->harvestVolume = load(icons + "harvest_volume");
        figure->pumpRotationsSpeed = load(icons + "pump_rotations_speed");
        figure->pumpVolume = load(icons + "pump_volume");
        figure->transportSpeed = load(icons + "transport_speed");
        figure->loadingSpeed = load(icons + "loading_speed");
        figure->loadCapacity = load(icons + "load_capacity");
        figure->mixingTime = load(icons + "mixing_time");
        figure->fillingTime = load(icons + "filling_time");
        figure->batchSize = load(icons + "batch_size");
    });
}

}  // namespace game
