#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

class GenericWorld;

// A labelled counter of the top bar, with an icon and an optional add button. Clicks anywhere on it
// are published by its button base; the add buttons have no click stream of their own.
class CounterButton : public SimpleButton {
public:
    // Which built-in icon is shown.
    enum class CounterButtonType : int32_t {
        TOPBAR_IDLE = 0,
        TOPBAR_SUPERCASH = 1,
        TOPBAR_CASH = 2,
        TOPBAR_CHIP = 3
    };
    enum class AddButtonColor : int32_t { Green = 0, Orange = 1 };

    // Right offsets of the text container, making room for the add button when it is shown.
    static constexpr float TEXT_RIGHT_WITH_ADD_BUTTON = -170;
    static constexpr float TEXT_RIGHT_WITHOUT_ADD_BUTTON = -30;

    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<TextControl> labelText;
    engine::WeakRef<TextControl> valueText;
    engine::WeakRef<engine::GameObject> textContainer;
    engine::WeakRef<engine::GameObject> orangeButton;
    engine::WeakRef<engine::GameObject> orangeButtonShadow;
    engine::WeakRef<engine::GameObject> greenButton;
    engine::WeakRef<engine::GameObject> greenButtonShadow;
    engine::WeakRef<engine::GameObject> idleIcon;
    engine::WeakRef<engine::GameObject> supercashIcon;
    engine::WeakRef<engine::GameObject> cashIcon;
    engine::WeakRef<engine::GameObject> chipIcon;
    // The built-in icons by CounterButtonType; collected when the counter is created.
    std::array<engine::WeakRef<engine::GameObject>, 4> icons;
    // The picture set from code, in place of the built-in icons.
    engine::WeakRef<engine::GameObject> contentImage;
    engine::WeakRef<engine::Image> image;

    // Scene settings, applied when the counter is created.
    std::string label;
    CounterButtonType counterButtonType = CounterButtonType::TOPBAR_CASH;
    bool showAddButton = false;
    AddButtonColor addButtonColor = AddButtonColor::Green;

    void SetCounterButtonType(CounterButtonType type);
    // Shown translated.
    void SetLabel(const std::string& text);
    // Shown as given.
    void SetValue(const std::string& text);
    void SetAddButtonColor(AddButtonColor color);
    void ShowAddButton(bool show);
    void Show(bool show);
    // The picture element is shown exactly when a picture is given.
    void SetIcon(engine::SpritePtr sprite);

    bool IsShown() const;
    std::string ShownValue() const;
    std::string ShownLabel() const;
    // Whether an add button of either colour is on screen (within the counter).
    bool IsAddButtonShown() const;

    static CounterButton* Build(engine::GameObject& parent, const std::string& name, float x,
                                CounterButtonType type);

protected:
    void Awake() override;
};

// The top bar's three counters.
class TopBar : public engine::Component {
public:
    engine::WeakRef<CounterButton> leftButton;
    engine::WeakRef<CounterButton> centerButton;
    engine::WeakRef<CounterButton> rightButton;

    static TopBar* Build(engine::GameObject& parent);
};

// Fills the counters with the wallets of the view on screen and follows them and the onboarding's
// reveal flags; every build's subscriptions end with the next build. The shop toggles are read once
// per build.
class TopBarLogic {
public:
    static constexpr const char* IDLE_CASH_UNIT = "/s";

    // The flags that reveal the bottle-cap and idle-income counters; when left unset, the world
    // onboarding's showSupercash and showIdleCash are followed.
    const Bool* showSupercash = nullptr;
    const Bool* showIdleCash = nullptr;

    void SetTopBar(TopBar* bar);
    // The chain view for PcContext (0), the world view for WorldContext (1).
    void SetCurrentView(int32_t view, GenericWorld* world);

    // Open the shop at once on its bottle-cap, instant-cash and boost-item sections.
    void OnAddSupercash();
    void OnAddCash();
    void OnAddIdleCash();

private:
    using AddHandler = void (TopBarLogic::*)();

    void buildChainView(GenericWorld& world);
    void buildWorldView(GenericWorld& world);
    void followFlag(const Bool* flag, CounterButton* counter);
    // While the flag holds the counter shows its add button and its clicks call the handler.
    void followAddButton(const Bool* flag, CounterButton* counter, CounterButton::AddButtonColor color,
                         AddHandler handler);

    engine::WeakRef<TopBar> topbar;
    engine::rx::Subscriptions build;
};

template <>
struct EnumNames<CounterButton::CounterButtonType> {
    using E = CounterButton::CounterButtonType;
    static constexpr EnumEntry<E> entries[] = {{E::TOPBAR_IDLE, "TOPBAR_IDLE"},
                                               {E::TOPBAR_SUPERCASH, "TOPBAR_SUPERCASH"},
                                               {E::TOPBAR_CASH, "TOPBAR_CASH"},
                                               {E::TOPBAR_CHIP, "TOPBAR_CHIP"}};
};

}  // namespace game
