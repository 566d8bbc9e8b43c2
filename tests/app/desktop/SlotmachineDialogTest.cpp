#include <gtest/gtest.h>

#include "DesktopGameTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/views/SlotmachineModal.h"
#include "economy/views/SlotmachinePresenter.h"
#include "economy/wallets/ChipsCounter.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/views/QuencholaBeachControl.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "entities/views/SellerPersonControl.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "engine/ui/Camera.h"
#include <cstdio>
#include "engine/ui/EventSystem.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace {

class SlotmachineDialogTest : public desktop_tests::DesktopGameTest {
protected:
    SlotmachineDialogTest() : DesktopGameTest("slotmachine") {}
    static std::string Shown(game::GenericText* text) {
        return text && text->TextElement() ? text->TextElement()->text : "";
    }
    static std::string WheelState(game::SlotmachineWheelAnimationControl* wheel) {
        return wheel->slots[0]->slot->CurrentStateName();
    }
};

// The beach's button opens the machine; a tap on the bet slider's last step makes the bet 50 with
// its flames, a tap on "SPIN" pays it, the wheels stop one after another (0.7 s, 0.9 s, 1.5 s) on
// the drawn symbols, and the result line follows at 3.5 s. The spinning dialog is saved as
// "slotmachine-dialog.png", the stopped one as "slotmachine-stopped.png".
TEST_F(SlotmachineDialogTest, APlayerSpinsByTapsAndTheWheelsStopOnTheDraw) {
    game::FeatureToggles::Instance().ENABLE_SLOTMACHINE.SetValue(true);
    root->ChipsCounter->SetValue(200);
    game::SlotmachineHandler* machine = root->slotmachineHandler.get();
    ASSERT_NE(machine, nullptr);
    game::SlotmachinePresenter* presenter = game::SlotmachinePresenter::InstanceIfExists();
    ASSERT_NE(presenter, nullptr);
    game::SlotmachineModal* modal = presenter->GetModal();
    ASSERT_NE(modal, nullptr);

    // What the beach's slot-machine button does.
    game::BeachEnvironments::Current().OpenSlotmachine();
    runtime->Loop().Advance(1);
    ASSERT_TRUE(modal->IsOpen());
    EXPECT_EQ(Shown(modal->GetChipsCounterText()), "200");
    EXPECT_EQ(Shown(modal->GetResultBarText()), "Try your luck!");

    game::StepSliderSlotmachine* steps = modal->GetStepSliderSlotmachine();
    engine::Slider* slider = steps->slider.get();
    if (auto rect = engine::Touchscreen::ScreenRect(slider->gameObject())) {
        engine::Touchscreen::Tap({rect->xMax() - 2, rect->center().y});
        runtime->Loop().RunFrame();
    }
    EXPECT_EQ(machine->spinFactor.Value(), 50);
    EXPECT_TRUE(modal->slotmachineFlamesAnimationControl->flames[2]->activeSelf());
    EXPECT_FALSE(modal->slotmachineFlamesAnimationControl->flames[0]->activeSelf());

    Tap(modal->GetSpinButton()->GetTemplateButton()->button->gameObject());
    EXPECT_EQ(root->ChipsCounter->Value(), 150);
    EXPECT_TRUE(machine->spinActive.Value());
    EXPECT_FALSE(slider->interactable) << "the bet is locked while the wheels run";
    ASSERT_TRUE(machine->LastSymbols().has_value());
    const game::SlotmachineHandler::Symbols symbols = *machine->LastSymbols();

    runtime->Loop().Advance(0.5);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(WheelState(modal->Wheel(i)), "spin") << i;
    SavePng("slotmachine-dialog.png");
    runtime->Loop().Advance(0.5);  // 1.0 s
    EXPECT_NE(WheelState(modal->Wheel(0)), "spin");
    EXPECT_NE(WheelState(modal->Wheel(1)), "spin");
    EXPECT_EQ(WheelState(modal->Wheel(2)), "spin");
    runtime->Loop().Advance(1.0);  // 2.0 s
    for (int32_t i = 0; i < 3; ++i) {
        game::SlotmachineWheelAnimationControl* wheel = modal->Wheel(i);
        EXPECT_EQ(WheelState(wheel), "idle") << i;
        EXPECT_EQ(wheel->ShownSymbols().at(2), static_cast<int32_t>(symbols[static_cast<size_t>(i)])) << i;
    }
    EXPECT_EQ(Shown(modal->GetResultBarText()), "Try your luck!");
    EXPECT_TRUE(machine->spinActive.Value());
    runtime->Loop().Advance(1.6);  // 3.6 s
    EXPECT_FALSE(machine->spinActive.Value());
    EXPECT_TRUE(slider->interactable);
    EXPECT_NE(Shown(modal->GetResultBarText()), "Try your luck!");
    runtime->Loop().Advance(2.5);
    SavePng("slotmachine-stopped.png");
}

