/*
 * Joins a slot's published BuildPanel signals to the BuildControl that displays them. Bind ends
 * the previous binding, stores the control in the slot and subscribes to each signal; a wired mode
 * also subscribes to the buttons, whose clicks go back through TapPanel. Signal subscriptions live
 * in the panel's binding, click subscriptions in its taps. The callbacks hold the control weakly,
 * so they do nothing once it is gone.
 */
#include "chain/views/BuildPanelPresenter.h"

#include "chain/GenericFarm.h"
#include "chain/views/BuildControl.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using Button = BuildPanel::Button;

// Gives the whole widget, for visibility, icon and colour; ClicksOf gives the part that reports
// clicks.
IconTextButton* ButtonOf(BuildControl& panel, Button button) {
    switch (button) {
        case Button::Left:
            return panel.leftButton.get();
        case Button::Middle:
            return panel.middleButton.get();
        case Button::Right:
            return panel.rightButton.get();
    }
    // Reached only by a value outside the enumerators above; callers treat it like a button that
    // is gone.
    return nullptr;
}

GenericButton* ClicksOf(BuildControl& panel, Button button) {
    switch (button) {
        case Button::Left:
            return panel.GetLeftButton();
        case Button::Middle:
            return panel.GetMiddleButton();
        case Button::Right:
            return panel.GetRightButton();
    }
    return nullptr;
}

void SetText(BuildControl& panel, const BuildPanel::Text& t) {
    switch (t.button) {
        case Button::Left:
            panel.SetLeftButtonText(t.text);
            break;
        case Button::Middle:
            panel.SetMiddleButtonText(t.text);
            break;
        case Button::Right:
            panel.SetRightButtonText(t.text);
            break;
    }
}

void SetInteractable(BuildControl& panel, Button button, bool interactable) {
    switch (button) {
        case Button::Left:
            panel.SetLeftButtonInteractable(interactable);
            break;
        case Button::Middle:
            panel.SetMiddleButtonInteractable(interactable);
            break;
        case Button::Right:
            panel.SetRightButtonInteractable(interactable);
            break;
    }
}

}  // namespace

void BuildPanelPresenter::Bind(GenericFarm& slot, BuildControl* control) {
    BuildPanel& published = slot.panel;
    // Cleared before the null check, so that binding null still detaches the old panel.
    published.binding.Clear();
    slot.buildControl = control;
    if (!control) return;
    engine::WeakRef<BuildControl> ref = control;
    engine::rx::Subscriptions& bag = published.binding;

    // The slot is captured by reference, which holds because the subscription is stored in the
    // slot's own panel and ends with it.
    published.wired.Subscribe([ref, &slot](const BuildTypes::BuildMode& mode) {
        BuildControl* panel = ref.get();
        if (!panel) return;
        panel->SetBuildMode(mode);
        // SetBuildMode leaves interactable states alone, so a button disabled in the last mode
        // would stay disabled without this. A slot that wants one disabled has to publish that
        // after the mode.
        for (Button b : {Button::Left, Button::Middle, Button::Right}) SetInteractable(*panel, b, true);
        for (Button b : {Button::Left, Button::Middle, Button::Right}) {
            if (GenericButton* clicks = ClicksOf(*panel, b)) {
                // Kept in taps and not in the binding, so clicks can end while the panel stays
                // bound. Taps is not cleared here: wiring twice without clearing it would forward
                // one click twice.
                clicks->ButtonClickAsObservable()
                    .Subscribe([&slot, b](const ButtonType&) { slot.TapPanel(b); })
                    .AddTo(slot.panel.taps);
            }
        }
    }).AddTo(bag);
    published.text.Subscribe([ref](const BuildPanel::Text& t) {
        if (BuildControl* panel = ref.get()) SetText(*panel, t);
    }).AddTo(bag);
    published.interactable.Subscribe([ref](const BuildPanel::Flag& f) {
        if (BuildControl* panel = ref.get()) SetInteractable(*panel, f.button, f.value);
    }).AddTo(bag);
    published.shown.Subscribe([ref](const BuildPanel::Flag& f) {
        BuildControl* panel = ref.get();
        // Changes visibility only, so a button shown this way keeps the look and type the mode
        // gave it.
        if (IconTextButton* button = panel ? ButtonOf(*panel, f.button) : nullptr)
            button->gameObject().SetActive(f.value);
    }).AddTo(bag);
    published.rightIcon.Subscribe([ref](const IAPManager::VipPackage& package) {
        BuildControl* panel = ref.get();
        const Icons* icons = LoadedGameObject::Instance()->icons.get();
        IconTextButton* unlock = panel ? panel->rightButton.get() : nullptr;
        if (icons && unlock) unlock->SetIcon(icons->GetRelatedSprite(package));
    }).AddTo(bag);
    // Lasts until the next wired mode, because SetBuildMode removes the highlight from all three
    // buttons.
    published.highlighted.Subscribe([ref](const Button& b) {
        BuildControl* panel = ref.get();
        IconTextButton* button = panel ? ButtonOf(*panel, b) : nullptr;
        if (TemplateButton* t = button ? button->GetTemplateButton() : nullptr) {
            t->SetColor(TemplateButton::ButtonColor::COLOR_BLUE);
            t->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
        }
    }).AddTo(bag);
    // Overrides the starting range that the mode gave the bar.
    published.progress.Subscribe([ref](const float& progress) {
        if (BuildControl* panel = ref.get()) panel->SetTimeProgressSlider(progress);
    }).AddTo(bag);
    published.duration.Subscribe([ref](const std::string& text) {
        if (BuildControl* panel = ref.get()) panel->SetDurationText(text);
    }).AddTo(bag);
}

}  // namespace game
