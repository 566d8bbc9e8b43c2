#pragma once

#include <cstdint>
#include <string>

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/localisation/TextControl.h"

namespace game {

class GenericWorld;

// A labelled counter of the top bar.
// Still lacks: the icons, the add buttons and their colours, and the counter's button base.
class CounterButton : public engine::Component {
public:
    enum class CounterButtonType : int32_t {
        TOPBAR_IDLE = 0,
        TOPBAR_SUPERCASH = 1,
        TOPBAR_CASH = 2,
        TOPBAR_CHIP = 3
    };

    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<TextControl> labelText;
    engine::WeakRef<TextControl> valueText;
    CounterButtonType counterButtonType = CounterButtonType::TOPBAR_CASH;

    // Shown translated.
    void SetLabel(const std::string& text);
    // Shown as given.
    void SetValue(const std::string& text);
    void Show(bool show);
    bool IsShown() const;
    std::string ShownValue() const;

    static CounterButton* Build(engine::GameObject& parent, const std::string& name, float x);
};

// The top bar's three counters.
class TopBar : public engine::Component {
public:
    engine::WeakRef<CounterButton> leftButton;
    engine::WeakRef<CounterButton> centerButton;
    engine::WeakRef<CounterButton> rightButton;

    static TopBar* Build(engine::GameObject& parent);
};

// Fills the counters with the wallets of the view on screen and follows them; every build's
// subscriptions end with the next build.
class TopBarLogic {
public:
    static constexpr const char* IDLE_CASH_UNIT = "/s";

    // The flags that reveal the bottle-cap and idle-income counters; when left unset, the world
    // onboarding's showSupercash and showIdleCash are followed.
    // Still lacks: the add-button flags, the feature toggles and the shop sections the add buttons open.
    const Bool* showSupercash = nullptr;
    const Bool* showIdleCash = nullptr;

    void SetTopBar(TopBar* bar);
    // The chain view for PcContext (0), the world view for WorldContext (1).
    void SetCurrentView(int32_t view, GenericWorld* world);

private:
    void buildChainView(GenericWorld& world);
    void buildWorldView(GenericWorld& world);
    void followFlag(const Bool* flag, CounterButton* counter);

    engine::WeakRef<TopBar> topbar;
    engine::rx::Subscriptions build;
};

}  // namespace game
