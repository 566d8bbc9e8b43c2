#include "entities/factory/QuencholaFactoryControl.h"

#include "ui/localisation/GenericText.h"
#include "ui/widgets/GenericButton.h"
#include "ui/widgets/WidgetBuilders.h"

namespace game {
namespace {

GenericText* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {160, 48}, anchor);
    return widgets::AddText(o, "0", 32, true);
}

engine::Animator* AddAnimator(engine::GameObject& root, const char* name, const char* state) {
    engine::GameObject* o = engine::GameObject::Create(name, &root);
    auto* animator = o->AddComponent<engine::Animator>();
    if (state) animator->AddState(state, 1.0f);
    return animator;
}

// A zero-length phase must not turn into an endless speed.
float SpeedFor(float clipSeconds, float seconds) { return seconds > 0 ? clipSeconds / seconds : 1.0f; }

}  // namespace

QuencholaFactoryControl* QuencholaFactoryControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaFactoryControl>();
    view->fruitStorageText = AddLabel(root, "FruitStorageText", {0.2f, 0.8f});
    view->waterStorageText = AddLabel(root, "WaterStorageText", {0.2f, 0.2f});
    view->quencholaStorageText = AddLabel(root, "QuencholaStorageText", {0.8f, 0.5f});
    view->levelCountText = AddLabel(root, "LevelCountText", {0.1f, 0.5f});
    view->statusButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "StatusButton", {96, 96}, {0.1f, 0.8f}),
                                   ButtonType::ProductionStatusButton);
    view->operationButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "OperationButton", {96, 96}, {0.5f, 0.2f}),
                                   ButtonType::NotDefined);
    view->blenderAnimator = AddAnimator(root, "Blender", nullptr);
    view->conveyorAnimator = AddAnimator(root, "Conveyor", "ConveyorAnimation");
    view->truckAnimator = AddAnimator(root, "Truck", "truck_driving");
    return view;
}

void QuencholaFactoryControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFactoryControl::SetFruitStorageText(const GigaNumber& amount) {
    if (auto* t = fruitStorageText.get()) t->SetText(amount.ToString(true));
}

void QuencholaFactoryControl::SetWaterStorageText(const GigaNumber& amount) {
    if (auto* t = waterStorageText.get()) t->SetText(amount.ToString(true));
}

void QuencholaFactoryControl::SetQuencholaStorageText(const GigaNumber& amount) {
    if (auto* t = quencholaStorageText.get()) t->SetText(amount.ToString(true));
}

GenericButton* QuencholaFactoryControl::GetStatusButton() const { return statusButton.get(); }
GenericButton* QuencholaFactoryControl::GetOperationButton() const { return operationButton.get(); }

void QuencholaFactoryControl::DoMixingAnimation(float seconds) {
    engine::Animator* a = blenderAnimator.get();
    if (!a) return;
    a->SetInteger("glimberryFruitId", static_cast<int>(skin));
    a->SetFloat("speed", SpeedFor(4.6667f, seconds));
    a->SetTrigger("startMixing");
}

void QuencholaFactoryControl::DoFillingAnimation(float seconds) {
    if (engine::Animator* a = conveyorAnimator.get()) {
        a->SetSpeed(SpeedFor(7.333333f, seconds));
        a->Play("ConveyorAnimation");
    }
}

void QuencholaFactoryControl::DoTruckAnimation(float seconds) {
    if (engine::Animator* a = truckAnimator.get()) {
        a->SetSpeed(SpeedFor(3.0f, seconds));
        a->Play("truck_driving");
    }
}

}  // namespace game