// With the shipped configuration the machine stands on the beach once the player has chips. The
// player taps through the onboarding character's texts and scrolls the chain down with the wheel
// until the machine's button is drawn above the bottom bar, opens the machine with a tap on it,
// spins by a tap and sees the wheels stop. The beach as scrolled to is saved as "slotmachine-beach.png".
TEST_F(SlotmachineDialogTest, ThePlayerScrollsToTheBeachAndOpensTheMachineByItsButton) {
    EXPECT_TRUE(game::FeatureToggles::Instance().ENABLE_SLOTMACHINE.Value());
    auto* chain = dynamic_cast<game::StandardProductionChain*>(root->worldsHandler->GetCurrentWorld()->GetCurrentPC());
    ASSERT_NE(chain, nullptr);
    game::WorldControl* control = game::WorldAssetHandler::Instance()->GetWorldControl(chain->pcId);
    ASSERT_NE(control, nullptr);
    auto* beach = dynamic_cast<game::QuencholaBeachControl*>(control->GetBeachControl());
    ASSERT_NE(beach, nullptr);
    game::GenericButton* button = beach->GetSlotmachineButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->button.get(), nullptr);
    EXPECT_FALSE(button->gameObject().activeInHierarchy()) << "no chips yet, no machine";
    // The bottom bar as it stands once its shop button is shown.
    root->globalOnboarding->SetWithShopButton(true);
    game::BottomBarLogic* bar = root->uiOverlay->GetBottomBarLogic();
    ASSERT_NE(bar, nullptr);
    bar->SetProductionChain(chain->pcId);

    // The beach seller stands beside the machine.
    chain->standardOnboarding->SetWithBeachSeller(true);

    root->ChipsCounter->SetValue(30);
    runtime->Loop().Advance(1);
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << "the first chips reveal the machine";

    const engine::GameObject& target = button->button->gameObject();
    game::SimpleButton* shopButton = bar->GetShopButton();
    ASSERT_NE(shopButton, nullptr);
    const std::optional<engine::Rect> barRect = engine::Touchscreen::ScreenRect(shopButton->gameObject());
    ASSERT_TRUE(barRect.has_value());
    const auto aboveTheBar = [&] {
        const std::optional<engine::Rect> at = engine::Touchscreen::ScreenRect(target);
        return at && at->y >= barRect->yMax() && at->yMax() <= static_cast<float>(engine::Screen::height()) &&
               engine::Touchscreen::TapPoint(target).has_value();
    };
    game::OnboardingPersonControl* person = control->GetOnboardingPersonControl();
    for (int moves = 0; moves < 60 && !aboveTheBar(); ++moves) {
        // The character's texts hold the scrolling while they are shown; a tap moves them on.
        const game::SimpleButton* next = person ? person->personClickButton.get() : nullptr;
        if (const std::optional<engine::Vector2> at = next ? engine::Touchscreen::TapPoint(next->gameObject()) : std::nullopt) {
            engine::Touchscreen::Tap(*at);
        } else {
            engine::Touchscreen::Wheel(-1.0f);
        }
        runtime->Loop().Advance(0.5);
    }
    ASSERT_TRUE(aboveTheBar()) << "the chain does not scroll far enough to show the machine above the bottom bar";
    // Nothing covers it: a tap on its middle reaches it.
    const std::optional<engine::Rect> drawnAt = engine::Touchscreen::ScreenRect(target);
    ASSERT_TRUE(drawnAt.has_value());
    const std::optional<engine::Vector2> tapAt = engine::Touchscreen::TapPoint(target);
    ASSERT_TRUE(tapAt.has_value());
    EXPECT_NEAR(tapAt->x, drawnAt->center().x, 0.5f);
    EXPECT_NEAR(tapAt->y, drawnAt->center().y, 0.5f);
    game::GenericButton* seller = beach->GetSellerPersonControl()->GetSellerButton();
    ASSERT_NE(seller, nullptr);
    ASSERT_TRUE(seller->gameObject().activeInHierarchy());
    const std::optional<engine::Rect> sellerAt = engine::Touchscreen::ScreenRect(seller->gameObject());
    ASSERT_TRUE(sellerAt.has_value());
    EXPECT_FALSE(sellerAt->Overlaps(*drawnAt)) << "the seller's button lies over the machine's";
    // The machine's chip count stands just over it, not on the floor above.
    const std::optional<engine::Rect> buttonRect = engine::Touchscreen::ScreenRect(target);
    const std::optional<engine::Rect> counterRect = engine::Touchscreen::ScreenRect(beach->chipCounter->gameObject());
    ASSERT_TRUE(buttonRect && counterRect);
    EXPECT_GE(counterRect->y, buttonRect->yMax() - 1);
    EXPECT_LE(counterRect->y, buttonRect->yMax() + 20);
    EXPECT_NEAR(counterRect->center().x, buttonRect->center().x, 1);
    EXPECT_EQ(Shown(beach->chipCounter.get()), "030");
    SavePng("slotmachine-beach.png");

    Tap(target);
    runtime->Loop().Advance(1);
    game::SlotmachineModal* modal = game::SlotmachinePresenter::InstanceIfExists()->GetModal();
    ASSERT_TRUE(modal->IsOpen()) << "the beach's button opens the machine";
    EXPECT_EQ(Shown(modal->GetChipsCounterText()), "30");

    Tap(modal->GetSpinButton()->GetTemplateButton()->button->gameObject());
    game::SlotmachineHandler* machine = root->slotmachineHandler.get();
    EXPECT_TRUE(machine->spinActive.Value());
    EXPECT_LT(root->ChipsCounter->Value(), 30) << "the spin pays its bet";
    runtime->Loop().Advance(2.0);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(WheelState(modal->Wheel(i)), "idle") << i;
    runtime->Loop().Advance(2.0);
    EXPECT_FALSE(machine->spinActive.Value());
    EXPECT_NE(Shown(modal->GetResultBarText()), "Try your luck!");
}

}  // namespace
