/*
 * Plays the world map through a started game: buttons are clicked, values set and loop time
 * advanced by hand, then the resulting views, texts and chain states are compared. The fixture
 * fetches the world handler, the map modal and the overlay once, and its helpers read or press
 * what those three hold. Clicks and value changes show in the views at once, while chain switches,
 * zooms and waves need the loop to advance first. The steps within a test build on each other, so
 * cash, build modes and open modals carry over to the checks below them. The boost text table at
 * the end is plain data in and out and needs no running game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/views/AdBoostModalHandler.h"
#include "ads/views/BoostModal.h"
#include "chain/GenericProductionChain.h"
#include "chain/views/PrestigeModal.h"
#include "chain/views/PrestigeModalHandler.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/RunningGameFixture.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/map/LandBoostTexts.h"
#include "world/views/WorldModalHandler.h"
#include "world/views/WorldOverviewModal.h"
#include "world/views/WorldSwitchModal.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using BuildMode = GenericPCMetrics::PcBuildMode;
using Type = GenericButton::ButtonType;

// Chains are looked up in the world handler by such a world and theme pair, while Land() takes
// just the theme because it fixes the world to Quenchola.
const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
const PcId CHERRY(WorldTheme::Quenchola, PcTheme::CherryQuenchola);

std::string Shown(const TextControl* control) {
    const auto* text = dynamic_cast<const GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "<none>";
}

std::string Shown(const DynamicText* control) { return control ? control->text : "<none>"; }

// Asks for the state in the hierarchy, so a component under a switched-off parent counts as
// hidden. Null counts as hidden too: a false result does not prove that the component exists.
bool Visible(const engine::Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

// Reads the flag of the inner button that Click() presses. Null at either level gives false, so a
// true result also proves that both exist.
bool Interactable(const SimpleButton* button) { return button && button->button && button->button->interactable; }

// The started game: the first land bought and shown, the second one for sale at 10k.
class WorldMapTest : public testing::RunningGameTest {
protected:
    // The base fixture is constructed first, so root is there to be read. ASSERT macros cannot be
    // used in a constructor, therefore a null presenter just leaves map null and the tests check
    // map before they use it.
    WorldMapTest() {
        worlds = root->worldsHandler.get();
        presenter = worlds->GetWorldModalHandler();
        map = presenter ? presenter->GetModal() : nullptr;
        overlay = LoadedGameObject::Instance()->uiOverlay.get();
        // The game scene's builder gives the overlay its bars; the fixture's overlay is bare.
        overlay->BuildBars();
    }

    // The bottom bar's world button, as the player presses it.
    void OpenMap() { overlay->GetBottomBarLogic()->OnWorldButton(); }
    // Asks the modal registry, not the map's visibility; map itself exists before the first
    // opening and keeps its address after a closing.
    bool MapOpen() { return ModalHandler::Instance()->IsRegistered(map); }
    LandUI* Land(PcTheme theme) { return map->GetIsland(WorldTheme::Quenchola)->GetLand(theme); }
    // Hands out the world's own counter, so SetValue sets the balance directly, with no purchase
    // or income involved.
    MoneyCounter& Cash() { return *worlds->GetWorld(WorldTheme::Quenchola).worldMetrics->moneyCounter; }
    // Follows the current world to its current chain. A switch needs loop time, so call Settle()
    // before comparing.
    GenericProductionChain* OnScreen() { return worlds->GetCurrentWorld()->GetCurrentPC(); }
    BottomBar& WorldBar() { return *overlay->GetBottomBarWorldModal(); }
    // A failed ASSERT leaves just this helper, not the calling test, which goes on with its next
    // line. The helper has to return void for the macro to compile.
    void Click(SimpleButton* button) {
        ASSERT_NE(button, nullptr);
        button->button->Click();
    }
    // Lets a chain switch and its loading screen finish.
    void Settle() { runtime->Loop().Advance(1.0); }
    // Searches the events recorded so far, so it tells that an event was sent, not when or how
    // often.
    bool Logged(const std::string& name) {
        return std::find(analytics->events.begin(), analytics->events.end(), name) != analytics->events.end();
    }

    // These four are borrowed pointers into the running game; the fixture deletes none of them.
    WorldHandler* worlds = nullptr;
    WorldModalHandler* presenter = nullptr;
    WorldSwitchModal* map = nullptr;
    UIOverlay* overlay = nullptr;
};

// Follows one opening of the map from the button to the closing. The cash of 10000 set on the way
// is what keeps the buy button pressable up to the last check.
TEST_F(WorldMapTest, TheWorldButtonOpensTheMapWithEveryLandInItsStateAndReportsIt) {
    ASSERT_NE(map, nullptr);
    // The map modal is already there but not registered, so the next lines show that the button
    // does the opening.
    EXPECT_FALSE(MapOpen());
    OpenMap();
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(Logged("OpenWorldModal"));
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::WorldContext);
    EXPECT_EQ(WorldBar().boostButton->text, "Overview");
    EXPECT_EQ(Shown(map->GetIsland(WorldTheme::Quenchola)->GetIslandName()), "Isle of Quenchola");

    // The land on screen: bought, no counter; the next one is for sale at its price.
    LandUI* glimberry = Land(PcTheme::GlimberryQuenchola);
    LandUI* cherry = Land(PcTheme::CherryQuenchola);
    EXPECT_TRUE(Visible(glimberry->landButton.get()));
    EXPECT_FALSE(Visible(glimberry->landCounter.get()));
    EXPECT_FALSE(Visible(glimberry->buyButton.get()));
    EXPECT_FALSE(Visible(cherry->landButton.get()));
    EXPECT_TRUE(Visible(cherry->buyButton.get()));
    EXPECT_TRUE(Visible(cherry->landUnlockPopUp.get()));
    EXPECT_EQ(Shown(cherry->landUnlockPopUp->GetForSaleText()), "For sale!");
    EXPECT_EQ(cherry->buyButton->text, "10k");
    EXPECT_EQ(cherry->GetBuyTemplateButton()->buttonType, Type::BuyLandButton);
    EXPECT_FALSE(Interactable(cherry->GetBuyTemplateButton()));
    // Cash reaching exactly the price while the map is open unlocks the buy button.
    Cash().SetValue(GigaNumber(9999));
    // One short of the price keeps the button shut. With the next pair this pins the condition to
    // cash at or above the price: 9999 fails, 10000 passes.
    EXPECT_FALSE(Interactable(cherry->GetBuyTemplateButton()));
    Cash().SetValue(GigaNumber(10000));
    EXPECT_TRUE(Interactable(cherry->GetBuyTemplateButton()));

    // The zoom onto the island waits 101 ms.
    PinchableScrollRect* zoom = map->pinchableScrollRect.get();
    // 90 ms is still inside the wait and the zoom stays at 1; the next 20 ms bring the sum to 110
    // ms, past the 101.
    runtime->Loop().Advance(0.09);
    EXPECT_FLOAT_EQ(zoom->_currentZoom, 1.0f);
    runtime->Loop().Advance(0.02);
    EXPECT_FLOAT_EQ(zoom->_currentZoom, zoom->maxZoom);
    // The zoom value jumps to its target in one go, while the content is still travelling there.
    EXPECT_TRUE(zoom->_isMovingToTargetPosition);
    // Then the waves start, their phases spread evenly.
    const auto& packs = map->waveControl->wavePacks;
    // Has to be an ASSERT: the loop indexes a list of four phases, and a fifth pack would read
    // past its end.
    ASSERT_EQ(packs.size(), 4u);
    for (size_t i = 0; i < packs.size(); ++i) {
        // The whole call list is compared, so the trigger must come before the offset and nothing
        // else may be called. The phase is the index divided by four, so pack 1 gets 0.25 and pack
        // 3 gets 0.75.
        const std::vector<std::string> expected = {"SetTrigger letsgo",
                                                   "SetFloat offset " + std::vector<std::string>{"0", "0.25", "0.5", "0.75"}[i]};
        EXPECT_EQ(packs[i]->Calls(), expected) << i;
    }

    // The slot follows the build mode while the map is open, with the theme's switch read each time.
    struct Case {
        BuildMode mode;
        bool switchOn;
        // The expected visibility of the slot's parts, in the order in which the rows below fill
        // them.
        bool landButton, inactiveButton, buyButton, unlockPopUp, cover;
    };
    // OnlyLandscape shows the inactive button under the cover. ReadyToBuy depends on the switch:
    // off, the plain land button stands alone and its click just raises a banner; on, the buy
    // button and the unlock pop-up take its place.
    const std::vector<Case> cases = {
        {BuildMode::OnlyLandscape, true, false, true, false, false, true},
        {BuildMode::ReadyToBuy, false, true, false, false, false, false},
        {BuildMode::ReadyToBuy, true, false, false, true, true, false},
    };
    GenericProductionChain* pc = worlds->GetPc(CHERRY);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode) + (c.switchOn ? " on" : " off"));
        // The switch is set before the mode, so that an update started by the mode change already
        // reads the new value. Between the second and third row just the switch differs; the mode
        // is set to ReadyToBuy once more.
        FeatureToggles::Instance().QuencholaLand(PcTheme::CherryQuenchola).SetValue(c.switchOn);
        pc->metrics->buildMode->SetValue(c.mode);
        EXPECT_EQ(Visible(cherry->landButton.get()), c.landButton);
        EXPECT_EQ(Visible(cherry->landButtonInactive.get()), c.inactiveButton);
        EXPECT_EQ(Visible(cherry->buyButton.get()), c.buyButton);
        EXPECT_EQ(Visible(cherry->landUnlockPopUp.get()), c.unlockPopUp);
        EXPECT_EQ(cherry->landCover->activeInHierarchy(), c.cover);
        // The counter stays hidden in all three rows, since none of them makes the land a bought
        // one.
        EXPECT_FALSE(Visible(cherry->landCounter.get()));
        if (c.mode == BuildMode::ReadyToBuy && !c.switchOn) {
            // A land that is not sold yet only says so.
            Click(cherry->GetLandTemplateButton());
            const std::vector<std::string> banners = AnimationManager::Instance()->ShownInfoBanners();
            EXPECT_NE(std::find(banners.begin(), banners.end(), "Coming soon ;)"), banners.end());
            // The click neither buys the land nor closes the map, although the cash of 10000 would
            // cover the price.
            EXPECT_EQ(pc->GetPcBuildMode().Value(), BuildMode::ReadyToBuy);
            EXPECT_TRUE(MapOpen());
        }
    }

    // The world view's world button closes the map and goes back to the chain view.
    Click(WorldBar().worldButton.get());
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::PcContext);
    // Nothing bound by that opening reacts any more.
    Cash().SetValue(GigaNumber(0));
    // With no cash the button would shut if the map still listened, as it did at 9999. It keeps
    // the state from before the closing, which shows that the cash subscription has ended.
    EXPECT_TRUE(Interactable(cherry->GetBuyTemplateButton()));
}

// Takes the purchase from the click to the new chain on screen, then opens the map again to see
// that the two lands have swapped roles.
TEST_F(WorldMapTest, BuyingALandPaysClosesTheMapAndSwitchesToIt) {
    ASSERT_NE(map, nullptr);
    // Set before the opening, so the buy button has to be pressable from its first state, without
    // a cash change to wake it.
    Cash().SetValue(GigaNumber(12000));
    OpenMap();
    Click(Land(PcTheme::CherryQuenchola)->GetBuyTemplateButton());
    // Checked before Settle(): the map and the view change within the click itself, while the
    // chain switch still needs loop time.
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::PcContext);
    Settle();
    // 12000 minus the price of 10000 leaves 2000, so the price was taken exactly once.
    EXPECT_EQ(Cash().Value(), GigaNumber(2000));
    EXPECT_EQ(worlds->GetPc(CHERRY)->GetPcBuildMode().Value(), BuildMode::Bought);
    EXPECT_EQ(OnScreen(), worlds->GetPc(CHERRY));
    EXPECT_EQ(worlds->lastPcTheme->Value(), PcTheme::CherryQuenchola);
    // Nothing that the switch put up may remain registered as a modal once it is over.
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());

    // At the next opening the bought land is the current one and the first land shows its counter.
    OpenMap();
    LandUI* cherry = Land(PcTheme::CherryQuenchola);
    LandUI* glimberry = Land(PcTheme::GlimberryQuenchola);
    EXPECT_FALSE(Visible(cherry->landCounter.get()));
    EXPECT_FALSE(Visible(cherry->buyButton.get()));
    EXPECT_TRUE(Visible(glimberry->landCounter.get()));
    // Cherry is on screen now, so Glimberry is the land that shows idle cash. One value feeds two
    // texts, the counter on the map and the line in the pop-up, and 2500 reads as 2.5k in both.
    worlds->GetPc(GLIMBERRY)->metrics->collectableIdleCash.SetValue(GigaNumber(2500));
    EXPECT_EQ(Shown(glimberry->landCounter.get()), "2.5k");
    EXPECT_EQ(Shown(glimberry->landPopUp->collectableCashText.get()), "2.5k");
    // Clicking the current land closes the map.
    Click(cherry->GetLandTemplateButton());
    EXPECT_FALSE(MapOpen());
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::PcContext);
}

// Clicking a bought land that is not the current one opens its pop-up, in contrast to the current
// land, where the click closes the map.
TEST_F(WorldMapTest, EnteringABoughtLandFromItsPopUpSwitchesToIt) {
    ASSERT_NE(map, nullptr);
    // Marks the chain as bought directly, so no cash is needed and Glimberry stays the current
    // land.
    worlds->GetPc(CHERRY)->OnPcWasBought();
    OpenMap();
    LandUI* cherry = Land(PcTheme::CherryQuenchola);
    LandUI* glimberry = Land(PcTheme::GlimberryQuenchola);
    Click(cherry->GetLandTemplateButton());
    EXPECT_TRUE(cherry->landPopUp->IsShown());
    // No loop time has passed since the click: the target zoom is set immediately.
    EXPECT_FLOAT_EQ(map->pinchableScrollRect->_currentZoom, map->pinchableScrollRect->focusZoom);
    EXPECT_EQ(cherry->landPopUp->enterButton->text, "Enter land");
    EXPECT_TRUE(Interactable(cherry->landPopUp->GetEnterTemplateButton()));
    // The current land's pop-up cannot enter it again.
    EXPECT_FALSE(Interactable(glimberry->landPopUp->GetEnterTemplateButton()));
    // The pop-up's X hides it and zooms back out onto the island.
    Click(cherry->landPopUp->closeButton.get());
    EXPECT_FALSE(cherry->landPopUp->IsShown());
    EXPECT_FLOAT_EQ(map->pinchableScrollRect->_currentZoom, map->pinchableScrollRect->maxZoom);
    EXPECT_TRUE(MapOpen());
    // The X has hidden the pop-up, so it is opened a second time; this also shows that closing it
    // leaves the land clickable.
    Click(cherry->GetLandTemplateButton());
    EXPECT_TRUE(cherry->landPopUp->IsShown());
    Click(cherry->landPopUp->GetEnterTemplateButton());
    EXPECT_FALSE(MapOpen());
    // Entering hides the pop-up together with the map, before the switch itself has run.
    EXPECT_FALSE(cherry->landPopUp->IsShown());
    Settle();
    EXPECT_EQ(OnScreen(), worlds->GetPc(CHERRY));
    EXPECT_EQ(worlds->lastPcTheme->Value(), PcTheme::CherryQuenchola);
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::PcContext);
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
}

// Lets the switch fail after the map has closed and checks that no modal is left behind, that the
// remembered land is unchanged and that the map can be used again.
TEST_F(WorldMapTest, AFailedEnteringIsLoggedAndLeavesTheMapClosed) {
    ASSERT_NE(map, nullptr);
    worlds->GetPc(CHERRY)->OnPcWasBought();
    // The shared scene template is gone: the chain's scene cannot be made.
    engine::GameObject::Destroy(&ChainScene::GetTemplate()->gameObject());
    // A frame runs between the destroying and the opening, so that work put off to the end of a
    // frame is done by then.
    runtime->Loop().RunFrame();
    OpenMap();
    // Capturing begins just before the switch, so the text found further down comes from it and
    // not from the opening.
    engine::LogCapture log;
    // Pushes the chain id straight into the subject, with no land clicked and no pop-up shown.
    map->enterPcSubject.OnNext(CHERRY);
    Settle();
    EXPECT_TRUE(log.Contains("WORLD SWITCH ERROR"));
    EXPECT_FALSE(MapOpen());
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    // The theme is still the one from the start: a failed switch does not count as the last land
    // visited.
    EXPECT_EQ(worlds->lastPcTheme->Value(), PcTheme::GlimberryQuenchola);
    // The map opens again afterwards.
    OpenMap();
    EXPECT_TRUE(MapOpen());
}

// Opens the overview twice, first with Cherry not yet bought and then with it bought, and reads
// the same two cards both times.
TEST_F(WorldMapTest, TheOverviewShowsBoughtLandsWithStarsAndFiguresAboveTheMap) {
    ASSERT_NE(map, nullptr);
    WorldOverviewModalHandler* overview = presenter->GetOverview();
    ASSERT_NE(overview, nullptr);
    GenericProductionChain* glimberry = worlds->GetPc(GLIMBERRY);
    // Both values are set before the opening, so they test the first fill of the card; the changes
    // further down test the updates.
    glimberry->metrics->prestigeLevel->SetValue(3);
    glimberry->metrics->performanceMultiplicator.SetValue(1.5f);
    OpenMap();
    // In the world view the bar's boost button is labelled "Overview" and opens it.
    Click(WorldBar().boostButton->GetTemplateButton());
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(overview->GetModal()));
    EXPECT_TRUE(Logged("OpenWorldOverviewModal"));
    // The map below must not scroll or zoom while the overview lies on top of it.
    EXPECT_FALSE(map->pinchableScrollRect->scrollingActive);

    IslandCardControl& island = *overview->islandCardControls.at(0);
    EXPECT_EQ(Shown(island.islandCard->GetIslandTitle()), "Isle of Quenchola");
    // Card 0 belongs to Glimberry and card 1 to Cherry. Both pointers are kept for the whole test,
    // as a card is hidden and shown again, not made anew.
    LandCard* first = island.landCardControls.at(0)->landCard.get();
    LandCard* second = island.landCardControls.at(1)->landCard.get();
    EXPECT_TRUE(Visible(first));
    EXPECT_FALSE(Visible(second));
    EXPECT_EQ(first->stars->GetFilledStars(), 2);
    EXPECT_EQ(Shown(first->multiplierText.get()), "1.5x income");
    // On the current land's card the label stands where other bought lands offer collecting, so
    // the button and the counter are hidden.
    EXPECT_TRUE(Visible(first->currentLand.get()));
    EXPECT_EQ(Shown(first->currentLand.get()), "Current land");
    EXPECT_FALSE(Visible(first->collectButton.get()));
    EXPECT_FALSE(Visible(first->collectableCashCounter.get()));
    // The prestige button comes up later in the test, once ENABLE_UPGRADE_PRESTIGE has been set.
    EXPECT_FALSE(Visible(first->prestigeButton.get()));
    // Figures follow their values while the overview is open.
    struct Star {
        int32_t level, filled;
    };
    // The stars are the level minus one, held at five: level 1 gives 0, level 6 gives 5 and level
    // 9 still gives 5.
    for (const Star& s : std::vector<Star>{{1, 0}, {2, 1}, {6, 5}, {9, 5}}) {
        glimberry->metrics->prestigeLevel->SetValue(s.level);
        EXPECT_EQ(first->stars->GetFilledStars(), s.filled) << "level " << s.level;
    }
    glimberry->metrics->idleIncome.SetValue(GigaNumber(5));
    // Cherry is not bought at this point and its card is hidden, yet its income counts in the
    // island's sum: 5 + 7 = 12.
    worlds->GetPc(CHERRY)->metrics->idleIncome.SetValue(GigaNumber(7));
    EXPECT_EQ(Shown(first->idleIncomeCounter.get()), "5/s");
    EXPECT_EQ(Shown(island.islandCard->GetIdleIncome()), "12/s");

    // Closing the map closes the overview too and turns the map's zoom back on.
    Click(WorldBar().worldButton.get());
    EXPECT_FALSE(MapOpen());
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_TRUE(map->pinchableScrollRect->scrollingActive);

    // A land bought since shows at the next opening; with prestige on, the maximum is not pressable.
    worlds->GetPc(CHERRY)->OnPcWasBought();
    worlds->GetPc(CHERRY)->metrics->isMaxPrestige.SetValue(true);
    FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(true);
    OpenMap();
    // Opened through the handler this time, without the bar's button.
    overview->OpenModal();
    EXPECT_TRUE(Visible(second));
    EXPECT_TRUE(Visible(second->collectButton.get()));
    EXPECT_FALSE(Visible(second->currentLand.get()));
    EXPECT_TRUE(Visible(second->prestigeButton.get()));
    EXPECT_EQ(second->prestigeButton->text, "Max Prestige");
    EXPECT_FALSE(Interactable(second->prestigeButton->GetTemplateButton()));
    // Glimberry's chain is not at its maximum, so the same switch gives it a button that can be
    // pressed.
    EXPECT_TRUE(Interactable(first->prestigeButton->GetTemplateButton()));
    // Closing the overview by itself leaves the map open, whereas closing the map took both away.
    overview->GetModal()->closeButton->button->Click();
    EXPECT_TRUE(MapOpen());
    EXPECT_TRUE(map->pinchableScrollRect->scrollingActive);
}

// Presses the same actions from two places, the pop-up on the map and the card in the overview,
// and checks that both reach the Cherry chain although Glimberry is on screen.
TEST_F(WorldMapTest, BoostCollectAndPrestigeButtonsReachTheirDialogsAndTheIdleCash) {
    ASSERT_NE(map, nullptr);
    WorldOverviewModalHandler* overview = presenter->GetOverview();
    ASSERT_NE(overview, nullptr);
    // The fixture starts without dialog templates: both dialogs are made from the collection now.
    LoadedGameObject::Instance()->modalCollection =
        engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
    // Both handlers load after the collection is in place, because they make their modals from it;
    // the modals are fetched just below.
    AdBoostModalHandler::Instance()->OnLoaded();
    PrestigeModalHandler::Instance()->OnLoaded().Result();
    BoostModal* boost = AdBoostModalHandler::Instance()->GetModal();
    PrestigeModal* prestige = PrestigeModalHandler::Instance()->GetModal();
    ASSERT_NE(boost, nullptr);
    ASSERT_NE(prestige, nullptr);
    ModalHandler& modals = *ModalHandler::Instance();
    GenericProductionChain* pc = worlds->GetPc(CHERRY);
    pc->OnPcWasBought();
    FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(true);
    // With no ad to show, the ad buttons stay shut; the entitlement opens them without one.
    root->VipManager->hasPermanentVIP->SetValue(true);
    // Refills the idle cash with 100 on each call and reports whether the click emptied it, so the
    // second use does not pass on cash that the first had already cleared.
    const auto collects = [&](SimpleButton* button) {
        pc->metrics->collectableIdleCash.SetValue(GigaNumber(100));
        Click(button);
        return pc->metrics->collectableIdleCash.Value() == GigaNumber();
    };

    // The land pop-up on the map.
    OpenMap();
    LandPopUp* popUp = Land(PcTheme::CherryQuenchola)->landPopUp.get();
    Click(Land(PcTheme::CherryQuenchola)->GetLandTemplateButton());
    ASSERT_TRUE(popUp->IsShown());
    Click(popUp->GetBoostTemplateButton());
    EXPECT_TRUE(modals.IsRegistered(boost));
    // The dialog is shared by the chains; pcId says which one the boost is for.
    EXPECT_EQ(AdBoostModalHandler::Instance()->pcId, CHERRY);
    // Closed so that the later check for a registered boost dialog cannot be met by this opening.
    boost->Close();
    EXPECT_TRUE(collects(popUp->GetCollectTemplateButton()));

    // The land's card in the overview.
    overview->OpenModal();
    LandCard* card = overview->islandCardControls.at(0)->landCardControls.at(1)->landCard.get();
    // pcId still holds CHERRY from the pop-up. Setting another chain makes the check below depend
    // on the card's own click.
    AdBoostModalHandler::Instance()->pcId = GLIMBERRY;
    Click(card->boostButton->GetTemplateButton());
    EXPECT_TRUE(modals.IsRegistered(boost));
    EXPECT_EQ(AdBoostModalHandler::Instance()->pcId, CHERRY);
    boost->Close();
    EXPECT_TRUE(collects(card->collectButton->GetTemplateButton()));
    Click(card->prestigeButton->GetTemplateButton());
    EXPECT_TRUE(modals.IsRegistered(prestige));
    EXPECT_EQ(PrestigeModalHandler::Instance()->pcId, CHERRY);
}

// _currentZoom is the target and changes at once; the content's scale glides after it. Hence the
// exact checks on the first and the tolerances on the second.
TEST_F(WorldMapTest, TheSeaZoomsByWheelAndPinchWithinItsLimitsAndGlidesToItsTargets) {
    ASSERT_NE(map, nullptr);
    OpenMap();
    PinchableScrollRect& zoom = *map->pinchableScrollRect.get();
    engine::Transform& content = zoom.content->transform();
    // Three seconds cover the 101 ms wait and the glide that follows the opening.
    runtime->Loop().Advance(3.0);
    EXPECT_NEAR(content.localScale.x, zoom.maxZoom, 0.01);
    EXPECT_FALSE(zoom._isMovingToTargetPosition);

    engine::Input::ScrollWheel(-0.5f);
    // Two frames follow each wheel and touch step up to the overview, so a check does not depend
    // on whether the input is taken up in the first frame or the second.
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    EXPECT_FLOAT_EQ(zoom._currentZoom, 0.75f);
    engine::Input::ScrollWheel(-0.9f);
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    // The second turn would go further down and is held at minZoom.
    EXPECT_FLOAT_EQ(zoom._currentZoom, zoom.minZoom);
    runtime->Loop().Advance(3.0);
    EXPECT_NEAR(content.localScale.x, zoom.minZoom, 0.01);

    // Two fingers moving apart to 1.5 times their distance zoom by 1.5; panning waits for both to lift.
    engine::Input::BeginTouch(0, {100, 100});
    engine::Input::BeginTouch(1, {200, 200});
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    EXPECT_TRUE(zoom._isPinching);
    EXPECT_TRUE(zoom.blockPan);
    // The second finger goes from 100 to 150 pixels away on both axes, a ratio of 1.5, which takes
    // the zoom from its minimum to 0.75.
    engine::Input::MoveTouch(1, {250, 250});
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    EXPECT_NEAR(zoom._currentZoom, 0.75f, 0.001);
    engine::Input::EndTouch(1);
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    EXPECT_FALSE(zoom._isPinching);
    // One finger is still down. Panning with it now would make the view jump, so the block
    // outlasts the pinch.
    EXPECT_TRUE(zoom.blockPan);
    engine::Input::EndTouch(0);
    runtime->Loop().RunFrame();
    runtime->Loop().RunFrame();
    EXPECT_FALSE(zoom.blockPan);

    // Under the overview nothing zooms.
    presenter->GetOverview()->OpenModal();
    // Compared with the scale at this moment and not with 0.75, so a glide still under way has to
    // stop under the overview as well.
    const float scale = content.localScale.x;
    engine::Input::ScrollWheel(0.5f);
    runtime->Loop().Advance(1.0);
    EXPECT_FLOAT_EQ(zoom._currentZoom, 0.75f);
    EXPECT_FLOAT_EQ(content.localScale.x, scale);
}

TEST(LandBoostTextsTest, TheBoostLineFollowsTheOverview) {
    using O = BoostItemGroup::BoostFactorOverview;
    // Three different colours, so that a mixed-up choice shows in the comparison.
    const engine::Color32 infinite{1, 1, 1, 255}, active{2, 2, 2, 255}, inactive{3, 3, 3, 255};
    struct Case {
        // Filled by position: the factor, the seconds left and two flags. In the rows below the
        // first flag gives the "forever" texts, and the second picks the infinite colour while
        // time is left.
        O overview;
        std::string button, line;
        engine::Color32 colour;
    };
    // Without time left a factor alone is no boost: 2 with 0 seconds reads "Not boosted", even
    // with the last flag set. 90 seconds read as 1m30s, and a whole factor drops its decimals, so
    // 2.0 gives x2 and 4.5 gives x4.5.
    const std::vector<Case> cases = {
        // Only an infinite income boost: the line always says 2, whatever the factor.
        {O{3.0f, 0, true, true}, "x3 forever", "Boosted 2 forever", infinite},
        {O{0.0f, 0, false, false}, "Boost your income", "Not boosted", inactive},
        {O{2.0f, 0, false, true}, "Boost your income", "Not boosted", inactive},
        {O{2.0f, 90, false, false}, "x2 1m30s", "Boost for 1m30s", active},
        {O{4.5f, 90, false, true}, "x4.5 1m30s", "Boost for 1m30s", infinite},
    };
    for (const Case& c : cases) {
        const LandBoostTexts texts = LandBoostTexts::From(c.overview, infinite, active, inactive);
        EXPECT_EQ(texts.buttonText, c.button);
        EXPECT_EQ(texts.boostText, c.line);
        EXPECT_EQ(texts.colour.ToRgba(), c.colour.ToRgba()) << c.line;
    }
}

}  // namespace
}  // namespace game
