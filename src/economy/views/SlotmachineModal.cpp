/*
 * Builds the slot machine dialog and plays its spins. StartWheels is handed the three outcomes, so
 * the wheels only act them out: a timeline of timers starts and stops them, and a wheel passes
 * triggers on to the animators of its positions. Events from position 0 come back to the wheel,
 * which changes the pictures in mid-spin and later sends the positions to idle. The step slider
 * turns its position into a bet and is locked during a spin; the flames are chosen by the same
 * kind of position. Template builds the parts and links them to the modal.
 */
#include "economy/views/SlotmachineModal.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RxTime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/events/EventHandler.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using PayoutType = SlotmachinePayoutModel::PayoutType;

// Layout in the panel's reference pixels, from its middle.
constexpr Vector2 PANEL_SIZE{760, 1200};
constexpr Vector2 CHIPS_ROW_SIZE{420, 90};
constexpr float CHIPS_ROW_Y = 400;
// The height of 480 is three times the 160 between neighbouring positions, and a spinning symbol
// wraps by this height, so a change of one calls for a change of the other.
constexpr Vector2 WHEEL_SIZE{190, 480};
constexpr float WHEEL_X[3] = {-210, 0, 210};
constexpr float WHEELS_Y = 70;
constexpr Vector2 SYMBOL_SIZE{150, 150};
// Top to bottom: position 0, then 2 on the pay line in the middle, then 1.
constexpr float POSITION_Y[3] = {160, -160, 0};
constexpr Vector2 RESULT_SIZE{640, 70};
constexpr float RESULT_Y = -235;
constexpr Vector2 SLIDER_SIZE{520, 80};
constexpr float SLIDER_Y = -330;
constexpr Vector2 SPIN_SIZE{300, 110};
constexpr float SPIN_Y = -470;
constexpr float SPIN_LOOP_SECONDS = 0.2f;
constexpr float STOP_SECONDS = 0.25f;

// Indexed by the integer value of PayoutType, which AssignPictures uses as the picture number, so
// the order here has to follow that enum.
const char* const SYMBOL_SPRITES[4] = {"Icons/idle_income_icon", "Icons/chips_icon", "Icons/Icon_Diamond2",
                                       "Icons/manager_supercash_icon"};
// One entry per bet above 1x: the slider position less one is the index.
const char* const FLAME_SPRITES[3] = {"Supervisors/flame_on", "Supervisors/flame_2", "Supervisors/flame_3"};
// In slider order, and to be kept in step with the bets BetOf returns.
const char* const BET_LABELS[4] = {"1x", "10x", "25x", "50x"};

// One symbol place with its small state machine: idle, a looping spin, a stop and back to idle.
// The picture stays empty here; OnEnable and AssignPictures fill it from the wheel's sprites.
SlotItemAnimationControl* BuildPosition(GameObject& wheel, int32_t index) {
    GameObject& object = widgets::AddPlaced(wheel, "Slot" + std::to_string(index), SYMBOL_SIZE, 0, POSITION_Y[index]);
    auto* item = object.AddComponent<SlotItemAnimationControl>();
    engine::Image* image = widgets::AddImage(object, "");
    image->raycastTarget = false;
    item->image = image;
    item->restY = POSITION_Y[index];
    item->wheelHeight = WHEEL_SIZE.y;
    auto* animator = object.AddComponent<engine::Animator>();
    animator->AddState(SlotItemAnimationControl::IDLE_STATE, 1.0f, 0, true);
    animator->AddState(SlotItemAnimationControl::SPIN_STATE, SPIN_LOOP_SECONDS, 0, true);
    animator->AddState(SlotItemAnimationControl::STOP_STATE, STOP_SECONDS);
    animator->AddTriggerTransition("", "start", SlotItemAnimationControl::SPIN_STATE);
    animator->AddTriggerTransition(SlotItemAnimationControl::SPIN_STATE, "stop", SlotItemAnimationControl::STOP_STATE);
    animator->AddTriggerTransition(SlotItemAnimationControl::STOP_STATE, "exit", SlotItemAnimationControl::IDLE_STATE);
    animator->AddTriggerTransition(SlotItemAnimationControl::IDLE_STATE, "open", SlotItemAnimationControl::IDLE_STATE);
    // The stop state also leads to idle without a trigger, so a position does not depend on "exit"
    // to get back there.
    animator->AddExitTransition(SlotItemAnimationControl::STOP_STATE, SlotItemAnimationControl::IDLE_STATE);
    // The callbacks are kept by the animator, so they hold the item weakly and do nothing once it
    // is gone.
    engine::WeakRef<SlotItemAnimationControl> self = item;
    animator->AddEvent(SlotItemAnimationControl::SPIN_STATE, 0.5f, "OnLightSpeed", [self] {
        if (SlotItemAnimationControl* s = self.get()) s->OnLightSpeed();
    });
    animator->AddEvent(SlotItemAnimationControl::STOP_STATE, 1.0f, "OnAnimationAtStartPoint", [self] {
        if (SlotItemAnimationControl* s = self.get()) s->OnAnimationAtStartPoint();
    });
    item->slot = animator;
    return item;
}

