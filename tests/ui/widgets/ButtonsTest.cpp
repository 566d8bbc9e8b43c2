/*
 * Checks the button family: how a click is reported, what a disabled button still does, and how a
 * type, colour or style changes the look. The fixture listens both to the game's event bus and to
 * the click stream of each button made through Make, and writes both into one list. That list lets
 * a test compare the order across the two channels, and an empty list proves that nothing was
 * reported. The later tests read sprites, panels, animator parameters and texts straight from the
 * widgets, and a table drives the looks of the standard button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/EventHandler.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/widgets/DynamicContentButton.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/StandardButton.h"
#include "ui/views/widgets/StatusButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/scene/Game.h"

namespace game {
namespace {

using engine::GameObject;
using Type = GenericButton::ButtonType;
using Highlight = GenericButton::HighlightType;

// Records, in order, what the bus and the click streams saw.
class ButtonsTest : public ::testing::Test {
protected:
    // Listens on the bus before a button exists, so that no click event can be missed.
    ButtonsTest() {
        EventHandler::Instance()->SubscribeOnEvent(
            GameEvent::EventType::ButtonClick, EventHandler::Listeners::KeyOf(this, 1),
            [this](const GameEvent& e) {
                // The handler receives the base event; the cast gives null for another kind, and
                // the assertion then leaves the callback before the pointer is used.
                const auto* click = dynamic_cast<const ButtonClickGameEvent*>(&e);
                ASSERT_NE(click, nullptr);
                // An entry reads, for example, "event Claim interactable", which keeps the type
                // and the reported state in one comparable string.
                seen.push_back("event " + EnumToString(click->buttonType) +
                               (click->interactable ? " interactable" : " disabled"));
            });
    }

    // Instantiates the prefab and records what the button's click stream publishes. T must be the
    // component that sits on the prefab's root, because the lookup result is used unchecked.
    template <class T>
    T* Make(const engine::Prefab& prefab) {
        GameObject* object = GameObject::Instantiate(prefab);
        T* button = object->GetComponent<T>();
        subscriptions.Add(button->ButtonClickAsObservable().Subscribe(
            [this](const Type& type) { seen.push_back("click " + EnumToString(type)); }));
        return button;
    }
    void Frame() { runtime.Loop().RunFrame(); }
    // The animator is looked up on the object that carries the inner engine button, which is not
    // always the root of the widget.
    static engine::Animator* AnimatorOf(const GenericButton& button) {
        return button.button->gameObject().GetComponent<engine::Animator>();
    }

    engine::Runtime runtime;
    engine::LogCapture log;
    std::vector<std::string> seen;
    // Declared last and so destroyed first: the click callbacks are released before the list they
    // write to and before the runtime.
    engine::rx::Subscriptions subscriptions;
};

// For each click the bus entry comes first and the stream entry second, once each. The type is
// read when the click happens, so the simple button reports HireManager on its second click.
TEST_F(ButtonsTest, AClickRaisesOneEventAndThenPublishesTheCurrentTypeOnce) {
    auto* simple = Make<SimpleButton>(widgets::SimpleButtonTemplate(Type::BuyWithCash));
    auto* templated = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    auto* standard = Make<StandardButton>(widgets::StandardButtonTemplate());
    auto* dynamic = Make<DynamicContentButton>(widgets::DynamicContentButtonTemplate());
    auto* pill = Make<PillButton>(widgets::PillButtonTemplate());
    Frame();
    // The types change after Make has subscribed, so the streams must follow the change without a
    // new subscription.
    templated->SetButtonType(Type::Claim);
    standard->SetButtonType(Type::UpgradeWithCash);
    dynamic->SetButtonType(Type::OpenMiniGame);
    pill->SetButtonType(Type::UpgradeWithCash);

    simple->button->Click();
    simple->SetButtonType(Type::HireManager);
    simple->button->Click();
    templated->button->Click();
    standard->button->Click();
    dynamic->button->Click();
    pill->button->Click();
    // Six clicks give twelve entries: two clicks on the simple button and one on each of the four
    // others.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "event BuyWithCash interactable",
                        "click BuyWithCash",
                        "event HireManager interactable",
                        "click HireManager",
                        "event Claim interactable",
                        "click Claim",
                        "event UpgradeWithCash interactable",
                        "click UpgradeWithCash",
                        "event OpenMiniGame interactable",
                        "click OpenMiniGame",
                        "event UpgradeWithCash interactable",
                        "click UpgradeWithCash",
                    }));
}

// A disabled button lets an invisible second button take the tap. That tap raises a bus event
// marked as disabled but never a click, so listeners of the stream cannot act on it.
TEST_F(ButtonsTest, TheStandByButtonReportsTapsOnADisabledButtonAndPublishesNothing) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    button->SetButtonType(Type::BuyWithCash);
    Frame();
    engine::Button* standBy = button->invisibleButton.get();
    ASSERT_NE(standBy, nullptr);
    // The stand-by is active exactly while the button is disabled; otherwise it could take taps
    // meant for the real button.
    EXPECT_FALSE(standBy->gameObject().activeSelf());

    button->SetButtonInteractable(false);
    EXPECT_TRUE(standBy->gameObject().activeSelf());
    button->button->Click();  // takes no input while disabled
    button->OnButtonClick();  // and the handler refuses it, too
    standBy->Click();
    // Of the three attempts only the stand-by's left an entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"event BuyWithCash disabled"}));

    button->SetButtonInteractable(true);
    EXPECT_FALSE(standBy->gameObject().activeSelf());
    button->OnStandByButtonClick();  // the stand-by reports only for a disabled button
    // The count is still 1, so the direct call added nothing once the button was enabled.
    EXPECT_EQ(seen.size(), 1u);
}

// The state is set before start-up has run, and the first frame must not reset the stand-by to
// hidden.
TEST_F(ButtonsTest, AButtonDisabledBeforeItsFirstFrameKeepsItsStandByButton) {
    auto* button = Make<PillButton>(widgets::PillButtonTemplate());
    button->SetButtonInteractable(false);
    Frame();
    ASSERT_TRUE(button->invisibleButton);
    EXPECT_TRUE(button->invisibleButton->gameObject().activeSelf());
    button->invisibleButton->Click();
    // The type was never set on this button, so the event carries NotDefined.
    EXPECT_EQ(seen, (std::vector<std::string>{"event NotDefined disabled"}));
}

// Uses one enabled and one disabled button, so that both paths, the click itself and the
// stand-by's report, are tried under the same scrolling flag.
TEST_F(ButtonsTest, ClicksWhileTheWorldScrollsAreDroppedForButtonAndStandBy) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    button->SetButtonType(Type::BuyWithCash);
    auto* disabled = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    disabled->SetButtonType(Type::BarrierAd);
    Frame();
    disabled->SetButtonInteractable(false);
    Game* camera = GameObject::Create("camera")->AddComponent<Game>();
    // The scrolling state is read through this handler, so the test has to hand it the game object
    // whose flag it changes.
    ScrollingHandler::Instance()->SetGame(camera);
    camera->isScrolling = true;
    ASSERT_TRUE(ScrollingHandler::Instance()->IsScrolling());
    button->button->Click();
    disabled->invisibleButton->Click();
    // Neither the bus nor the stream may hear of a tap made during scrolling.
    EXPECT_TRUE(seen.empty());
    camera->isScrolling = false;
    button->button->Click();
    disabled->invisibleButton->Click();
    // Three entries in all: the earlier taps were dropped and not kept for later, or they would
    // show up here.
    EXPECT_EQ(seen, (std::vector<std::string>{"event BuyWithCash interactable", "click BuyWithCash",
                                              "event BarrierAd disabled"}));
}

// The call reads the observable's value at that moment: false disables the button, and after the
// change a second call enables it.
TEST_F(ButtonsTest, ObservableInteractabilityUsesItsCurrentValue) {
    auto* button = Make<SimpleButton>(widgets::SimpleButtonTemplate(Type::Claim, true));
    Bool affordable(false);
    button->SetButtonInteractable(affordable);
    EXPECT_FALSE(button->button->interactable);
    affordable.SetValue(true);
    // The observable is handed over again on purpose; this test does not show that a changed value
    // reaches the button by itself.
    button->SetButtonInteractable(affordable);
    EXPECT_TRUE(button->button->interactable);
}

// Expecting 1 in a test that shares its process with others means that the count has to restart
// with each runtime. A button takes one number, so the counter equals the last id given out.
TEST_F(ButtonsTest, ButtonsAreNumberedFromOneForEachGame) {
    auto* first = Make<SimpleButton>(widgets::SimpleButtonTemplate(Type::Claim));
    auto* second = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    EXPECT_EQ(first->GetId(), 1);
    EXPECT_EQ(second->GetId(), 2);
    EXPECT_EQ(GenericButton::IdCounter(), 2);
}

TEST_F(ButtonsTest, ACloseButtonReportsItsOwnTypeWhateverTheSceneSet) {
    // The prefab stores a wrong type on purpose, after the builder has finished, as a scene might.
    engine::Prefab prefab = PrefabSource::Make("X", [](GameObject& root) {
        CloseButton* button = widgets::BuildCloseButton(root);
        button->buttonType = Type::Settings;
    });
    auto* close = Make<CloseButton>(prefab);
    // The close button's own type must win over the stored one, both in the getter and in what a
    // click reports.
    EXPECT_EQ(close->GetButtonType(), Type::CloseButton);
    close->button->Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"event CloseButton interactable", "click CloseButton"}));
}

// The copy takes over the type but gets its own id, position and active state.
TEST_F(ButtonsTest, ACopyIsAnIndependentButtonAtTheGivenPoint) {
    auto* original = Make<SimpleButton>(widgets::SimpleButtonTemplate(Type::Claim));
    SimpleButton* copy = original->NewInstance({3, 4, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetId(), original->GetId());
    EXPECT_EQ(copy->gameObject().transform().Position(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(copy->GetButtonType(), Type::Claim);
    copy->gameObject().transform().localScale = {1, 2, 1};
    // The expected y is 6: the 4 of the given point plus the y scale of 2. The stretched scale
    // proves that the scale enters the result.
    EXPECT_EQ(copy->GetButtonWorldPosition(), (engine::Vector3{3, 6, 0}));
    copy->SetActive(false);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

// --- StandardButton: the look table ---

struct LookCase {
    Type type;
    StandardButton::ButtonStyle style;
    // The common start of two sprite paths: "Buttons/button_red" stands for
    // "Buttons/button_red_top" and "Buttons/button_red_bottom".
    const char* face;
    const char* icon;   // the sprite of the panel that shows it, or null
    const char* panel;  // the panel shown, or null when none changes
    int highlight;      // -1: left as it was
};

class StandardButtonLookTest : public ButtonsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(StandardButtonLookTest, TheTypeSetsFaceIconPanelAndHighlight) {
    const LookCase& c = GetParam();
    auto* button = Make<StandardButton>(widgets::StandardButtonTemplate());
    // Starts from 7, a value that no row expects, so a type that leaves the highlight alone can be
    // told from one that sets it to 0.
    AnimatorOf(*button)->SetInteger(GenericButton::HIGHLIGHT_PARAMETER, 7);
    button->SetButtonType(c.type);

    EXPECT_EQ(button->GetButtonStyle(), c.style);
    // The face is made of a top and a bottom image, so the single button image has to stay off.
    EXPECT_FALSE(button->buttonImage->enabled());
    EXPECT_EQ(button->buttonImageTop->sprite->resourcePath, std::string(c.face) + "_top");
    EXPECT_EQ(button->buttonImageBottom->sprite->resourcePath, std::string(c.face) + "_bottom");
    // When a row names a panel, the other two must be hidden as well. A null panel means that
    // nothing is checked here.
    if (c.panel) {
        EXPECT_TRUE(button->gameObject().Find(std::string("Button/") + c.panel)->activeSelf());
        for (const char* other : {"TextOnly", "IconText", "IconOnly"}) {
            if (std::string(other) != c.panel) {
                EXPECT_FALSE(button->gameObject().Find(std::string("Button/") + other)->activeSelf())
                    << other;
            }
        }
    }
    if (c.icon) {
        // The icon-only style has an image of its own, so the sprite must be looked for there and
        // not in the image beside the text.
        engine::Image* icon = c.style == StandardButton::ButtonStyle::IconOnly ? button->buttonIconOnly.get()
                                                                               : button->buttonIcon.get();
        ASSERT_TRUE(icon->sprite);
        EXPECT_EQ(icon->sprite->resourcePath, c.icon);
    }
    EXPECT_EQ(AnimatorOf(*button)->GetInteger(GenericButton::HIGHLIGHT_PARAMETER),
              c.highlight < 0 ? 7 : c.highlight);
}

using S = StandardButton::ButtonStyle;
// A null icon or panel leaves that part of the look unchecked, as for SellManager, where the style
// and the face are enough. A highlight of -1 and one of 0 differ: the first must keep the 7 set
// before, the second must overwrite it.
INSTANTIATE_TEST_SUITE_P(
    LookTable, StandardButtonLookTest,
    ::testing::Values(
        LookCase{Type::BuyWithSupercash, S::IconText, "Buttons/button_green", "Icons/Icon_Diamond2",
                 "IconText", -1},
        LookCase{Type::TextOnlySupercashItem, S::TextOnly, "Buttons/button_green", nullptr, nullptr, -1},
        LookCase{Type::BuyWithFiat, S::TextOnly, "Buttons/button_green", nullptr, nullptr, 1},
        LookCase{Type::BuyWithCash, S::IconText, "Buttons/button_blue", "Icons/cash_icon", "IconText", -1},
        LookCase{Type::ResetManagersButton, S::IconText, "Buttons/button_yellow", "Icons/chips_icon",
                 "IconText", -1},
        LookCase{Type::SellManager, S::IconText, "Buttons/button_red", nullptr, nullptr, -1},
        LookCase{Type::UnassignManager, S::TextOnly, "Buttons/button_yellow", nullptr, "TextOnly", -1},
        LookCase{Type::NextEntityWithSupercash, S::IconText, "Buttons/button_blue", "Icons/Icon_Diamond2",
                 "IconText", -1},
        LookCase{Type::BarrierAd, S::IconOnly, "Buttons/button_green", "Icons/tv_icon", "IconOnly", 1},
        LookCase{Type::FreeEntity, S::TextOnly, "Buttons/button_blue", nullptr, nullptr, 1},
        LookCase{Type::BoostButtonBottomBar, S::IconText, "Buttons/button_green", "Icons/tv_icon", "IconText",
                 1},
        LookCase{Type::WorldButtonBottomBar, S::IconOnly, "Buttons/button_blue", "Icons/world_icon",
                 "IconOnly", -1},
        LookCase{Type::ShopBoostItems, S::IconOnly, "Buttons/button_yellow", "Icons/rocket_icon", "IconOnly",
                 -1},
        LookCase{Type::DeleteSavegame, S::IconOnly, "Buttons/button_red", "Icons/trash_icon", "IconOnly", 2},
        LookCase{Type::RejectRating, S::TextOnly, "Buttons/button_blue", nullptr, nullptr, 0},
        LookCase{Type::OpenMiniGame, S::TextOnly, "Buttons/button_blue", nullptr, nullptr, 0},
        LookCase{Type::ConfirmationSellManagerForDoublePrice, S::IconText, "Buttons/button_green",
                 "Icons/tv_icon", "IconText", 1}));

// Setting the same type again, or one without a look, must not touch the face or the animator.
TEST_F(ButtonsTest, StandardButtonTypesOutsideTheTableAndRepeatsChangeOnlyTheStoredType) {
    auto* button = Make<StandardButton>(widgets::StandardButtonTemplate());
    button->SetButtonType(Type::BarrierAd);
    engine::SpritePtr top = button->buttonImageTop->sprite;
    // Forgets the calls caused by the first type, so that the final check sees just those made
    // below.
    AnimatorOf(*button)->ClearCalls();

    button->SetButtonType(Type::BarrierAd);
    button->SetButtonType(Type::FarmStatusButton);
    EXPECT_EQ(button->GetButtonType(), Type::FarmStatusButton);
    // The style is still that of BarrierAd, because FarmStatusButton brings none of its own.
    EXPECT_EQ(button->GetButtonStyle(), S::IconOnly);
    EXPECT_EQ(button->buttonImageTop->sprite, top);
    EXPECT_TRUE(AnimatorOf(*button)->Calls().empty());
}

// The present replaces the usual coloured face, so the button gets a square of 120 by 120 and
// neither an icon nor a content panel on top.
TEST_F(ButtonsTest, TheDailyRewardButtonWearsThePresentAsItsFace) {
    auto* button = Make<StandardButton>(widgets::StandardButtonTemplate());
    button->SetButtonType(Type::DailyRewardNotification);
    EXPECT_EQ(button->buttonImageTop->sprite->resourcePath, "Icons/daily_reward_top");
    EXPECT_EQ(engine::RectTransform::Of(button->gameObject()).rect().size(), (engine::Vector2{120, 120}));
    EXPECT_FALSE(button->buttonIconOnly->enabled());
    for (const char* panel : {"TextOnly", "IconText", "IconOnly"}) {
        EXPECT_FALSE(button->gameObject().Find(std::string("Button/") + panel)->activeSelf()) << panel;
    }
}

// This type ignores being disabled: the button keeps taking clicks and reports them as
// interactable. The flag merely moves the highlight, 0 for false and 1 for true, so code listening
// to the click has to check the price itself.
TEST_F(ButtonsTest, ABottleCapButtonStaysClickableAndOnlyStopsItsAnimationWhenUnaffordable) {
    auto* button = Make<StandardButton>(widgets::StandardButtonTemplate());
    Frame();
    button->SetButtonType(Type::BuyWithSupercash);
    button->SetButtonInteractable(false);
    EXPECT_TRUE(button->button->interactable);
    EXPECT_EQ(AnimatorOf(*button)->GetInteger(GenericButton::HIGHLIGHT_PARAMETER), 0);
    button->button->Click();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"event BuyWithSupercash interactable", "click BuyWithSupercash"}));
    button->SetButtonInteractable(true);
    EXPECT_EQ(AnimatorOf(*button)->GetInteger(GenericButton::HIGHLIGHT_PARAMETER), 1);
}

// The current style decides which element receives the text, so the style must be right before the
// text is set.
TEST_F(ButtonsTest, ButtonTextGoesToThePanelOfTheStyle) {
    auto* button = Make<StandardButton>(widgets::StandardButtonTemplate());
    button->SetButtonType(Type::WorldButtonBottomBar);
    button->SetButtonText("World");
    EXPECT_TRUE(button->buttonIconOnlyPanel->activeSelf());
    EXPECT_FALSE(button->buttonIconTextPanel->activeSelf());
    // In the icon-only style the text element of the icon-and-text panel has to stay empty, or it
    // would show an old text once that panel appears.
    EXPECT_EQ(button->buttonIconText->gameObject().GetComponent<engine::Text>()->text, "");

    // Changing the style swaps the visible panel, and the next text goes to the text-only element.
    button->SetButtonStyle(S::TextOnly);
    button->SetButtonText("Buy");
    EXPECT_TRUE(button->buttonTextOnlyPanel->activeSelf());
    EXPECT_FALSE(button->buttonIconOnlyPanel->activeSelf());
    EXPECT_EQ(button->buttonTextOnly->gameObject().GetComponent<engine::Text>()->text, "Buy");
}

// Switching the object off loses the animator's parameters, so the button has to remember its
// highlight and write it again when enabled; JUMP is stored as 2.
TEST_F(ButtonsTest, TheHighlightIsAppliedAgainWhenTheButtonIsEnabled) {
    auto* button = Make<DynamicContentButton>(widgets::DynamicContentButtonTemplate());
    button->SetHighlightAnimation(Highlight::JUMP);
    button->gameObject().SetActive(false);  // the animator forgets its parameters
    button->gameObject().SetActive(true);
    EXPECT_EQ(AnimatorOf(*button)->GetInteger(GenericButton::HIGHLIGHT_PARAMETER), 2);
}

// --- TemplateButton ---

TEST_F(ButtonsTest, TemplateColoursPickTheirFacades) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    // No colour has been chosen yet, so this pins green as the starting look.
    EXPECT_EQ(button->buttonImage->sprite, button->greenTopImage);
    EXPECT_EQ(button->buttonShadow->sprite, button->greenShadowImage);

    // The transparent colour uses one sprite for both face and shadow and hides the container for
    // the disabled look.
    button->SetColor(TemplateButton::ButtonColor::COLOR_TRANSPARENT);
    EXPECT_EQ(button->buttonImage->sprite, button->transparentImage);
    EXPECT_EQ(button->buttonShadow->sprite, button->transparentImage);
    EXPECT_FALSE(button->disabledContainer->activeSelf());

    button->SetColor(TemplateButton::ButtonColor::COLOR_WORLDSWITCH_ELLIPSE_INACTIVE);
    EXPECT_EQ(button->buttonImage->sprite, button->worldSwitchEllipseInactiveTopImage);

    // Selecting changes the face to the selected sprite of the current colour, while the shadow
    // stays that of plain orange. The container hidden by the transparent colour must be back.
    button->SetColor(TemplateButton::ButtonColor::COLOR_ORANGE);
    button->SetSelected(true);
    EXPECT_EQ(button->buttonImage->sprite, button->orangeSelectedImage);
    EXPECT_EQ(button->buttonShadow->sprite, button->orangeShadowImage);
    EXPECT_TRUE(button->disabledContainer->activeSelf());
    EXPECT_TRUE(AnimatorOf(*button)->GetBool(TemplateButton::TOGGLE_SELECTED_PARAMETER));

    // A number outside the known colours is logged and otherwise ignored: the colour, the face and
    // the selection stay as they were.
    button->SetColor(static_cast<TemplateButton::ButtonColor>(12));
    EXPECT_TRUE(log.Contains("no colour 12"));
    EXPECT_EQ(button->color, TemplateButton::ButtonColor::COLOR_ORANGE);
    EXPECT_EQ(button->buttonImage->sprite, button->orangeSelectedImage);
}

// Buttons built alike share their facades; one whose sprites are changed and initialised again gets
// its own, and the others keep theirs.
TEST_F(ButtonsTest, TemplateButtonsBuiltAlikeShareFacadesUntilOneChangesItsSprites) {
    auto* first = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    // The content differs from that of the first button while the sprites are the same, so content
    // must not count when facades are shared.
    auto* second = Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::None));
    EXPECT_EQ(first->buttonFacades, second->buttonFacades);

    // Keeps the sprite of the first button as it was, to show later that the change to the second
    // did not reach it.
    const engine::SpritePtr green = first->greenTopImage;
    second->greenTopImage = engine::Sprites::Load("Buttons/Template/orange_top");
    // Changing the field alone is not enough; initialising again makes the button take facades
    // that match its new sprites.
    second->initialize();
    EXPECT_NE(first->buttonFacades, second->buttonFacades);
    // Both buttons get the same colour, so any difference in their faces must come from their
    // facades.
    second->SetColor(TemplateButton::ButtonColor::COLOR_GREEN);
    first->SetColor(TemplateButton::ButtonColor::COLOR_GREEN);
    EXPECT_EQ(second->buttonImage->sprite, second->greenTopImage);
    EXPECT_EQ(first->buttonImage->sprite, green);
    // Makes sure that the two sprites really differ, or the checks above would pass even with
    // shared facades.
    EXPECT_NE(green, second->greenTopImage);
}

// The text controls the badge: any non-empty text shows it and an empty one hides it, so callers
// need no separate switch.
TEST_F(ButtonsTest, TheCornerBadgeShowsOnlyWithAText) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate());
    engine::GameObject& badge = button->cornerCircleImage->gameObject();
    button->SetCornerCircleText("3");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(button->cornerCircleTextControl->gameObject().GetComponent<engine::Text>()->text, "3");
    button->SetCornerCircleText("");
    EXPECT_FALSE(badge.activeSelf());
    // The colour is set while the badge is hidden and must still be stored in its image.
    button->SetCornerCircleColor(TemplateButton::CornerCircleColor::COLOR_GREEN);
    EXPECT_EQ(button->cornerCircleImage->sprite, button->cornerCircleGreen);
}

TEST_F(ButtonsTest, ContentIsPaddedAndMovedIntoTheContainer) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::None));
    button->SetContentPadding(8);
    // A padding of 8 moves each edge inwards, which is +8 at the lower left corner and -8 at the
    // upper right.
    EXPECT_EQ(button->contentContainer->offsetMin(), (engine::Vector2{8, 8}));
    EXPECT_EQ(button->contentContainer->offsetMax(), (engine::Vector2{-8, -8}));
    GameObject* label = GameObject::Create("label");
    // The label is moved and not copied: the same object must end up under the container.
    button->SetContent(label);
    EXPECT_EQ(label->Parent(), &button->contentContainer->gameObject());
    button->ShowBubbleCorner(true);
    // The bubble corner consists of a face and a shadow, which have to appear together.
    EXPECT_TRUE(button->bubbleCornerTop->gameObject().activeSelf());
    EXPECT_TRUE(button->bubbleCornerShadow->gameObject().activeSelf());
}

// --- companions ---

TEST_F(ButtonsTest, AnIconMovesTheTextsLeftEdgeAndNoIconLetsItSpanTheButton) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText));
    // The companion sits on the same object as the template button and has to find that button
    // itself.
    auto* companion = button->gameObject().GetComponent<IconTextButton>();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->GetTemplateButton(), button);
    auto& text = engine::RectTransform::Of(*companion->textContainer.get());

    companion->SetIcon(engine::Sprites::Load("Icons/cash_icon"));
    EXPECT_TRUE(companion->contentImage->gameObject().activeSelf());
    EXPECT_EQ(companion->contentImage->sprite->resourcePath, "Icons/cash_icon");
    // With an icon the text starts at 0.4 of the width, which leaves the left 40 per cent to the
    // picture.
    EXPECT_EQ(text.anchorMin(), (engine::Vector2{0.4f, 0}));
    EXPECT_EQ(text.anchorMax(), (engine::Vector2{1, 1}));

    // Null means no icon: the image is hidden and the text's left edge goes back to 0, so it spans
    // the whole button.
    companion->SetIcon(nullptr);
    EXPECT_FALSE(companion->contentImage->gameObject().activeSelf());
    EXPECT_EQ(text.anchorMin(), (engine::Vector2{0, 0}));
}

TEST_F(ButtonsTest, WithoutATextContainerSetIconLogsAndLeavesTheLayout) {
    auto* button = Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText));
    auto* companion = button->gameObject().GetComponent<IconTextButton>();
    // The stored text has to appear in the log, so that the message tells which button was
    // affected.
    companion->text = "Collect";
    companion->textContainer = nullptr;
    companion->SetIcon(nullptr);
    EXPECT_TRUE(log.Contains("Collect"));
    EXPECT_TRUE(log.Contains("!!! ERROR !!! textContainer is null, probably race condition"));
    // The icon must be hidden even though the layout step could not be done.
    EXPECT_FALSE(companion->contentImage->gameObject().activeSelf());
}

// The fields are written directly, without the setters, so the controls can get their texts from
// start-up work in the first frame.
TEST_F(ButtonsTest, CompanionsShowTheirStoredContentBeforeTheFirstFrame) {
    auto* iconText =
        Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::HeadlinedIconText))
            ->gameObject()
            .GetComponent<HeadlinedIconTextButton>();
    iconText->text = "Upgrade";
    iconText->headlineText = "Level 2";
    auto* textOnly = Make<TemplateButton>(widgets::TemplateButtonTemplate(widgets::TemplateContent::Text))
                         ->gameObject()
                         .GetComponent<TextButton>();
    textOnly->text = "OK";
    Frame();
    EXPECT_EQ(iconText->textControl->gameObject().GetComponent<engine::Text>()->text, "Upgrade");
    EXPECT_EQ(iconText->headlineTextControl->gameObject().GetComponent<engine::Text>()->text, "Level 2");
    // No icon was stored, so start-up also has to hide the image.
    EXPECT_FALSE(iconText->contentImage->gameObject().activeSelf());
    EXPECT_EQ(textOnly->textControl->gameObject().GetComponent<engine::Text>()->text, "OK");

    textOnly->textControl = nullptr;  // a text button may have no text element
    textOnly->SetText("Later");
    // The text is kept even without an element to show it.
    EXPECT_EQ(textOnly->text, "Later");
}

// The pill has one highlight for its enabled look and one for its disabled look. Both are switched
// together, so the right one is there whichever look is on.
TEST_F(ButtonsTest, PillHighlightsAreShownAndHiddenTogether) {
    auto* pill = Make<PillButton>(widgets::PillButtonTemplate());
    pill->ShowHighlight(false);
    EXPECT_FALSE(pill->highlightEnabled->activeSelf());
    EXPECT_FALSE(pill->highlightDisabled->activeSelf());
    pill->ShowHighlight(true);
    EXPECT_TRUE(pill->highlightEnabled->activeSelf());
    EXPECT_TRUE(pill->highlightDisabled->activeSelf());
    pill->SetPillText("1.5k");
    EXPECT_EQ(pill->GetPillText()->gameObject().GetComponent<engine::Text>()->text, "1.5k");
}

TEST_F(ButtonsTest, OnlyTheTransportsStatusButtonChangesItsType) {
    // Instantiated directly and not through Make, because the status widget wraps a button and its
    // clicks are not recorded here.
    GameObject* object = GameObject::Instantiate(widgets::StatusButtonTemplate(Type::PumpStatusButton));
    auto* status = object->GetComponent<StatusButton>();
    status->SetRelatedProducingEntity(GameEntity::EntityType::Pump);
    // A pump leaves the type as built, while a transport entity switches the inner button to its
    // own type.
    EXPECT_EQ(status->statusButton->GetButtonType(), Type::PumpStatusButton);
    status->SetRelatedProducingEntity(GameEntity::EntityType::Transport);
    EXPECT_EQ(status->statusButton->GetButtonType(), Type::TransportStatusButton);
    // Hiding switches off the button's visual part.
    status->Hide();
    EXPECT_FALSE(status->buttonUI->activeSelf());

    StatusButton* copy = status->NewInstance({1, 10, 0});
    ASSERT_NE(copy, nullptr);
    engine::Vector3 at = copy->gameObject().transform().Position();
    // The copy does not stand at the given point: from (1, 10, 0) it ends at (0.2, 6.5, -1), a
    // shift of -0.8, -3.5 and -1. The comparison allows for float rounding.
    EXPECT_FLOAT_EQ(at.x, 0.2f);
    EXPECT_FLOAT_EQ(at.y, 6.5f);
    EXPECT_FLOAT_EQ(at.z, -1.0f);
}

}  // namespace
}  // namespace game
