/*
 * Builds the wagon view as a tree of scene objects and then moves the wagon between farm numbers.
 * The wagon's position comes from the farm number rather than from where the wagon happens to be
 * drawn: a move request turns the current and the next number into a start and an end position,
 * and Update blends between them on the main loop's clock. Start has to record the wagon's resting
 * position first, since the floor positions are offsets from it. The setters for skin, load, level
 * and badge only pass values on to the widgets and skip those whose reference is empty.
 */
#include "entities/views/QuencholaFarmTransport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/MainLoop.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "entities/views/QuencholaGateAnimationControl.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

// Sprites are loaded for the suffixes 0 to 4, so a skin whose number lies outside that range has
// no entry in the skinners built here.
constexpr int SKIN_COUNT = 5;
// The wagon's track is drawn at the scale of its art; floor 1 sits this far below the factory's
// reference point on that track.
constexpr float TRACK_Y = -0.8f;

engine::SpriteRenderer* AddSprite(engine::GameObject& parent, const std::string& name, const std::string& path) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load(path);
    return renderer;
}

// Puts the skinner on the same object as the renderer it repaints. The prefix must end right
// before the number: "Transport/carriage_" with skin 3 loads "Transport/carriage_3".
PrincipalSkinner* AddSkinner(engine::SpriteRenderer& slot, const std::string& spritePrefix) {
    auto* skinner = slot.gameObject().AddComponent<PrincipalSkinner>();
    skinner->spriteSlots = {&slot};
    for (int i = 0; i < SKIN_COUNT; ++i) {
        // One sprite for each skin, to match the single slot above.
        skinner->skinAssignments.push_back({i, {engine::Sprites::Load(spritePrefix + std::to_string(i))}});
    }
    return skinner;
}

}  // namespace

// Whatever hangs under the wagon rides with it; whatever hangs under the root stays put. The
// references are stored as they are created, and the other methods reach the parts through these
// rather than by object name.
QuencholaFarmTransport* QuencholaFarmTransport::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaFarmTransport>();
    engine::GameObject* track = engine::GameObject::Create("WagonTrack", &root);
    track->transform().localPosition = {-1.2f, TRACK_Y, 0};
    track->transform().localScale = {scaleFactor, scaleFactor, 1};
    engine::GameObject* wagon = engine::GameObject::Create("Wagon", track);
    view->wagon = wagon;
    // The figure, the carriage, the load text, the icon and the wagon button are children of the
    // wagon, so Update needs to move one transform only.
    engine::GameObject* guy = engine::GameObject::Create("WheelbarrowGuy", wagon);
    auto* guyAnimator = guy->AddComponent<engine::Animator>();
    for (const char* state : {FRONT_IDLE, FRONT_WALK, BACK_IDLE, BACK_WALK}) guyAnimator->AddState(state, 1, 0, true);
    guyAnimator->keepAnimatorStateOnDisable = true;
    view->wheelbarrowGuyAnimator = guyAnimator;
    view->wheelbarrowGuySkinner = AddSkinner(*AddSprite(*guy, "Figure", "Transport/wheelbarrow_guy_0"),
                                             "Transport/wheelbarrow_guy_");
    engine::SpriteRenderer* carriage = AddSprite(*wagon, "Carriage", "Transport/carriage_0");
    view->carriage = &carriage->gameObject();
    view->carriageCountSkinner = AddSkinner(*carriage, "Transport/carriage_");
    engine::GameObject& load = widgets::AddSized(*wagon, "WagonText", {160, 48}, {0.5f, 1});
    view->wagonText = widgets::AddText(load, "0", 32, true);
    engine::GameObject& icon = widgets::AddSized(*wagon, "IconText", {48, 48}, {0.2f, 1});
    widgets::AddImage(icon, "Icons/fruit_icon");
    view->iconText = &icon;
    // The button kinds have none for a manual trip.
    view->wagonButton = widgets::BuildSimpleButton(widgets::AddSized(*wagon, "WagonButton", {96, 96}),
                                                   ButtonType::NotDefined);

    // The status button belongs to the root, so the position reported by GetTransportPosition does
    // not travel with the wagon.
    view->statusButton = widgets::BuildSimpleButton(widgets::AddSized(root, "StatusButton", {96, 96}, {0.05f, 0.9f}),
                                                    ButtonType::TransportStatusButton);
    engine::GameObject& level = widgets::AddSized(root, "LevelCountText", {160, 48}, {0.05f, 0.4f});
    view->levelCountText = widgets::AddText(level, "0", 32, true);
    view->updateNotification = NotificationControl::Build(level);
    engine::GameObject* figure = engine::GameObject::Instantiate(
        QuencholaSupervisor::Template(ButtonType::TransportManagerStatusButton), &root);
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), &root);
    view->workerProgress = bar->GetComponent<ProgressbarControl>();
    view->gateAnimationControl = QuencholaGateAnimationControl::Build(*engine::GameObject::Create("Gate", &root));
    return view;
}

void QuencholaFarmTransport::Start() {
    // This has to be read while the wagon still rests at the factory. Read in the middle of a
    // move, it would shift the position of every floor by the same amount.
    if (engine::GameObject* w = wagon.get()) originPosition = w->transform().localPosition;
    if (ProgressbarControl* bar = workerProgress.get()) bar->SetAllValues(0, 100, 50, 0);
}