SlotmachineWheelAnimationControl* BuildWheel(GameObject& parent, int32_t index) {
    GameObject& wheel = widgets::AddPlaced(parent, "Wheel" + std::to_string(index + 1), WHEEL_SIZE, WHEEL_X[index], 0);
    widgets::AddImage(wheel, "Modals/input_field")->raycastTarget = false;
    auto* control = wheel.AddComponent<SlotmachineWheelAnimationControl>();
    // The slots follow the order of POSITION_Y, so slot 2 is the one on the pay line.
    for (int32_t i = 0; i < 3; ++i) control->slots.emplace_back(BuildPosition(wheel, i));
    for (const char* path : SYMBOL_SPRITES) control->slotSprites.push_back(engine::Sprites::Load(path));
    return control;
}

StepSliderSlotmachine* BuildSlider(GameObject& parent) {
    GameObject& root = widgets::AddPlaced(parent, "StepSliderSlotmachine", SLIDER_SIZE, 0, SLIDER_Y);
    GameObject& area = widgets::AddStretched(root, "TouchArea");
    engine::Image* touch = widgets::AddImage(area, "");
    // A transparent image spanning the slider takes the touches; track and handle have
    // raycastTarget off to let them through.
    touch->color = engine::Color::Clear();
    GameObject& track = widgets::AddPlaced(root, "Track", {SLIDER_SIZE.x, 24}, 0, 0);
    widgets::AddImage(track, "UpgradeModal/slider_track")->raycastTarget = false;
    for (int32_t i = 0; i < 4; ++i) {
        // The steps sit at 0, 1/3, 2/3 and 1 of the width, the same points PlaceHandle gives the
        // knob.
        const float at = static_cast<float>(i) / 3.0f;
        GameObject& label = widgets::AddSized(root, std::string("Step_") + BET_LABELS[i], {90, 40}, {at, 0.5f});
        RectTransform::Of(label).SetAnchoredPosition({0, 45});
        widgets::AddText(label, BET_LABELS[i], 28, true);
    }
    GameObject& knob = widgets::AddSized(root, "Handle", {56, 56}, {0, 0.5f});
    widgets::AddImage(knob, "UpgradeModal/slider_handle")->raycastTarget = false;
    auto* slider = root.AddComponent<engine::Slider>();
    slider->targetGraphic = touch;
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    slider->SetMaxValue(3);
    auto* steps = root.AddComponent<StepSliderSlotmachine>();
    steps->slider = slider;
    steps->handle = &knob;
    // Added after the range is set, so building the slider reports no bet; the knob was already
    // placed at the left end, which is position 0.
    slider->onValueChanged.AddListener([steps](float) { steps->OnSlide(); });
    return steps;
}

