/*
 * Plays through the settings, testing, debug, voucher and message dialogs as a user would, with
 * taps, typed text and the frame as drawn. The fixture sets up real fonts, a fake clipboard and a
 * fresh data folder before the game starts, and clears the onboarding away afterwards. A test taps
 * the drawn face of a control, lets the loop run so that the dialog can open or close, then
 * compares the draw list with the controls' rectangles and the game state with what the tap should
 * have changed. Some frames are also painted into a PNG.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlInput.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/SdlPainter.h"
#include "chain/GenericPCMetrics.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "services/testmode/TestingModalManager.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/player/Clipboard.h"
#include "services/player/SettingsManager.h"
#include "services/player/SoundManager.h"
#include "services/views/DebugModal.h"
#include "services/views/DebugModalHandler.h"
#include "services/views/SettingsModal.h"
#include "services/views/SettingsPresenter.h"
#include "services/views/TestingModal.h"
#include "services/views/TestingPresenter.h"
#include "economy/views/VoucherModalControl.h"
#include "economy/views/VoucherPresenter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "liveops/messaging/InGameMessage.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/views/MessagingModalControl.h"
#include "liveops/views/MessagingPresenter.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"

namespace {

// Whether a text with the label is drawn inside the object's rectangle on screen.
bool DrawnOn(const std::vector<desktop::DrawItem>& items, const std::string& label, const engine::GameObject& object) {
    // The rectangle is read now while the items come from an earlier snapshot, so the loop must
    // not run between the two. An object without a rectangle on screen counts as not drawn on.
    const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(object);
    if (!area) return false;
    for (const desktop::DrawItem& item : items) {
        // The centre of the text decides, so a label slightly larger than its control still counts
        // while one that has landed on a neighbour does not.
        if (item.kind == desktop::DrawItem::Kind::Text && item.label == label && area->Contains(item.rect.center()))
            return true;
    }
    return false;
}

// Owns the game and what it draws text with. The order in SetUp matters: SDL and its font library
// come first, then the fonts, then the runtime, and the measurer and clipboard are in place before
// the game starts. TearDown goes the other way round.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        // With 0 no subsystem is started, so neither a window nor a display is needed. The tests
        // build their input events themselves and paint into memory.
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        // After TTF_Init, because no font can be opened before it.
        fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(540, 1200);
        // Set before the game starts, so its texts are measured from the beginning with the same
        // fonts that SavePng paints with. Otherwise layout and picture could disagree.
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        // The fake notes down what is copied, so the test can read it and the clipboard of the
        // machine stays untouched.
        game::Clipboards::SetCurrent(clipboard);
        app::StartGame(*runtime);
        ASSERT_TRUE(runtime->Loop().AdvanceUntil(
            [&] {
                // Assigned inside the condition, so when the wait succeeds root is set and the
                // game behind it is loaded.
                root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            30));
        runtime->Loop().Advance(2);
        // The onboarding character speaks over the screen first: tapped through as a player would.
        for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(SettingsButton()); ++taps) {
            if (auto rect = engine::Touchscreen::ScreenRect(SettingsButton())) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
    }
    void TearDown() override {
        // The game goes first, while the fonts it may still measure with exist. The measurer and
        // the fixture then give up their shares of the font cache, because a font must be closed
        // before TTF_Quit.
        runtime.reset();
        engine::TextMeasurer::Set(nullptr);
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
        engine::Settings::Reset();
        std::error_code ec;
        // Only the data folder is deleted. The saved pictures lie beside it and stay for viewing
        // until the next run's SetUp clears the whole folder.
        std::filesystem::remove_all(dir / "data", ec);
    }

    const engine::GameObject& SettingsButton() const { return root->uiOverlay->settingsButton->button->gameObject(); }
    void Tap(const engine::GameObject& object) {
        // The tap needs a point where the object can really be reached, so a control that is
        // covered or hidden fails here by name. The ASSERT leaves this helper alone and the test
        // carries on. A single frame follows, enough for the tap to take effect; a dialog that
        // opens or closes is given more time by the caller.
        const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        ASSERT_TRUE(at.has_value()) << object.name() << " cannot be tapped";
        engine::Touchscreen::Tap(*at);
        runtime->Loop().RunFrame();
    }
    static const engine::GameObject& Face(game::TextButton* button) {
        // A text button wraps a template button, which wraps the button that takes taps. That
        // innermost object is the one to tap and the one whose rectangle carries the label.
        return button->GetTemplateButton()->button->gameObject();
    }
    void SavePng(const std::string& name) {
        // Painted by the software renderer into a surface in memory, with the same size as the
        // game's screen.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            // The painter holds the renderer, so it has a block of its own and is gone before the
            // renderer is destroyed.
            desktop::SdlPainter painter(renderer, fonts, std::make_shared<desktop::ArtLibrary>(engine::Settings::Current().assetsPath + "/art"));
            painter.Paint(desktop::CollectDrawList(runtime->Scenes()), engine::Screen::height());
            // SDL may hold drawing commands back; presenting carries them out, so the surface is
            // complete before it is saved.
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).string().c_str()), 0);
        // The renderer draws into the surface and therefore has to go before it.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // One folder per test: the tests run side by side in separate processes.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenchola-settings-dialog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Shared with the text measurer and with the painter, so the cache lives until the last of
    // them lets go.
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    // Points into the running game and must not be used once the runtime has been reset.
    game::GameState* root = nullptr;
    std::shared_ptr<game::FakeClipboard> clipboard = std::make_shared<game::FakeClipboard>();
};

// A tap on the settings button opens the dialog over the game, every control drawn with its label;
// its toggles switch the sound and its copy button copies the player id. The frame is saved as
// "settings-dialog.png" in the test folder.
TEST_F(SettingsDialogTest, TheSettingsButtonOpensTheDrawnDialogWhoseControlsTakeTaps) {
    // Tap runs one frame, which is enough to start the opening; the longer advance lets the dialog
    // settle before it is measured.
    Tap(SettingsButton());
    runtime->Loop().Advance(1);
    game::SettingsModal* modal = game::SettingsPresenter::Instance()->GetModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "SETTINGS", modal->headlineText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "Rate us", Face(modal->GetRatingButton())));
    EXPECT_TRUE(DrawnOn(items, "Write us", Face(modal->GetIdeaButton())));
    EXPECT_TRUE(DrawnOn(items, "Follow", Face(modal->GetRedditButton())));
    EXPECT_TRUE(DrawnOn(items, "Open", Face(modal->GetImprintButton())));
    EXPECT_TRUE(DrawnOn(items, "copy player ID", Face(modal->GetCopyIdButton())));
    EXPECT_TRUE(DrawnOn(items, "Effects", modal->soundEffectsText->gameObject()));
    // The text shown in place of an id. The copy button further down has to hand out the same
    // words.
    EXPECT_TRUE(DrawnOn(items, "not available", modal->playerId->gameObject()));
    SavePng("settings-dialog.png");

    game::SoundManager* sound = root->SoundManagement.get();
    ASSERT_NE(sound, nullptr);
    // A precondition: the tap switches the state over, so "off" proves something only if the music
    // was on.
    ASSERT_TRUE(sound->withMusic);
    Tap(modal->musicToggleButton->gameObject());
    // Two places have to agree: the sound manager that plays and the setting that remembers the
    // choice.
    EXPECT_FALSE(sound->withMusic);
    EXPECT_FALSE(root->SettingsManagement->isMusicActive->Value());
    Tap(Face(modal->GetCopyIdButton()));
    // The whole list is compared, so a tap that copied twice would fail.
    EXPECT_EQ(clipboard->copied, (std::vector<std::string>{"not available"}));
}

// In test mode the settings dialog's testing button opens the tools; "- 10.000" takes bottle caps
// below zero.
TEST_F(SettingsDialogTest, InTestModeTheTestingToolsOpenFromTheSettingsAndTheirButtonsTakeTaps) {
    // Switched on before the settings are opened, so that the testing button is there when the
    // dialog appears.
    game::FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    Tap(SettingsButton());
    runtime->Loop().Advance(1);
    game::SettingsModal* settings = game::SettingsPresenter::Instance()->GetModal();
    ASSERT_TRUE(settings->IsOpen());
    Tap(Face(settings->GetTestingButton()));
    runtime->Loop().Advance(1);
    game::TestingModal* tools = game::TestingPresenter::Instance()->GetModal();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->IsOpen());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "- 10.000", Face(tools->GetRemoveBottleCapsButton())));
    EXPECT_TRUE(DrawnOn(items, "+ 1bh", Face(tools->GetAddCashButton())));
    // at() throws when there is no toggle under this name, which ends the test instead of reading
    // something that is not there.
    EXPECT_TRUE(DrawnOn(items, "Prestige", tools->toggles.at(game::FeatureToggles::ToogleName::Prestige)->gameObject()));
    SavePng("testing-dialog.png");

    // Less than the button takes away: 5000 - 10000 = -5000. A balance held at zero would show up
    // here.
    root->SuperCashCounter->SetValue(5000);
    Tap(Face(tools->GetRemoveBottleCapsButton()));
    EXPECT_EQ(root->SuperCashCounter->Value(), -5000);
    // The tap flips the slot machine's switch, and the chip shop follows it.
    const bool slotmachineWasOn = game::FeatureToggles::Instance().ENABLE_SLOTMACHINE.Value();
    Tap(tools->GetSlotmachineToggle()->gameObject());
    EXPECT_NE(game::FeatureToggles::Instance().ENABLE_SLOTMACHINE.Value(), slotmachineWasOn);
    EXPECT_EQ(game::FeatureToggles::Instance().ENABLE_CHIPS_SHOP.Value(), !slotmachineWasOn);

    // The prestige factor typed on the keyboard into the tapped field, then applied.
    desktop::SdlInput input;
    // A whole text goes in as one input event. SDL_strlcpy cuts it to the event's fixed array and
    // ends it with a zero. Handle must return true, meaning that the text was taken; with no field
    // tapped beforehand there would be nobody to take it.
    auto type = [&](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        EXPECT_TRUE(input.Handle(event));
    };
    // Editing keys such as backspace arrive as key presses and not as text, hence the second
    // helper.
    auto press = [&](SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        EXPECT_TRUE(input.Handle(event));
    };
    Tap(tools->GetPrestigeInputField()->gameObject());
    // The size is read once, before the field shrinks: one backspace for each character it held,
    // and none if it was empty.
    for (size_t i = tools->GetPrestigeInputField()->text().size(); i > 0; --i) press(SDLK_BACKSPACE);
    // The stray "x" is there to be deleted: "2.5x" less one character is "2.5".
    type("2.5x");
    press(SDLK_BACKSPACE);
    EXPECT_EQ(tools->GetPrestigeInputField()->text(), "2.5");
    Tap(Face(tools->GetApplyPrestigeButton()));
    // An exact comparison is fine here, since 2.5 has an exact binary form.
    EXPECT_EQ(game::TestingModalManager::CurrentMetrics()->prestigeFactor.Value(), 2.5f);
    // Typed without tapping the field again, so this also shows that the field keeps the keyboard
    // after Apply. The letter makes the entry unusable as a number, and the factor has to stay at
    // 2.5.
    type("a");
    Tap(Face(tools->GetApplyPrestigeButton()));
    // The whole list again: exactly one banner, so the valid entry before it has raised none.
    EXPECT_EQ(game::InfoBanners::Shown(), (std::vector<std::string>{"Invalid prestige factor"}));
    EXPECT_EQ(game::TestingModalManager::CurrentMetrics()->prestigeFactor.Value(), 2.5f);
}

// The debug dialog shows its headline and its text as given; its X button closes it.
TEST_F(SettingsDialogTest, TheDebugDialogShowsItsTextsAndItsCloseButtonClosesIt) {
    game::DebugModalHandler* handler = game::DebugModalHandler::Instance();
    handler->OpenModal("Debug", "frame 12: nothing to see");
    runtime->Loop().Advance(1);
    game::DebugModal* modal = handler->GetDebugModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "Debug", modal->headlineText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "frame 12: nothing to see", modal->debugText->gameObject()));
    // The X is tapped on its own button object; it is no text button, so Face does not fit it.
    Tap(modal->closeButton->button->gameObject());
    runtime->Loop().Advance(1);
    EXPECT_FALSE(modal->IsOpen());
    // Closing also has to take the dialog off the modal handler's books, not just out of sight.
    EXPECT_FALSE(game::ModalHandler::Instance()->IsRegistered(modal));
}

}  // namespace

namespace {

// The redeem button of the settings opens the voucher dialog; a code typed on the keyboard into its
// field and redeemed grants the voucher and closes the dialog; the same code again is refused. The
// frame is saved as "voucher-dialog.png" in the test folder.
TEST_F(SettingsDialogTest, AVoucherCodeTypedIntoTheVoucherDialogIsRedeemed) {
    auto remote = std::make_shared<game::FakeRemoteConfigService>();
    // The entry's name is "VOUCHER_" followed by the code, while the player types the code alone:
    // "SUMMER500" finds "VOUCHER_SUMMER500".
    remote->remote["VOUCHERS"] =
        R"({"VOUCHER_SUMMER500": {"is_valid": true, "voucher_type": "bottle_caps", "voucher_value": 500}})";
    game::RemoteConfig::SetCurrent(remote);
    root->internetAvailable.SetValue(true);
    // From zero, so the balance afterwards is the voucher's value and nothing else.
    root->SuperCashCounter->SetValue(0);
    desktop::SdlInput input;
    auto type = [&](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        EXPECT_TRUE(input.Handle(event));
    };

    Tap(SettingsButton());
    runtime->Loop().Advance(1);
    game::SettingsModal* settings = game::SettingsPresenter::Instance()->GetModal();
    ASSERT_NE(settings, nullptr);
    Tap(Face(settings->GetRedeemVoucherButton()));
    runtime->Loop().Advance(1);
    game::VoucherModalControl* voucher = game::VoucherPresenter::Instance()->GetModal();
    ASSERT_NE(voucher, nullptr);
    ASSERT_TRUE(voucher->IsOpen());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "Redeem voucher", voucher->headlineText->gameObject()));
    // The placeholder, drawn while the field is empty; typing has to replace it.
    EXPECT_TRUE(DrawnOn(items, "Enter voucher key...", voucher->voucherTextInput->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "Redeem", Face(voucher->GetRedeemButton())));

    // The tap gives the field the keyboard; text typed before it would not reach the field.
    Tap(voucher->voucherTextInput->gameObject());
    type("SUMMER500");
    // One frame, so that the new text is laid out and drawn before the list is collected.
    runtime->Loop().RunFrame();
    EXPECT_TRUE(DrawnOn(desktop::CollectDrawList(runtime->Scenes()), "SUMMER500", voucher->voucherTextInput->gameObject()));
    SavePng("voucher-dialog.png");
    Tap(Face(voucher->GetRedeemButton()));
    runtime->Loop().Advance(1);
    EXPECT_EQ(root->SuperCashCounter->Value(), 500);
    EXPECT_FALSE(voucher->IsOpen());
    // The field is emptied as well. Otherwise the code typed the second time would be added to the
    // first one, "SUMMER500SUMMER500", and be refused for the wrong reason.
    EXPECT_EQ(voucher->GetInputText(), "");

    // Single use: typed again once the congratulation has gone, it is refused and the dialog stays open.
    runtime->Loop().Advance(4);
    // The settings dialog has stayed open underneath, so its button is tapped again without
    // opening the settings anew.
    Tap(Face(settings->GetRedeemVoucherButton()));
    runtime->Loop().Advance(1);
    ASSERT_TRUE(voucher->IsOpen());
    Tap(voucher->voucherTextInput->gameObject());
    type("SUMMER500");
    Tap(Face(voucher->GetRedeemButton()));
    // Still 500: a second payment would have made it 1000.
    EXPECT_EQ(root->SuperCashCounter->Value(), 500);
    EXPECT_TRUE(voucher->IsOpen());
    EXPECT_EQ(game::InfoBanners::Shown().back(), "This voucher has already been used.");
    // The remote configuration is shared by the process, so the fake with its voucher is taken out
    // again at the end.
    game::RemoteConfig::SetCurrent(nullptr);
}

// A pop-up reward message opens its drawn dialog by itself; its claim button pays the reward once and
// closes the dialog, which has no X button. The frame is saved as "message-dialog.png".
TEST_F(SettingsDialogTest, APopupRewardMessageIsClaimedByItsButton) {
    // From zero, so that 25 afterwards is one payment; paid twice it would be 50.
    root->SuperCashCounter->SetValue(0);
    // The message arrives as pairs of strings, so the amount and the flag are texts too: "25" and
    // "true".
    root->messagingHandler->RegisterNewMessage({{"msg_type", "reward_message"}, {"message_title", "A gift"},
                                                {"button_text", "Claim"}, {"info_text", "Thanks for playing"},
                                                {"main_image_reference", "rocket"}, {"notification_icon_reference", "bell"},
                                                {"reward_type", "bottle_caps"}, {"reward_amount", "25"},
                                                {"popup_message", "true"}});
    runtime->Loop().Advance(1);
    ASSERT_FALSE(root->messagingHandler->Messages().empty());
    // Borrowed from the handler's list. It serves to find the dialog and is not touched after the
    // claim, when the handler has let go of the message.
    game::InGameMessage* message = root->messagingHandler->Messages().back().get();
    game::MessagingModalControl* dialog = game::MessagingPresenter::Instance()->GetModal(message);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "Thanks for playing", dialog->infoText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "25", dialog->gainText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "Claim", Face(dialog->GetClaimButton())));
    SavePng("message-dialog.png");
    Tap(Face(dialog->GetClaimButton()));
    runtime->Loop().Advance(1);
    EXPECT_EQ(root->SuperCashCounter->Value(), 25);
    EXPECT_FALSE(dialog->IsOpen());
    // A claimed message also has to leave the handler's references, not just close its dialog.
    EXPECT_TRUE(root->messagingHandler->MessageReferences().empty());
}

// Whether a sprite with the picture is drawn inside the object's rectangle on screen.
bool SpriteDrawnOn(const std::vector<desktop::DrawItem>& items, const std::string& spritePath,
                   const engine::GameObject& object) {
    // Follows the rule of DrawnOn: the centre of the picture decides, and an object without a
    // rectangle gives false. The path must match in full, folder included.
    const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(object);
    if (!area) return false;
    for (const desktop::DrawItem& item : items) {
        if (item.kind == desktop::DrawItem::Kind::Sprite && item.spritePath == spritePath &&
            area->Contains(item.rect.center()))
            return true;
    }
    return false;
}

// A message that does not pop up waits in the notification bar with its icon; a tap there opens its
// dialog, and once the dialog is dealt with the entry goes. A message that asks for no icon gets none.
TEST_F(SettingsDialogTest, AMessageWaitsInTheNotificationBarUntilItsDialogIsDealtWith) {
    root->messagingHandler->RegisterNewMessage({{"msg_type", "info_message"}, {"message_title", "News"},
                                                {"button_text", "Got it"}, {"info_text", "A new chain opens soon"},
                                                {"main_image_reference", "info_icon"},
                                                {"notification_icon_reference", "reward_icon"}});
    // This one names the same icon as the first message and differs in the flag, so the missing
    // entry below can come from the flag alone.
    root->messagingHandler->RegisterNewMessage({{"msg_type", "info_message"}, {"message_title", "Quiet"},
                                                {"button_text", "OK"}, {"info_text", "No entry for this one"},
                                                {"main_image_reference", "info_icon"},
                                                {"notification_icon_reference", "reward_icon"},
                                                {"show_notification_icon", "false"}});
    runtime->Loop().Advance(1);
    ASSERT_EQ(root->messagingHandler->Messages().size(), 2u);
    // Both pointers rely on the handler keeping the order of registration: the news first, the
    // quiet one second.
    game::InGameMessage* message = root->messagingHandler->Messages()[0].get();
    game::InGameMessage* quiet = root->messagingHandler->Messages()[1].get();
    game::MessagingPresenter& presenter = *game::MessagingPresenter::Instance();
    EXPECT_EQ(presenter.GetEntry(quiet), nullptr);
    game::IconButton* entry = presenter.GetEntry(message);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(presenter.GetModal(message), nullptr) << "not a pop-up: nothing opens by itself";
    // Kept as a reference beyond the life of the dialog. The entry is hidden and not destroyed
    // when the message is dealt with, which is what the last checks rely on.
    const engine::GameObject& face = entry->GetTemplateButton()->button->gameObject();
    ASSERT_TRUE(entry->gameObject().activeInHierarchy());
    EXPECT_TRUE(SpriteDrawnOn(desktop::CollectDrawList(runtime->Scenes()), "Icons/reward_icon", face));
    SavePng("message-entry.png");

    // The dialog is made on demand: there was none for this message before the tap, and the
    // presenter has one afterwards.
    Tap(face);
    runtime->Loop().Advance(1);
    game::MessagingModalControl* dialog = presenter.GetModal(message);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(DrawnOn(desktop::CollectDrawList(runtime->Scenes()), "A new chain opens soon",
                        dialog->infoText->gameObject()));
    // The claim button also serves a message without a reward; here it carries "Got it" and simply
    // settles the message.
    Tap(Face(dialog->GetClaimButton()));
    runtime->Loop().Advance(1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(entry->gameObject().activeInHierarchy());
    // A hidden entry must not take taps either, or the place where it was would still open the
    // dialog.
    EXPECT_FALSE(engine::Touchscreen::TapPoint(face).has_value());
    // Having no entry is not the same as being dealt with: the quiet message keeps its reference
    // although nothing in the bar shows it.
    ASSERT_EQ(root->messagingHandler->MessageReferences().size(), 1u) << "only the quiet message is left";
}

}  // namespace
