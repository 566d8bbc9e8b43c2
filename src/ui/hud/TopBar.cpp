/*
 * Builds three counters along the top edge and binds them to cash, bottle caps and idle income
 * according to the view on screen. SetTopBar has to come before SetCurrentView, which without a
 * bar only drops the old subscriptions. Dropping them first matters because a counter changes its
 * meaning between views: the centre one carries bottle caps in the chain view and cash in the
 * world view, so two live bindings would overwrite each other's text.
 */
#include "ui/hud/TopBar.h"

#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/widgets/WidgetBuilders.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

// Layout along the top edge, in canvas pixels.
constexpr engine::Vector2 BAR_SIZE{1080, 140};
constexpr engine::Vector2 COUNTER_SIZE{330, 110};
constexpr engine::Vector2 LABEL_SIZE{300, 40};
constexpr engine::Vector2 VALUE_SIZE{300, 60};
// Counters 330 wide placed 350 apart leave a gap of 20, and the outer ones end at 350 + 165 = 515,
// inside the bar's half width of 540.
constexpr float COUNTER_X = 350;

engine::GameObject& Placed(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                           float y) {
    engine::GameObject& object = widgets::AddSized(parent, name, size);
    engine::RectTransform::Of(object).SetAnchoredPosition({0, y});
    return object;
}

// The cast also yields null for a null control, so a missing control, another kind of text and a
// missing text element all take the same fallback.
std::string Shown(const TextControl* control) {
    auto* text = dynamic_cast<const GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "";
}

// The pointer to member lets one helper serve both onboarding flags. It returns null when the
// world has no onboarding, and followFlag then hides the counter.
const Bool* WorldFlag(const GenericWorld& world, std::unique_ptr<BoolFromSavegame> WorldOnboarding::*flag) {
    return world.worldOnboarding ? (*world.worldOnboarding.*flag).get() : nullptr;
}

}  // namespace

void CounterButton::SetLabel(const std::string& text) {
    if (TextControl* label = labelText.get()) label->SetText(Translator::Instance().T(text));
}

void CounterButton::SetValue(const std::string& text) {
    if (TextControl* value = valueText.get()) value->SetText(text);
}

void CounterButton::Show(bool show) {
    if (engine::GameObject* c = container.get()) c->SetActive(show);
}

bool CounterButton::IsShown() const {
    engine::GameObject* c = container.get();
    return c && c->activeSelf();
}

std::string CounterButton::ShownValue() const {
    return Shown(valueText.get());
}

CounterButton* CounterButton::Build(engine::GameObject& parent, const std::string& name, float x) {
    engine::GameObject& object = widgets::AddSized(parent, name, COUNTER_SIZE);
    engine::RectTransform::Of(object).SetAnchoredPosition({x, 0});
    auto* counter = object.AddComponent<CounterButton>();
    // The container is the counter's own object, so Show switches the label and the value
    // together.
    counter->container = &object;
    counter->labelText = widgets::AddText(Placed(object, "Label", LABEL_SIZE, 30), "", 24);
    counter->valueText = widgets::AddText(Placed(object, "Value", VALUE_SIZE, -20), "", 36, true);
    return counter;
}

TopBar* TopBar::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "TopBar", BAR_SIZE, {0.5f, 1});
    engine::RectTransform::Of(object).SetAnchoredPosition({0, -BAR_SIZE.y / 2});
    auto* bar = object.AddComponent<TopBar>();
    bar->leftButton = CounterButton::Build(object, "LeftCounter", -COUNTER_X);
    bar->centerButton = CounterButton::Build(object, "CenterCounter", 0);
    bar->rightButton = CounterButton::Build(object, "RightCounter", COUNTER_X);
    return bar;
}

void TopBarLogic::SetTopBar(TopBar* bar) {
    topbar = bar;
    if (!bar) return;
    // Only the right counter starts visible: it carries cash in the chain view, which no flag
    // gates, while the other two wait for theirs.
    if (CounterButton* c = bar->leftButton.get()) c->Show(false);
    if (CounterButton* c = bar->centerButton.get()) c->Show(false);
    if (CounterButton* c = bar->rightButton.get()) c->Show(true);
}