SlotmachineFlamesAnimationControl* BuildFlames(GameObject& parent) {
    GameObject& root = widgets::AddPlaced(parent, "Flames", {PANEL_SIZE.x, 200}, 0, WHEELS_Y + 300);
    auto* control = root.AddComponent<SlotmachineFlamesAnimationControl>();
    for (int32_t i = 0; i < 3; ++i) {
        // Group i belongs to slider position i + 1, hence the shifted label; 1x has no group. Each
        // holds five flames from -280 to 280 and stays hidden until SelectFlamesAnimation picks
        // it.
        GameObject& flame = widgets::AddStretched(root, "Flames" + std::string(BET_LABELS[i + 1]));
        for (int32_t k = -2; k <= 2; ++k) {
            GameObject& one = widgets::AddPlaced(flame, "Flame" + std::to_string(k + 2), {90, 120}, 140.0f * k, 0);
            widgets::AddImage(one, FLAME_SPRITES[i])->raycastTarget = false;
        }
        flame.SetActive(false);
        control->flames.emplace_back(&flame);
    }
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddState("idle", 1.0f, 0, true);
    animator->AddState("burning", 0.6f, 0, true);
    animator->AddTriggerTransition("", "start", "burning");
    animator->AddTriggerTransition("", "stop", "idle");
    control->animator = animator;
    return control;
}

IconTextButton* BuildButton(GameObject& parent, const std::string& name, Vector2 size, float x, float y,
                            TemplateButton::ButtonColor color) {
    GameObject& object = widgets::AddPlaced(parent, name, size, x, y);
    TemplateButton* button = widgets::BuildTemplateButton(object, widgets::TemplateContent::IconText);
    if (button) button->SetColor(color);
    auto* face = object.GetComponent<IconTextButton>();
    if (face) face->IgnoreI18N(true);
    return face;
}

}  // namespace

void SlotItemAnimationControl::SetSprite(engine::SpritePtr sprite) {
    if (engine::Image* i = image.get()) i->sprite = std::move(sprite);
}

void SlotItemAnimationControl::Update() {
    engine::Animator* animator = slot.get();
    // The height check also protects the wrapping loop below, which would not end for a negative y
    // if each pass added nothing.
    if (!animator || wheelHeight <= 0) return;
    auto& rect = RectTransform::Of(gameObject());
    if (!animator->IsInState(SPIN_STATE)) {
        rect.SetAnchoredPosition({0, restY});
        // Nothing moves until the animator changes state: it wakes us then.
        engine::SceneManager* scenes = engine::SceneManager::CurrentOrNull();
        // The wake-up is registered only when the sleep was granted. Otherwise the next update
        // simply sets the rest position again.
        if (scenes && scenes->Sleep(this, std::numeric_limits<double>::infinity(), std::numeric_limits<int64_t>::max())) {
            animator->WakeOnStateChange(*this);
        }
        return;
    }
    // The positions run downwards through the wheel, each at its offset.
    const float offset = animator->GetFloat("offset");
    // Time and offset together can pass 1, and only the part within one loop counts: 0.9 + 0.667
    // gives 0.567.
    const float phase = std::fmod(animator->CurrentNormalizedTime() + offset, 1.0f);
    // A symbol that falls below the wheel's lower edge comes back in one wheel height further up:
    // with restY 160 and phase 0.9, 160 - 432 = -272 lies below -240 and becomes 208.
    float y = restY - phase * wheelHeight;
    while (y < -wheelHeight / 2) y += wheelHeight;
    rect.SetAnchoredPosition({0, y});
}

// Prepares and triggers the positions, then listens to position 0 alone to time the whole wheel.
// Without position 0 the others still spin, but their pictures stay as they were.
void SlotmachineWheelAnimationControl::StartWheelAnimation(PayoutType payoutType) {
    const size_t n = slots.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Animator* animator = slots[i].get() ? slots[i]->slot.get() : nullptr;
        if (!animator) continue;
        animator->SetFloat("offset", static_cast<float>(i) / static_cast<float>(n));
        animator->SetBool("main", i == 0);
        animator->SetFloat("speed", 1);
        animator->SetFloat("finished", 0);
        // Triggers left over from the last spin must not end this one.
        for (const char* old : {"exit", "stop", "open"}) animator->ResetTrigger(old);
        animator->SetTrigger("start");
    }
    SlotItemAnimationControl* first = n > 0 ? slots[0].get() : nullptr;
    if (!first) return;
    // Drops listeners of the last spin that have not fired yet; they would answer this spin's
    // events with the old payout.
    spinSubscriptions.Clear();
    first->animationEnd.AsObservable().First().Subscribe([this](const bool&) { OnAnimationAtStartPoint(); })
        .AddTo(spinSubscriptions);
    // The spin state loops, so its event may come again; First lets one through, and the pictures
    // change once per spin. Until then the old ones stay visible.
    first->animationLightSpeed.AsObservable()
        .First()
        .Subscribe([this, payoutType](const bool&) { AssignPictures(payoutType); })
        .AddTo(spinSubscriptions);
}

