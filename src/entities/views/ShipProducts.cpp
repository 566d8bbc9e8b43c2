/*
 * Shows products leaving the factory with a belt, a truck, a progress bar and pop-ups that carry a
 * text and a cash icon. The belt and the truck are played from their start at a speed fitted to
 * the given seconds. DoCollectingAnimation passes its text to the container on the truck, which
 * makes a new pop-up from a template, and the pop-up later destroys itself. Build creates the
 * whole tree and wires the references that the other methods use.
 */
#include "entities/views/ShipProducts.h"

#include "engine/ui/Animator.h"
#include "entities/views/AnimationSpeed.h"
#include "entities/views/ViewSprites.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

void CollectingAnimationControl::Start() {
    engine::Animator* animator = collectingAnimator.get();
    // The pop-up outlives its clip by LINGER_SECONDS. Without an animator the length counts as 0,
    // and only the linger time is left.
    const double length = animator ? animator->CurrentStateLength() : 0.0;
    engine::GameObject::Destroy(&gameObject(), length + LINGER_SECONDS);
}

engine::Prefab CollectingAnimationControl::Template() {
    return PrefabSource::Make("CollectingAnimation", [](engine::GameObject& root) {
        auto* control = root.AddComponent<CollectingAnimationControl>();
        auto* animator = root.AddComponent<engine::Animator>();
        animator->AddState(COLLECTING_STATE, COLLECTING_CLIP_SECONDS);
        control->collectingAnimator = animator;
        views::AddSprite(root, "Factory/cash_popup", {0.3f, 0.12f}, {1, 0.95f, 0.5f, 1}, 10);
        // The label is a child of the pop-up and goes with it; the reference kept below is how
        // Collect reaches it.
        engine::GameObject* text = engine::GameObject::Instantiate(DynamicIconText::Template(), &root);
        control->collectingText = text->GetComponent<DynamicIconText>();
    });
}

void CollectingContainer::Collect(const std::string& text) {
    // The pop-up is made without a parent, at this container's place in the world, and joins its
    // parent only after its text and icon are set.
    engine::GameObject* popUp =
        engine::GameObject::Instantiate(collectingAnimationPrefab, nullptr, transform().Position());
    if (auto* control = popUp->GetComponent<CollectingAnimationControl>()) {
        if (DynamicIconText* label = control->collectingText.get()) {
            label->SetText(text);
            // The registry is not asked during shutdown; the label then keeps the icon it was made
            // with.
            const Icons* icons = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance()->icons.get();
            if (icons) label->SetIcon(icons->cashIcon);
        }
    }
    if (engine::GameObject* parent = container.get()) popUp->SetParent(parent, true);
    gameObject().SetActive(true);
}

void ShipProducts::Start() {
    if (engine::GameObject* holder = collectingAnimationContainer.get()) {
        // Finds the container through its holder, for a view where only the holder was assigned.
        // After Build this gives the same container again.
        collectingContainer = holder->GetComponent<CollectingContainer>();
    }
    if (ProgressbarControl* bar = shippingProgress.get()) bar->SetText("");
}

void ShipProducts::DoBendAnimation(float seconds) {
    if (engine::Animator* animator = conveyorBeltAnimation.get()) {
        // The speed rests on bendAnimationDuration, while Build registers the clip with
        // BEND_ANIMATION_DURATION; the belt fits the given seconds only if the two agree.
        animator->SetSpeed(SpeedFor(bendAnimationDuration, seconds));
        // Each batch runs the belt from its start: its only state is always the current one.
        animator->Play(CONVEYOR_STATE, 0, 0.0f);
    }
}

void ShipProducts::DoTruckAnimation(float seconds) {
    if (engine::Animator* animator = truckAnimator.get()) {
        animator->SetSpeed(SpeedFor(truckAnimationDuration, seconds));
        // Starts over at 0, so a call during a run cuts that run short.
        animator->Play(TRUCK_STATE, 0, 0.0f);
    }
}

void ShipProducts::DoCollectingAnimation(const std::string& text) {
    if (CollectingContainer* collecting = collectingContainer.get()) collecting->Collect(text);
}

void ShipProducts::Show(bool show) { views::SetActive(container, show); }

ShipProducts* ShipProducts::Build(engine::GameObject& root) {
    auto* shipping = root.AddComponent<ShipProducts>();
    engine::GameObject* container = engine::GameObject::Create("Container", &root);
    shipping->container = container;

    engine::GameObject* conveyor = engine::GameObject::Create("Conveyor", container);
    views::AddSprite(*conveyor, "Factory/conveyor_0", {0.6f, 0.08f}, {0.6f, 0.6f, 0.65f, 1});
    auto* conveyorAnimator = conveyor->AddComponent<engine::Animator>();
    conveyorAnimator->AddState(CONVEYOR_STATE, BEND_ANIMATION_DURATION);
    shipping->conveyorBeltAnimation = conveyorAnimator;

    engine::GameObject* truck = engine::GameObject::Create("Truck", container);
    truck->transform().localPosition = {0.45f, 0.08f, 0};
    views::AddSprite(*truck, "Factory/truck", {0.35f, 0.2f}, {1.0f, 0.55f, 0.3f, 1});
    auto* truckAnimator = truck->AddComponent<engine::Animator>();
    truckAnimator->AddState(TRUCK_STATE, TRUCK_ANIMATION_DURATION);
    shipping->truckAnimator = truckAnimator;

    // Hung on the truck, so the pop-ups move with it and disappear with it when Show hides the
    // container.
    engine::GameObject* popUps = engine::GameObject::Create("CollectingAnimationContainer", truck);
    popUps->transform().localPosition = {0, 0.25f, 0};
    auto* collecting = popUps->AddComponent<CollectingContainer>();
    collecting->collectingAnimationPrefab = CollectingAnimationControl::Template();
    // The pop-ups' parent is the container's own object, the one that Collect switches on at its
    // end.
    collecting->container = popUps;
    shipping->collectingAnimationContainer = popUps;
    shipping->collectingContainer = collecting;

    engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), container);
    shipping->shippingProgress = bar->GetComponent<ProgressbarControl>();
    return shipping;
}

}  // namespace game