void TopBarLogic::SetCurrentView(int32_t view, GenericWorld* world) {
    // Cleared before the check below, so a null world also ends the old bindings; the counters
    // then keep their last text.
    build.Clear();
    if (!world || !topbar) return;
    // Any value other than 0 gives the world view.
    if (view == 0) {
        buildChainView(*world);
    } else {
        buildWorldView(*world);
    }
}

// Makes a counter's visibility follow a flag for the current build. The present value is requested
// too, so visibility is right at once and not only after the next change. The subscription goes
// into build, which ends it at the next view switch.
void TopBarLogic::followFlag(const Bool* flag, CounterButton* counter) {
    if (!counter) return;
    if (!flag) {
        counter->Show(false);
        return;
    }
    build.Add(
        flag->ChangeAsObservable(true).Subscribe([counter](const bool& shown) { counter->Show(shown); }));
}

void TopBarLogic::buildChainView(GenericWorld& world) {
    TopBar* bar = topbar.get();
    CounterButton* right = bar->rightButton.get();
    CounterButton* center = bar->centerButton.get();
    CounterButton* left = bar->leftButton.get();
    WorldMetrics* metrics = world.worldMetrics.get();
    // Cash needs no flag, only a money counter; without one the right counter is left as it is.
    if (right && metrics && metrics->moneyCounter) {
        right->SetLabel("cash");
        right->Show(true);
        build.Add(metrics->moneyCounter->ChangeAsObservable(true).Subscribe(
            [right](const GigaNumber& cash) { right->SetValue(cash.ToString()); }));
    }
    GameState* root = GameState::InstanceIfExists();
    if (center && root && root->SuperCashCounter) {
        build.Add(root->SuperCashCounter->ChangeAsObservable(true).Subscribe(
            [center](const int64_t& caps) { center->SetValue(std::to_string(caps)); }));
    }
    if (left && metrics) {
        // The unit is appended to the formatted number, so an income that prints as 12 shows as
        // 12/s.
        build.Add(metrics->idleIncome.ChangeAsObservable(true).Subscribe(
            [left](const GigaNumber& income) { left->SetValue(income.ToString() + IDLE_CASH_UNIT); }));
    }
    if (center) center->SetLabel("bottle caps");
    // A flag set on this object takes precedence over the world's. It governs visibility only: the
    // value subscription above also runs while the counter is hidden, so the text is current when
    // it is revealed.
    followFlag(showSupercash ? showSupercash : WorldFlag(world, &WorldOnboarding::showSupercash), center);
    if (left) left->SetLabel("idle income");
    followFlag(showIdleCash ? showIdleCash : WorldFlag(world, &WorldOnboarding::showIdleCash), left);
}

void TopBarLogic::buildWorldView(GenericWorld& world) {
    TopBar* bar = topbar.get();
    CounterButton* left = bar->leftButton.get();
    CounterButton* center = bar->centerButton.get();
    if (left) left->SetLabel("bottle caps");
    // The same flag as in the chain view, applied to the left counter because the bottle caps move
    // there.
    followFlag(showSupercash ? showSupercash : WorldFlag(world, &WorldOnboarding::showSupercash), left);
    GameState* root = GameState::InstanceIfExists();
    if (left && root && root->SuperCashCounter) {
        build.Add(root->SuperCashCounter->ChangeAsObservable(true).Subscribe(
            [left](const int64_t& caps) { left->SetValue(std::to_string(caps)); }));
    }
    WorldMetrics* metrics = world.worldMetrics.get();
    if (center && metrics && metrics->moneyCounter) {
        center->SetLabel("Cash");
        // The chain view may have left this counter hidden by its flag, so cash has to show it
        // explicitly.
        center->Show(true);
        build.Add(metrics->moneyCounter->ChangeAsObservable(true).Subscribe(
            [center](const GigaNumber& cash) { center->SetValue(cash.ToString()); }));
    }
    // This view has nothing for the right counter; buildChainView shows it again when it binds
    // cash.
    if (CounterButton* right = bar->rightButton.get()) right->Show(false);
}

}  // namespace game