void SlotmachineWheelAnimationControl::AssignPictures(PayoutType payoutType) {
    const int32_t n = static_cast<int32_t>(slots.size());
    const int32_t pictures = static_cast<int32_t>(slotSprites.size());
    const int32_t symbol = static_cast<int32_t>(payoutType);
    // -1 marks a position that has been given no picture in this spin.
    shown.assign(static_cast<size_t>(n), -1);
    auto put = [&](int32_t position, int32_t picture) {
        // Numbers out of range are dropped here, so the loop below can move its two counters
        // without checking them.
        if (position < 0 || position >= n || picture < 0 || picture >= pictures) return;
        if (SlotItemAnimationControl* item = slots[static_cast<size_t>(position)].get()) {
            item->SetSprite(slotSprites[static_cast<size_t>(picture)]);
            shown[static_cast<size_t>(position)] = picture;
        }
    };
    // Neighbouring pictures are drawn from both ends of the list. With symbol 2 and four pictures,
    // a draw above 0.5 puts picture 3 in position 0 and moves top past 2 to 1; a low draw then
    // puts picture 0 in position 1, and shown ends as 3, 0, 2.
    int32_t bottom = 0;
    int32_t top = pictures - 1;
    for (int32_t j = 0; j < n; ++j) {
        if (j == symbol) continue;
        if (engine::Random::Current().NextDouble() > 0.5) {
            put(j, top);
            --top;
        } else {
            put(j, bottom);
            ++bottom;
        }
        if (bottom == symbol) ++bottom;
        if (top == symbol) --top;
    }
    // The payout's symbol goes on the pay line last, over whatever the loop placed there. A symbol
    // without a picture is dropped by put, which leaves the loop's choice standing.
    put(2, symbol);
}

// Only asks the positions to stop: the trigger is taken from the spin state, and the stop state
// still has to play before the wheel rests.
void SlotmachineWheelAnimationControl::StopWheelAnimation() {
    for (const auto& position : slots) {
        if (engine::Animator* animator = position.get() ? position->slot.get() : nullptr) animator->SetTrigger("stop");
    }
}

// Called for the end event of position 0 and passed on to all positions, so one of them decides
// when the wheel is done.
void SlotmachineWheelAnimationControl::OnAnimationAtStartPoint() {
    for (const auto& position : slots) {
        if (engine::Animator* animator = position.get() ? position->slot.get() : nullptr) animator->SetTrigger("exit");
    }
}

// Ordered by position, not from top to bottom: index 2 is the middle. Empty until the wheel has
// been enabled or spun, and -1 where no picture was set.
std::vector<int32_t> SlotmachineWheelAnimationControl::ShownSymbols() const { return shown; }

