/*
 * Lays out the daily reward dialog and draws one week of the calendar into it. Template builds the
 * panel once: the grid with its seven cards, the progress bar and three claim buttons, each kept
 * as a weak reference in the modal. UpdateRenderer then refills the same cards from rewardSet and
 * rewardSprites, so both have to be set before it is called. The buttons get neither texts nor
 * click handlers here; the dialog's owner reaches them through the getters.
 */
#include "economy/views/RewardModal.h"

#include <string>

#include "core/values/Calculations.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/rewards/RewardSet.h"
#include "economy/views/RewardContainer.h"
#include "economy/views/RewardModalProgressbar.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Layout in the panel's reference pixels, from its middle: two rows of three small cards, the big
// card of the seventh day, the bar and the buttons.
constexpr Vector2 PANEL_SIZE{760, 1300};
// Columns are 216 apart for cards 192 wide, which leaves 24 between them; rows are 320 apart for a
// height of 300, which leaves 20. The big card, 240 high around -250, starts 20 below the second
// row.
constexpr float COLUMN_X[3] = {-216, 0, 216};
constexpr float ROW_Y[2] = {360, 40};
constexpr float BIG_Y = -250;
constexpr float BAR_Y = -420;
constexpr Vector2 BUTTON_SIZE{280, 100};
constexpr float BUTTON_Y = -545;
// Two buttons 280 wide at -150 and 150 leave 20 between them. The single button sits at 0 over the
// same place, so it must not be shown together with the pair.
constexpr float PAIR_X = 150;
constexpr float BUTTON_FONT = 34;

// T has to be the component that belongs to the chosen content, TextButton for Text and
// IconTextButton for IconText. If it is not found, null is returned and the modal's reference
// stays empty.
template <class T>
T* AddButton(GameObject& parent, const std::string& name, float x, widgets::TemplateContent content,
             TemplateButton::ButtonColor color) {
    GameObject& object = widgets::AddPlaced(parent, name, BUTTON_SIZE, x, BUTTON_Y);
    TemplateButton* button = widgets::BuildTemplateButton(object, content);
    if (button) button->SetColor(color);
    T* companion = object.GetComponent<T>();
    // The dialog's owner sets the texts translated.
    if (companion) companion->IgnoreI18N(true);
    // The label's type depends on T, so the member call needs the template keyword to parse.
    if (companion)
        if (auto* label = companion->textControl.get())
            if (auto* text = label->gameObject().template GetComponent<engine::Text>()) text->fontSize = BUTTON_FONT;
    return companion;
}

}  // namespace

// Does nothing without a reward set or a grid. Cards are reused between calls, so a day that is
// skipped here keeps what its card showed before.
void RewardModal::UpdateRenderer(int32_t currentday) {
    RewardGridControl* grid = rewardGridControl.get();
    if (!rewardSet || !grid) return;
    DailyRewardList& days = rewardSet->GetRewards();
    // Integer division finds the week and the loop walks its days. Day 9 gives week 1, so the days
    // with index 7 to 13 are drawn, and day 9 itself lands on weekday d = 2.
    const int32_t week = currentday / RewardHandler::WEEK;
    for (int32_t d = 0; d < RewardHandler::WEEK; ++d) {
        const size_t a = static_cast<size_t>(RewardHandler::WEEK * week + d);
        if (a >= days.size() || days[a].empty()) {
            engine::Log::Warning("[DailyReward] The calendar has no rewards for day " + std::to_string(a + 1));
            continue;
        }
        std::vector<std::string> values;
        for (size_t j = 0; j < days[a].size(); ++j) {
            DailyReward& reward = days[a][j];
            values.push_back(reward.control->GetRewardValueString(false));
            // Instant cash shows the playing time it stands for as its title. Other types pass an
            // empty title, which clears one left on the card by another week.
            const std::string title = reward.rewardType == RewardHandler::INSTANT_CASH_ID
                                          ? Calculations::ToTimeString(reward.control->GetRewardDuration())
                                          : std::string();
            grid->SetTitleAtIndex(d, title, static_cast<int32_t>(j));
        }
        // The first reward speaks for the whole day's number and state. The check for an empty day
        // above makes front() valid.
        const GenericItemControl& first = *days[a].front().control;
        const std::vector<engine::SpritePtr> none;
        // A day without a sprite list gets the empty one, which the grid turns into hidden
        // pictures.
        grid->SetRewardUI(d, values, a < rewardSprites.size() ? rewardSprites[a] : none, first.GetDailyRewardDay(),
                          first.GetDailyRewardState());
    }
}

engine::Prefab RewardModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<RewardModal>(
        "dailyRewardModal", frame, [](RewardModal& modal, ModalFrame& layout) {
            // Over the heads-up display, whose notification bar opens it.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // Without a panel in the frame, the parts hang directly under the modal's own object.
            GameObject& panel = layout.panel ? *layout.panel : modal.gameObject();
            GameObject& week = widgets::AddStretched(panel, "Week");
            auto* grid = week.AddComponent<RewardGridControl>();
            // The cards are appended in weekday order because the grid finds them by index. For i
            // = 4 the card is named Day5 and goes to column 1, row 1, at (0, 40).
            for (int32_t i = 0; i < RewardHandler::WEEK - 1; ++i) {
                GameObject* object = GameObject::Instantiate(RewardContainer::Template(), &week);
                object->SetName("Day" + std::to_string(i + 1));
                RectTransform::Of(*object).SetAnchoredPosition({COLUMN_X[i % 3], ROW_Y[i / 3]});
                grid->rewardUIs.emplace_back(object->GetComponent<RewardContainer>());
            }
            GameObject* big = GameObject::Instantiate(RewardContainerBig::Template(), &week);
            big->SetName("Day7");
            RectTransform::Of(*big).SetAnchoredPosition({0, BIG_Y});
            // Kept apart from rewardUIs, whose size tells the grid where the small cards end and
            // the big one begins.
            grid->rewardUIBig = big->GetComponent<RewardContainerBig>();
            modal.rewardGridControl = grid;

            GameObject* bar = GameObject::Instantiate(RewardModalProgressbar::Template(), &panel);
            RectTransform::Of(*bar).SetAnchoredPosition({0, BAR_Y});
            modal.progressbar = bar->GetComponent<RewardModalProgressbar>();

            using Color = TemplateButton::ButtonColor;
            using widgets::TemplateContent;
            modal.claimButton = AddButton<TextButton>(panel, "ClaimButton", -PAIR_X, TemplateContent::Text, Color::COLOR_GREEN);
            modal.adButton = AddButton<IconTextButton>(panel, "AdButton", PAIR_X, TemplateContent::IconText, Color::COLOR_ORANGE);
            modal.claimSingleButton = AddButton<TextButton>(panel, "ClaimSingleButton", 0, TemplateContent::Text, Color::COLOR_GREEN);
        });
}

}  // namespace game
