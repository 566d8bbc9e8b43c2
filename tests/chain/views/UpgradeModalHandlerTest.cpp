/*
 * Runs the upgrade dialog's handler against a recording double and checks what each entity state
 * makes it show. An entity binds itself through OnEntityStatusButton, and its values travel
 * through the handler into the fake dialog, where the tests read them back. Input goes the other
 * way, through a button click or a call to the stored slider listener. The handler comes from
 * Instance(), so the rounds inside one test share its state, and each dialog is closed before the
 * next entity opens it. The last three tests need no entity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "chain/views/StepSlider.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game::testing {
namespace {

using engine::GameObject;
using State = PcLifetimeHook::LifeTimeState;
using Item = UpgradeModalControl::BoostLevelItem;

class FakeProgressbar : public ProgressbarControl {
public:
    void SetMinValue(float v) override { minValue = v; }
    void SetMaxValue(float v) override { maxValue = v; }
    void SetValue(float v) override { value = v; }
    void SetGhostDifference(float d) override { ghost = d; }
    void SetGhostValue(float) override {}
    void SetAllValues(float, float, float, float) override {}
    void Reset(float, float) override {}
    void SetText(const std::string& t) override { text = t; }
    void SetTargetText(const std::string& t) override { targetText = t; }
    void ShowTarget(bool) override {}
    engine::Task<bool> TriggerTargetReachedAnimation() override {
        ++animations;
        return engine::Task<bool>::FromResult(true);
    }
    void SetAnimationDuration(float) override {}
    void SetColor(Color) override {}

    // The start value -1 appears in no expected result, so a matching check proves that the setter
    // was called.
    float minValue = -1, maxValue = -1, value = -1, ghost = -1;
    std::string text, targetText;
    int animations = 0;
};

class FakeRow : public HorizontalItemControl {
public:
    HorizontalItemControl* NewInstance() override { return nullptr; }
    void SetLabel(const std::string& t) override { label = t; }
    // Joins text and unit with a bar so that one comparison covers both arguments: "20/s|" means
    // the unit came inside the text and the second argument was empty.
    void SetValue(const std::string& t, const std::string& u) override { value = t + "|" + u; }
    void SetHighlight(bool h) override { highlighted = h; }
    void SetIcon(HorizontalItemIcon) override {}
    void SetIcon(engine::SpritePtr) override {}
    void SetNotificationText(const std::string& t, const std::string& u, bool positive) override {
        note = t + "|" + u + (positive ? "|+" : "|-");
    }
    void ShowNotification(bool show) override { noteShown = show; }
    void ShowItem(bool show) override { shown = show; }

    std::string label, value, note;
    bool highlighted = false, noteShown = false, shown = false;
};

// Records what the presenter asks of the dialog; its rows live in a container that only grows.
class FakeUpgradeModal : public UpgradeModalControl {
public:
    void SetUpgradeFactor(UpgradeFactor) override {}
    ListenerId SubscribeUpgradeFactor(UpgradeFactorEvent l) override {
        listener = std::move(l);
        return 1;
    }
    void UnsubscribeUpgradeFactor(ListenerId) override { listener = nullptr; }
    ProgressbarControl* GetProgressbar() override { return bar; }
    void SetBoostLevelRange(int32_t, int32_t) override {}
    void SetGhostLevel(int32_t) override {}
    void SetLevel(int32_t) override {}
    void TriggerTargetReachedAnimation() override {}
    void AddBoostLevelItem(const std::string& text, BoostLevelItem kind) override {
        items.push_back(text + " " + EnumToString(kind));
    }
    void ClearBoostLevelItems() override { items.clear(); }
    // Going from 3 to 2 leaves three rows and sets activeRows to 2. The vector holds pointers to
    // rows on objects of their own, so a row pointer taken earlier stays valid while the list
    // grows.
    void SetHorizontalItemCount(int32_t number) override {
        while (static_cast<int32_t>(rows.size()) < number) {
            rows.push_back(GameObject::Create("Row", &gameObject())->AddComponent<FakeRow>());
        }
        activeRows = number;
    }
    HorizontalItemControl* GetHorizontalItem(int32_t index) override { return rows.at(index); }
    PillButton* GetUpgradeButton() override { return upgradeButton; }
    void SetHighlightCosts(bool h) override { costsHighlighted = h; }
    void SwipeLeft() override {}
    void SwipeRight() override {}
    SimpleButton* GetLeftButton() override { return nullptr; }
    SimpleButton* GetRightButton() override { return nullptr; }
    void SetPcId(const PcId&) override {}
    void SetHeadline(const std::string& text) override { headline = text; }

    FakeProgressbar* bar = nullptr;
    PillButton* upgradeButton = nullptr;
    std::vector<FakeRow*> rows;
    int32_t activeRows = 0;
    std::vector<std::string> items;
    std::string headline;
    bool costsHighlighted = false;
    UpgradeFactorEvent listener;
};

// A null control, a control of another class and one without a text element all give "?", which no
// test expects, so a missing text fails a comparison instead of crashing.
std::string TextOf(TextControl* control) {
    auto* text = dynamic_cast<detail::TranslatedOnceText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "?";
}

class UpgradeModalHandlerTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        GameObject* root = GameObject::Create("UpgradeModal");
        view = root->AddComponent<FakeUpgradeModal>();
        view->bar = GameObject::Create("Bar", root)->AddComponent<FakeProgressbar>();
        view->upgradeButton =
            GameObject::Instantiate(widgets::PillButtonTemplate(), root)->GetComponent<PillButton>();
        handler = UpgradeModalHandler::Instance();
        handler->SetModal(view);
        Frame();
    }

    // A rendered entity at the level.
    TestKind& Entity(int32_t level, int32_t rows = 2) {
        // The number of entities so far makes the name unique, "test.dialog0" first. Each entity
        // sits behind its own pointer, so the returned reference survives growth of the vector and
        // ends when kinds is cleared.
        kinds.push_back(std::make_unique<TestKind>("test.dialog" + std::to_string(kinds.size()), rows));
        TestKind& e = *kinds.back();
        // A non-fatal check is needed here, since the fatal ASSERT form returns without a value
        // and does not compile in a function that returns a reference.
        EXPECT_TRUE(e.Bring(State::IsRendered));
        e.Model().entityLevel.SetValue(level);
        e.UpdateParameters(true);
        return e;
    }
    std::string Button() const { return TextOf(view->upgradeButton->GetButtonText()); }
    std::string Pill() const { return TextOf(view->upgradeButton->GetPillText()); }
    bool Interactable() const { return view->upgradeButton->button->interactable; }

    FakeUpgradeModal* view = nullptr;
    UpgradeModalHandler* handler = nullptr;
    std::vector<std::unique_ptr<TestKind>> kinds;
};

TEST_F(UpgradeModalHandlerTest, TheDialogShowsEachEntityState) {
    struct Case {
        const char* name;
        int32_t level;
        double cash;
        Factor factor;
        const char* headline;
        const char* button;
        const char* pill;
        bool interactable;
        float ghost;
        float rangeMin, rangeMax;
    };
    // Each level costs 10 here, and the last level is 25. Level 20 with 10x has five levels left:
    // the price falls to 50, while text and ghost keep the step of 10 and the button is off
    // despite 1000 cash. The largest step for 35 cash is 3 levels at 30; with no cash it falls
    // back to one level, shown but not payable. A level on a boundary belongs to the range that
    // starts there, so 20 gives 20 to 25.
    const Case cases[] = {
        {"first level", 3, 1000, Factor::Upgrade1x, "Bottling Plant\nLevel 3", "Upgrade Level 1x", "10", true,
         1, 0, 5},
        {"ten levels", 12, 1000, Factor::Upgrade10x, "Bottling Plant\nLevel 12", "Upgrade Level 10x", "100",
         true, 10, 10, 15},
        {"too few left", 20, 1000, Factor::Upgrade10x, "Bottling Plant\nLevel 20", "Upgrade Level 10x", "50",
         false, 10, 20, 25},
        {"short of cash", 3, 5, Factor::Upgrade1x, "Bottling Plant\nLevel 3", "Upgrade Level 1x", "10", false,
         1, 0, 5},
        {"largest step", 1, 35, Factor::UpgradeMax, "Bottling Plant\nLevel 1", "Upgrade Level 3x", "30", true,
         3, 0, 5},
        {"none payable", 1, 0, Factor::UpgradeMax, "Bottling Plant\nLevel 1", "Upgrade Level 1x", "10", false,
         1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCash(c.cash);
        // The factor is chosen before the entity exists, so the entity has to pick it up when it
        // opens the dialog.
        handler->OnFactorChange(c.factor);
        TestKind& e = Entity(c.level);
        // The rounds share one handler, and the range of a different entity would otherwise arrive
        // a second late, after the checks on minValue and maxValue.
        handler->ChangeModalContent();  // as a move would: the range is set at once
        e.OnEntityStatusButton();
        EXPECT_TRUE(e.IsUpgradeModalOpen().Value());
        EXPECT_EQ(view->headline, c.headline);
        EXPECT_EQ(Button(), c.button);
        EXPECT_EQ(Pill(), c.pill);
        EXPECT_EQ(Interactable(), c.interactable);
        EXPECT_EQ(view->bar->ghost, c.ghost);
        EXPECT_EQ(view->bar->value, static_cast<float>(c.level));
        EXPECT_EQ(view->bar->text, "Level " + std::to_string(c.level));
        EXPECT_EQ(view->bar->minValue, c.rangeMin);
        EXPECT_EQ(view->bar->maxValue, c.rangeMax);
        EXPECT_EQ(view->bar->targetText, std::to_string(static_cast<int>(c.rangeMax)));
        e.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);
        EXPECT_FALSE(e.IsUpgradeModalOpen().Value());
        EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(view));
    }
}

TEST_F(UpgradeModalHandlerTest, AnEntityGoneWhileShownIsNeitherCalledNorFollowed) {
    SetCash(1000);
    TestKind& gone = Entity(3);
    gone.OnEntityStatusButton();
    ASSERT_EQ(handler->relatedProductiveEntity, &gone);
    // Destroys the entity while the dialog is still open, so the destruction itself has to reset
    // the handler's pointer. The reference `gone` dangles from here on and is not used again.
    kinds.clear();
    EXPECT_EQ(handler->relatedProductiveEntity, nullptr);
    // Closing and clicking reach no entity (the sanitizers catch a call into the gone one).
    view->upgradeButton->button->Click();
    handler->OnClose(ModalControl::CloseType::X_BUTTON);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(view));

    // The next entity binds and is shown as usual.
    TestKind& next = Entity(12);
    next.OnEntityStatusButton();
    EXPECT_EQ(view->headline, "Bottling Plant\nLevel 12");
    next.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);
}

TEST_F(UpgradeModalHandlerTest, ReachingTheMaximumLevelWhileOpenAndOpeningThere) {
    SetCash(1000);
    handler->OnFactorChange(Factor::Upgrade10x);
    TestKind& e = Entity(20);
    e.OnEntityStatusButton();
    // The upgrade is called on the entity and not through the button, which is off when 10x is
    // chosen with five levels left. The step is cut at the last level: 20 goes to 25, not 30.
    e.onEntityUpgradeButton();
    // The level is published before maxLevelReached: the headline keeps "Level".
    EXPECT_EQ(view->headline, "Bottling Plant\nLevel 25");
    EXPECT_EQ(Button(), "Max Upgrade");
    EXPECT_EQ(Pill(), "-");
    EXPECT_FALSE(Interactable());
    e.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);

    // Opened at the maximum level, the binding order decides: the max-level reaction comes last.
    e.OnEntityStatusButton();
    EXPECT_EQ(view->headline, "Bottling Plant\nMaximum Level 25");
    EXPECT_EQ(Button(), "Max Upgrade");
    EXPECT_EQ(Pill(), "-");
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(view->bar->targetText, "25") << "set again by the next-boost reaction that follows";
}

TEST_F(UpgradeModalHandlerTest, TheSliderFactorReachesTheOpenEntityAndStaysForTheNext) {
    SetCash(1000);
    TestKind& first = Entity(2);
    first.OnEntityStatusButton();
    ASSERT_TRUE(view->listener);
    // Plays the slider moving to 10x while the dialog is open: the entity's step, the button text,
    // the price of 10 times 10 and the ghost must all follow without a reopening.
    view->listener(Factor::Upgrade10x);
    EXPECT_EQ(first.GetSelectedUpgradeStep().Value(), 10);
    EXPECT_EQ(Button(), "Upgrade Level 10x");
    EXPECT_EQ(Pill(), "100");
    EXPECT_EQ(view->bar->ghost, 10);
    view->upgradeButton->button->Click();
    EXPECT_EQ(first.GetEntityLevel().Value(), 12);
    EXPECT_EQ(view->headline, "Bottling Plant\nLevel 12");
    first.CloseUpgradeModal(ModalControl::CloseType::BACKDROP);

    // Closed: the first entity's values no longer reach the dialog.
    first.Model().entityLevel.SetValue(4);
    EXPECT_EQ(view->headline, "Bottling Plant\nLevel 12");
    TestKind& second = Entity(5);
    second.OnEntityStatusButton();
    EXPECT_EQ(second.GetSelectedUpgradeStep().Value(), 10);
    // If the first entity's subscription were still alive, this click would lift it from 4 to 14
    // as well.
    view->upgradeButton->button->Click();
    EXPECT_EQ(second.GetEntityLevel().Value(), 15);
    EXPECT_EQ(first.GetEntityLevel().Value(), 4) << "the old binding's click stream ended";
}

TEST_F(UpgradeModalHandlerTest, ABoostLevelRangeOfAnotherEntityFollowsOneSecondLaterUnlessTheDialogMoves) {
    SetCash(1000);
    // Level 2 lies in the range 0 to 5 and level 12 in 10 to 15, so the bar's maximum alone tells
    // whose range is shown.
    TestKind& near = Entity(2);
    TestKind& far = Entity(12);
    near.OnEntityStatusButton();
    EXPECT_EQ(view->bar->maxValue, 5) << "the first opening sets the range at once";
    near.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);

    far.OnEntityStatusButton();
    // One animation in total: the first opening starts none, and the second starts one while the
    // old range stays on the bar.
    EXPECT_EQ(view->bar->animations, 1);
    EXPECT_EQ(view->bar->maxValue, 5);
    // The steps of 0.9 and 0.2 enclose the one-second mark: at 0.9 the old range must still stand,
    // at 1.1 the new one.
    Advance(0.9);
    EXPECT_EQ(view->bar->maxValue, 5);
    Advance(0.2);
    EXPECT_EQ(view->bar->minValue, 10);
    EXPECT_EQ(view->bar->maxValue, 15);
    far.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);

    near.OnEntityStatusButton();
    // Opening the near entity again leaves its range 0 to 5 pending; the move drops it, so even
    // after two seconds the bar keeps 15.
    handler->ChangeModalContent();
    Advance(2);
    EXPECT_EQ(view->bar->maxValue, 15) << "moving on cancels the pending range";
}

TEST_F(UpgradeModalHandlerTest, RowsAreReusedAndHiddenBeforeTheRevealFlag) {
    TestKind& three = Entity(2, 3);
    three.OnEntityStatusButton();
    ASSERT_EQ(view->rows.size(), 3u);
    EXPECT_EQ(view->activeRows, 3);
    EXPECT_TRUE(view->rows[0]->shown);
    EXPECT_FALSE(view->rows[1]->shown);
    EXPECT_FALSE(view->rows[2]->shown);
    EXPECT_EQ(view->rows[0]->label, "Total Performance");
    three.CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);

    env->revealed.insert(EntityEnvironment::RevealFlag::withProductionUpgradeModalParams);
    TestKind& two = Entity(2, 2);
    FakeRow* firstRow = view->rows[0];
    two.OnEntityStatusButton();
    EXPECT_EQ(view->rows.size(), 3u);
    EXPECT_EQ(view->activeRows, 2);
    EXPECT_EQ(view->rows[0], firstRow);
    // The handler's own list keeps its third entry as well, in step with the rows, though this
    // entity needs two.
    EXPECT_EQ(handler->horizontalDetails.size(), 3u);
    EXPECT_TRUE(view->rows[1]->shown);
    EXPECT_EQ(view->rows[0]->value, "20/s|");
    EXPECT_EQ(view->rows[0]->note, "10|/s|+");
    EXPECT_TRUE(view->rows[0]->noteShown);
}

TEST_F(UpgradeModalHandlerTest, ARowShowsItsGainOnlyWhenItReadsPositive) {
    struct Case {
        float current, gain;
        const char* note;
        bool shown;
    };
    GameObject* object = GameObject::Create("Row");
    auto* row = object->AddComponent<FakeRow>();
    UpgradeModalHandler::HorizontalDetail detail(row, "Mixing Speed", nullptr, "/s", false);
    EXPECT_EQ(row->label, "Mixing Speed");
    // A gain of 0.001 is positive, so the note carries a plus, but it prints as "0" and the note
    // stays hidden: the printed number decides, not the sign alone.
    for (const Case c : {Case{2, 0.5f, "0.5|/s|+", true}, Case{2, 0.001f, "0|/s|+", false},
                         Case{2, 0, "0|/s|-", false}, Case{2, -1, "-1|/s|-", false}}) {
        SCOPED_TRACE(c.gain);
        detail.SetParameter(GenericParameter<float>::ValuePair(c.current, c.gain));
        EXPECT_EQ(row->value, "2/s|");
        EXPECT_EQ(row->note, c.note);
        EXPECT_EQ(row->noteShown, c.shown);
    }
}

TEST_F(UpgradeModalHandlerTest, RewardItemsOfTheNextBoostLevel) {
    struct Case {
        UpgradeModalHandler::BoostLevelItems items;
        std::vector<std::string> shown;
    };
    // The first field is the supercash amount and the second the chips, yet chips are listed
    // first. The boost text is the factor less one, in percent: 1.5 gives 50, and 1.004 gives 0.4
    // and so "< 1%". The float 1.01f lies just under 1.01, which puts it below one percent too.
    // The empty case follows a round with three items, so it also proves that the old list is
    // cleared.
    const Case cases[] = {
        {{0, 0, 1.5f}, {"+50% Boost"}},
        {{0, 0, 1.004f}, {"+< 1% Boost"}},
        {{0, 0, 1.01f}, {"+< 1% Boost"}},
        {{0, 0, 1.025f}, {"+2% Boost"}},
        {{7, 3, 1.25f}, {"+3 Chips", "+7 Supercash", "+25% Boost"}},
        {{0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.performanceIncreaseValue);
        handler->OnNextBoostLevelItemsChange(c.items);
        EXPECT_EQ(view->items, c.shown);
    }
}

TEST_F(UpgradeModalHandlerTest, TheStepSliderCutsItsValueAndCallsItsListeners) {
    GameObject* object = GameObject::Create("Slider");
    auto* engineSlider = object->AddComponent<engine::Slider>();
    engineSlider->SetMaxValue(3);
    auto* steps = object->AddComponent<StepSlider>();
    steps->slider = engineSlider;
    std::vector<Factor> seen;
    // With true as the second argument the listener is called at once, which gives the first
    // entry, Upgrade1x.
    const auto id = steps->Subscribe([&](Factor f) { seen.push_back(f); }, true);
    // 2.7 is cut to 2, which is reported as Upgrade50x; rounding would give 3, the far end of the
    // slider.
    engineSlider->SetValue(2.7f);
    steps->OnSlide();
    steps->SetStepFactor(Factor::UpgradeMax);
    steps->OnSlide();
    steps->Unsubscribe(id);
    steps->OnSlide();
    EXPECT_EQ(seen, (std::vector{Factor::Upgrade1x, Factor::Upgrade50x, Factor::UpgradeMax}));
}

}  // namespace
}  // namespace game::testing
