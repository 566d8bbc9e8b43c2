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
#include "core/state/GameState.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/views/SlotmachineModal.h"
#include "economy/views/SlotmachinePresenter.h"
#include "economy/wallets/ChipsCounter.h"
#include "entities/beach/BeachEnvironment.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"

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

}  // namespace