void SlotmachineWheelAnimationControl::OnEnable() {
    const size_t n = slots.size();
    // Once filled, shown stays filled, so reopening the dialog keeps the last spin's pictures. A
    // wheel enabled without slots leaves it empty and gets its first pictures at a later enabling.
    if (shown.empty()) {
        // Before the first spin: one picture per position.
        shown.assign(n, -1);
        for (size_t i = 0; i < n && i < slotSprites.size(); ++i) {
            if (SlotItemAnimationControl* item = slots[i].get()) item->SetSprite(slotSprites[i]);
            shown[i] = static_cast<int32_t>(i);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        engine::Animator* animator = slots[i].get() ? slots[i]->slot.get() : nullptr;
        if (!animator) continue;
        animator->SetFloat("offset", static_cast<float>(i) / static_cast<float>(n));
        animator->SetFloat("speed", 1);
        animator->SetFloat("finished", 0);
        animator->SetTrigger("open");
    }
}

int32_t StepSliderSlotmachine::BetOf(int32_t position) {
    switch (position) {
        case 0:
            return 1;
        case 1:
            return 10;
        case 2:
            return 25;
        case 3:
            return 50;
        default:
            // 0 is not a bet on the slider; it tells the caller that the position lies outside 0
            // to 3.
            return 0;
    }
}

// Searches through BetOf instead of keeping a second table, so the two cannot drift apart: 25
// gives position 2. A bet that matches no step falls back to 1x.
StepSliderSlotmachine::ChipsFactor StepSliderSlotmachine::PositionOf(int32_t bet) {
    for (int32_t p = 0; p < 4; ++p) {
        if (BetOf(p) == bet) return static_cast<ChipsFactor>(p);
    }
    return ChipsFactor::Chips1x;
}

void StepSliderSlotmachine::OnSlide() {
    // The knob moves first, so that code reacting to the new bet finds it in place.
    PlaceHandle();
    spinFactor.SetValue(BetOf(static_cast<int32_t>(GetChipsFactor())));
}

StepSliderSlotmachine::ChipsFactor StepSliderSlotmachine::GetChipsFactor() const {
    engine::Slider* s = slider.get();
    // A missing slider counts as position 0, a bet of 1. The cast would cut off a fraction, which
    // is why BuildSlider asks for whole numbers.
    return static_cast<ChipsFactor>(s ? static_cast<int32_t>(s->value()) : 0);
}

void StepSliderSlotmachine::PlaceHandle() const {
    engine::Slider* s = slider.get();
    engine::GameObject* knob = handle.get();
    if (!s || !knob) return;
    auto& rect = RectTransform::Of(*knob);
    const float at = s->normalizedValue();
    // Moving the anchors instead of an offset ties the knob to the slider's width: value 2 in the
    // range 0 to 3 puts it at 2/3, in line with the 25x label.
    rect.SetAnchors({at, 0.5f}, {at, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

void SlotmachineFlamesAnimationControl::SelectFlamesAnimation(StepSliderSlotmachine::ChipsFactor factor) {
    // Position 2, the 25x bet, gives 1 and so shows the second group.
    const int32_t shown = static_cast<int32_t>(factor) - 1;  // -1: none
    for (size_t i = 0; i < flames.size(); ++i) {
        if (engine::GameObject* flame = flames[i].get()) flame->SetActive(static_cast<int32_t>(i) == shown);
    }
    // With no group to show, the animator is sent back to idle as well, so it does not go on
    // burning behind hidden flames.
    if (shown >= 0 && shown < static_cast<int32_t>(flames.size())) StartAnimation();
    else StopFlamesAnimation();
}

void SlotmachineFlamesAnimationControl::StartAnimation() {
    if (engine::Animator* a = animator.get()) a->SetTrigger("start");
}

void SlotmachineFlamesAnimationControl::StopFlamesAnimation() {
    if (engine::Animator* a = animator.get()) a->SetTrigger("stop");
}

void SlotmachineModal::Awake() {
    OnObjectCreated();
    // A tap beside the panel must not close the dialog, for instance in the middle of a spin.
    SetCloseOnBackdropClick(false);
    if (IconTextButton* face = spinButton.get())
        if (TemplateButton* button = face->GetTemplateButton()) button->buttonType = ButtonType::StartSlotmachineButton;
}

// Counts from 0 while the fields count from 1. The timeline steps go through here, so a wheel that
// is gone gives null and its step is skipped.
SlotmachineWheelAnimationControl* SlotmachineModal::Wheel(int32_t index) const {
    switch (index) {
        case 0:
            return wheel1.get();
        case 1:
            return wheel2.get();
        case 2:
            return wheel3.get();
        default:
            return nullptr;
    }
}

void SlotmachineModal::SetSliderInteractable(bool interactable) {
    StepSliderSlotmachine* steps = stepSliderSlotmachine.get();
    if (engine::Slider* s = steps ? steps->slider.get() : nullptr) s->interactable = interactable;
}

// Starts the first wheel at once and leaves the rest to timers. The returned observable gives one
// true at SPIN_END and completes; being a plain subject it does not repeat the value, so subscribe
// right after the call.
engine::rx::Observable<bool> SlotmachineModal::StartWheels(PayoutType wheel1Payout, PayoutType wheel2Payout,
                                                         PayoutType wheel3Payout) {
    if (EventHandler* bus = EventHandler::Instance())
        bus->OnEvent(GameEvent(GameEvent::EventType::SlotmachineWheels, GameEvent::EventClass::SlotmachineEvent));
    SetSliderInteractable(false);
    if (SlotmachineWheelAnimationControl* w = wheel1.get()) w->StartWheelAnimation(wheel1Payout);
    auto done = std::make_shared<engine::rx::Subject<bool>>();
    // Cancels the steps still waiting from an earlier run, so they cannot stop the wheels of this
    // one; that run's observable then gets no value.
    timeline.Clear();
    engine::WeakRef<SlotmachineModal> self = this;
    // The order of the steps is set by the seconds passed in, not by the order of the calls below.
    // This helper is used only within StartWheels, while the steps it stores reach the modal
    // through a weak reference.
    auto at = [this](double seconds, std::function<void()> step) {
        engine::rx::Timer(seconds).First().Subscribe([step](const int64_t&) { step(); }).AddTo(timeline);
    };
    auto wheel = [self](int32_t i) { return self.get() ? self->Wheel(i) : nullptr; };
    at(WHEEL2_START, [wheel, wheel2Payout] {
        if (auto* w = wheel(1)) w->StartWheelAnimation(wheel2Payout);
    });
    at(WHEEL3_START, [wheel, wheel3Payout] {
        if (auto* w = wheel(2)) w->StartWheelAnimation(wheel3Payout);
    });
    at(WHEEL1_STOP, [wheel] {
        if (auto* w = wheel(0)) w->StopWheelAnimation();
    });
    at(WHEEL2_STOP, [wheel] {
        if (auto* w = wheel(1)) w->StopWheelAnimation();
    });
    at(WHEEL3_STOP, [wheel] {
        if (auto* w = wheel(2)) w->StopWheelAnimation();
    });
    at(SPIN_END, [self, done] {
        // The slider is freed before the result goes out, so a subscriber that locks it again has
        // the last word.
        if (SlotmachineModal* modal = self.get()) modal->SetSliderInteractable(true);
        done->OnNext(true);
        done->OnCompleted();
    });
    return done->AsObservable();
}

engine::Prefab SlotmachineModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<SlotmachineModal>(
        "slotmachineModal", frame, [](SlotmachineModal& modal, ModalFrame& layout) {
            // Over the heads-up display, like the shop it opens.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // A frame without a panel puts the content on the modal itself.
            GameObject& panel = layout.panel ? *layout.panel : modal.gameObject();

            // Built first because the chips row and the wheels overlap its area and are to follow
            // it among the panel's children.
            modal.slotmachineFlamesAnimationControl = BuildFlames(panel);

            GameObject& chipsRow = widgets::AddPlaced(panel, "ChipsRow", CHIPS_ROW_SIZE, 0, CHIPS_ROW_Y);
            GameObject& counter = widgets::AddPlaced(chipsRow, "ChipsCounter", {220, 80}, -90, 0);
            modal.chipsCounterText = widgets::AddText(counter, "0", 44, true);
            modal.chipsButton =
                BuildButton(chipsRow, "ChipsButton", {150, 80}, 130, 0, TemplateButton::ButtonColor::COLOR_ORANGE);

            GameObject& wheels = widgets::AddPlaced(panel, "Wheels", {PANEL_SIZE.x, WHEEL_SIZE.y}, 0, WHEELS_Y);
            // Takes its height from the middle position, so the line moves along with the symbols
            // it marks.
            GameObject& payLine = widgets::AddPlaced(wheels, "PayLine", {PANEL_SIZE.x - 80, 8}, 0, POSITION_Y[2]);
            widgets::AddImage(payLine, "UpgradeModal/slider_track")->raycastTarget = false;
            modal.wheel1 = BuildWheel(wheels, 0);
            modal.wheel2 = BuildWheel(wheels, 1);
            modal.wheel3 = BuildWheel(wheels, 2);

            GameObject& result = widgets::AddPlaced(panel, "ResultBar", RESULT_SIZE, 0, RESULT_Y);
            modal.resultBarText = widgets::AddText(result, "", 38, true);
            modal.stepSliderSlotmachine = BuildSlider(panel);
            modal.spinButton =
                BuildButton(panel, "SpinButton", SPIN_SIZE, 0, SPIN_Y, TemplateButton::ButtonColor::COLOR_GREEN);
        });
}

}  // namespace game