void QuencholaFarmTransport::InitSkin(WorldControlTypes::Skin newSkin) {
    // The skin's numeric value is the key the skinners were filled with, so the order of the enum
    // and the sprite numbers have to agree.
    skin = newSkin;
    if (PrincipalSkinner* s = wheelbarrowGuySkinner.get()) s->ShowSkin(static_cast<int>(newSkin));
    if (PrincipalSkinner* s = carriageCountSkinner.get()) s->ShowSkin(static_cast<int>(newSkin));
}

void QuencholaFarmTransport::Hide() { gameObject().SetActive(false); }
void QuencholaFarmTransport::Show() { gameObject().SetActive(true); }

// Depends only on the number and the recorded origin, never on the wagon's present place. Numbers
// below 0 count as the factory.
engine::Vector3 QuencholaFarmTransport::calculateWagonPosition(int32_t farmNumber) const {
    const int32_t k = std::max(farmNumber, 0);
    if (k == 0) return originPosition;
    engine::Vector3 p = originPosition;
    // The distances are in the root's units, but the wagon lives under a track scaled by 0.36, so
    // they are divided by that scale. One floor is 2.3 / 0.36, about 6.39 local units; floor 3
    // lies 6.39 + 2 * 6.39, about 19.17, above the origin, which is drawn as 6.9.
    p.y += yStartDelta / scaleFactor + (yDelta * static_cast<float>(k - 1)) / scaleFactor;
    return p;
}

void QuencholaFarmTransport::DoMoveUpAnimation(float seconds) { move(+1, seconds); }

// The gate receives the same seconds as the wagon. Moving up leaves the gate alone.
void QuencholaFarmTransport::DoMoveDownAnimation(float seconds) {
    move(-1, seconds);
    if (QuencholaGateAnimationControl* gate = gateAnimationControl.get()) gate->DoOpen(seconds);
}

// Sets up a glide of one floor and returns at once; Update does the moving. Clearing the moved
// flag is what lets Update run again after an earlier move has ended.
void QuencholaFarmTransport::move(int32_t direction, float seconds) {
    moved = false;
    startTime = engine::MainLoop::Current().Time();
    animationDuration = seconds;
    // Both ends are computed before the number changes. A request that arrives during a glide
    // therefore starts from the floor the earlier one was heading for, not from where the wagon is
    // drawn.
    startPosition = calculateWagonPosition(currentFarmNumber);
    endPosition = calculateWagonPosition(currentFarmNumber + direction);
    // The number names the destination from here on, while the wagon is still under way.
    currentFarmNumber += direction;
    // Below the limit the figure keeps its previous facing as well as its animation, because the
    // prefix is set only in this branch.
    if (std::abs(seconds) >= MIN_WALK_SECONDS) {
        animationDirectionPrefix = direction > 0 ? BACK_PREFIX : FRONT_PREFIX;
        if (engine::Animator* guy = wheelbarrowGuyAnimator.get()) guy->Play(direction > 0 ? BACK_WALK : FRONT_WALK);
    }
}

void QuencholaFarmTransport::Update() {
    // A start time of 0 means that no move has been requested yet. The test of the duration also
    // keeps the division below from dividing by zero.
    if (startTime <= 0 || animationDuration <= 0 || moved) return;
    const double t = (engine::MainLoop::Current().Time() - startTime) / animationDuration;
    // Clamped so that a late frame cannot carry the wagon past its floor. For a 2 second move from
    // floor 1 to floor 2, half a second in gives a share of 0.25 and a local height of about 6.39
    // + 0.25 * 6.39 = 7.99 above the origin.
    const float share = static_cast<float>(std::clamp(t, 0.0, 1.0));
    if (engine::GameObject* w = wagon.get()) w->transform().localPosition = startPosition + (endPosition - startPosition) * share;
    // The last step may leave the wagon up to a thousandth of the way short. This does not add up
    // over several trips, because the next move computes its start from the floor number.
    if (t >= MOVE_DONE_AT) {
        if (engine::Animator* guy = wheelbarrowGuyAnimator.get()) {
            // Compares addresses, not text, so the field has to hold one of the two prefix
            // constants themselves, as move assigns them.
            guy->Play(animationDirectionPrefix == BACK_PREFIX ? BACK_IDLE : FRONT_IDLE);
        }
        moved = true;
    }
}

void QuencholaFarmTransport::SetLoadText(const GigaNumber& load) {
    // By the mantissa's sign: a load below 1 still shows the carriage.
    positiveLoad = load.GetMantissa() > 0;
    // The flag hides the icon and the carriage only; the text is still written for an empty load.
    if (engine::GameObject* o = iconText.get()) o->SetActive(positiveLoad);
    if (engine::GameObject* o = carriage.get()) o->SetActive(positiveLoad);
    if (GenericText* t = wagonText.get()) t->SetText(load.ToString(true));
}

void QuencholaFarmTransport::SetLevelCounter(int32_t level) {
    if (GenericText* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFarmTransport::SetNotificationCounter(int32_t count) {
    if (NotificationControl* badge = updateNotification.get()) badge->SetNotificationCounter(count);
}

GenericButton* QuencholaFarmTransport::GetWorkerButton() const { return wagonButton.get(); }
GenericButton* QuencholaFarmTransport::GetStatusButton() const { return statusButton.get(); }

engine::Vector3 QuencholaFarmTransport::GetTransportPosition() const {
    // Without a status button the view's own position stands in, so the caller gets a usable point
    // either way.
    if (SimpleButton* b = statusButton.get()) return b->transform().Position();
    return transform().Position();
}

}  // namespace game
