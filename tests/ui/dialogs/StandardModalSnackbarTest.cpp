/*
 * Checks when a standard dialog shows its VIP advertising strip. Each dialog is built from a
 * template with its settings already applied, then the permanent VIP entitlement of the game-state
 * root is switched while the dialogs exist. The strips have to react to that change directly,
 * without being rebuilt or reopened.
 */
#include <gtest/gtest.h>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TestGame.h"
#include "core/state/GameState.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/dialogs/StandardModalBuilder.h"

namespace game {
namespace {

using engine::GameObject;

// The snackbar follows the player's permanent VIP entitlement of the game-state root.
class StandardModalSnackbarTest : public testing::TestGame {
protected:
    StandardModalSnackbarTest() {
        Store();
        root = GameState::Instance();
        // The load must complete synchronously, since no frame is run between this call and the
        // check.
        engine::Task<void> loaded = root->VipManager->OnLoaded();
        EXPECT_TRUE(loaded.IsCompleted());
    }
    StandardModal* Dialog(bool showEvenWithVip) {
        ModalFrame frame;
        frame.withSnackbar = true;
        // The dialog's settings are scene values: set while it is built, before it is created.
        engine::Prefab prefab = StandardModalBuilder::Template<StandardModal>(
            "offer", frame, [showEvenWithVip](StandardModal& modal, ModalFrame&) {
                modal.ShowEvenWithVip = showEvenWithVip;
                modal.SnackbarText = "Remove ads with VIP";
            });
        return GameObject::Instantiate(prefab)->GetComponent<StandardModal>();
    }
    // Returns the root's live value, not a copy, so SetValue here reaches the dialogs that observe
    // it.
    Bool& Vip() { return *root->VipManager->hasPermanentVIP; }

    engine::LogCapture log;
    GameState* root = nullptr;
};

TEST_F(StandardModalSnackbarTest, AStripShownEvenWithVipStaysAndAnyOtherGoesWhenVipIsBought) {
    StandardModal* insisting = Dialog(true);
    StandardModal* ordinary = Dialog(false);
    ASSERT_NE(ordinary->GetSnackbar(), nullptr);
    EXPECT_TRUE(ordinary->GetSnackbar()->IsSnackbarVisible());
    EXPECT_TRUE(ordinary->vipOverride);
    EXPECT_EQ(ordinary->GetSnackbar()->SnackbarText->gameObject().GetComponent<engine::Text>()->text,
              "Remove ads with VIP");
    EXPECT_EQ(ordinary->GetSnackbar()->SnackbarBackground->sprite,
              ordinary->GetSnackbar()->SnackbarBackgroundDark);

    // One change is seen by two open dialogs: the insisting one ignores it, the ordinary one hides
    // its strip and clears vipOverride.
    Vip().SetValue(true);
    EXPECT_TRUE(insisting->GetSnackbar()->IsSnackbarVisible());
    EXPECT_FALSE(ordinary->GetSnackbar()->IsSnackbarVisible());
    EXPECT_FALSE(ordinary->vipOverride);

    // A dialog created while VIP is active starts with its strip hidden but must still follow the
    // entitlement: when VIP is taken away, the strip appears on the same instance.
    StandardModal* later = Dialog(false);
    EXPECT_FALSE(later->GetSnackbar()->IsSnackbarVisible());
    Vip().SetValue(false);
    EXPECT_TRUE(later->GetSnackbar()->IsSnackbarVisible());
}

}  // namespace
}  // namespace game
