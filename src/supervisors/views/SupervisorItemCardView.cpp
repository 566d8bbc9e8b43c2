#include "supervisors/views/SupervisorItemCardView.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

using Kind = SupervisorItemCard::ButtonKind;

constexpr engine::Color32 CARD_COLOR{38, 70, 110, 235};
constexpr engine::Color32 BAR_BACK_COLOR{20, 34, 52, 255};
constexpr engine::Color32 TEXT_COLOR{255, 255, 255, 255};
constexpr float BAR_WIDTH = 280;
constexpr float BAR_HEIGHT = 26;

// The layout numbers of both sizes, in the dialog's reference pixels.
struct Layout {
    engine::Vector2 size;
    engine::Vector2 textSize;
    float nameX, nameY, rankY;
    float functionX, functionY, functionStep, functionFont;
    float valuesX, valuesY;
    float barX, barY;
    engine::Vector2 buttonSize;
    float buttonsY, assignX, sellX, buyX;
    engine::Vector2 buyButtonSize;
};

Layout LayoutOf(bool compact) {
    if (compact) {
        return {SupervisorItemCardView::COMPACT_SIZE, {285, 40}, 0, 108, 72, 0, 36, -30, 22, 0, -36, 0, -36,
                {0, 0}, -92, 0, 0, 0, {260, 80}};
    }
    return {SupervisorItemCardView::WIDE_SIZE, {290, 40}, -155, 62, 24, -155, -14, -28, 22, 150, 62, 150, 62,
            {150, 76}, -40, 65, 232, 150, {280, 76}};
}

GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y,
                  float font) {
    GenericText* text = widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", font, true);
    text->SetColor(TEXT_COLOR);
    return text;
}

IconTextButton* Button(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y) {
    engine::GameObject* object =
        engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText), &parent);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, y});
    auto* button = object->GetComponent<IconTextButton>();
    // The card's control hands over translated texts and numbers.
    if (button) button->IgnoreI18N(true);
    return button;
}

TemplateButton* TemplateOf(const engine::WeakRef<IconTextButton>& button) {
    IconTextButton* b = button.get();
    return b ? b->GetTemplateButton() : nullptr;
}

TemplateButton::ButtonColor ColorOf(SupervisorItemCard::ButtonColor color) {
    return color == SupervisorItemCard::ButtonColor::COLOR_BLUE ? TemplateButton::ButtonColor::COLOR_BLUE
                                                                : TemplateButton::ButtonColor::COLOR_ORANGE;
}

engine::Color32 BarColorOf(SupervisorItemCard::BarColor color) {
    switch (color) {
        case SupervisorItemCard::BarColor::BASIC_DARK_ORANGE:
            return {232, 112, 20, 255};
        case SupervisorItemCard::BarColor::BASIC_BLUE:
            return {50, 150, 240, 255};
        default:
            return {80, 200, 90, 255};
    }
}

void DrawButton(const engine::WeakRef<IconTextButton>& companion, const SupervisorItemCard::Button& shown) {
    IconTextButton* button = companion.get();
    if (!button) return;
    button->gameObject().SetActive(shown.shown);
    if (!shown.shown) return;
    button->SetText(shown.text);
    if (TemplateButton* face = button->GetTemplateButton()) {
        face->SetColor(shown.enabled ? ColorOf(shown.color) : TemplateButton::ButtonColor::COLOR_DISABLED);
        face->SetButtonInteractable(shown.enabled);
    }
}

}  // namespace

SupervisorItemCardView* SupervisorItemCardView::NewInstance(engine::GameObject& parent, const std::string& name,
                                                            bool compact) {
    const Layout l = LayoutOf(compact);
    engine::GameObject& root = widgets::AddPlaced(parent, name, l.size, 0, 0);
    root.SetActive(false);
    widgets::AddImage(root, "")->color = CARD_COLOR.ToColor();
    auto* view = root.AddComponent<SupervisorItemCardView>();
    view->compact = compact;
    view->managerName = Text(root, "ManagerName", l.textSize, l.nameX, l.nameY, 30);
    view->managerRank = Text(root, "ManagerRank", l.textSize, l.nameX, l.rankY, 24);
    for (size_t i = 0; i < FUNCTION_ROWS; ++i) {
        view->managerFunctions[i] = Text(root, "ManagerFunction" + std::to_string(i), l.textSize, l.functionX,
                                         l.functionY + l.functionStep * static_cast<float>(i), l.functionFont);
    }
    if (!compact) {
        view->cooldownValues = Text(root, "CooldownValues", l.textSize, l.valuesX, l.valuesY, 22);
        engine::GameObject& bar = widgets::AddPlaced(root, "Progressbar", {BAR_WIDTH, BAR_HEIGHT}, l.barX, l.barY + 28);
        widgets::AddImage(bar, "")->color = BAR_BACK_COLOR.ToColor();
        engine::GameObject& fill = widgets::AddSized(bar, "Fill", {0, BAR_HEIGHT}, {0, 0.5f});
        engine::RectTransform::Of(fill).SetPivot({0, 0.5f});
        view->progressbarFill = widgets::AddImage(fill, "");
        view->progressbarContainer = &bar;
        view->assignButton = Button(root, "AssignButton", l.buttonSize, l.assignX, l.buttonsY);
        view->sellButton = Button(root, "SellButton", {l.buttonSize.x + 30, l.buttonSize.y}, l.sellX - 15, l.buttonsY);
    }
    view->buyButton = Button(root, "BuyButton", l.buyButtonSize, l.buyX, l.buttonsY);
    return view;
}

TemplateButton* SupervisorItemCardView::GetAssignButton() const { return TemplateOf(assignButton); }
TemplateButton* SupervisorItemCardView::GetSellButton() const { return TemplateOf(sellButton); }
TemplateButton* SupervisorItemCardView::GetBuyButton() const { return TemplateOf(buyButton); }

void SupervisorItemCardView::Bind(SupervisorItemCard* bound) {
    subscriptions.Clear();
    card = bound;
    if (!card) return;
    card->Changes().Subscribe([this](const bool&) { Refresh(); }).AddTo(subscriptions);
    const std::pair<TemplateButton*, Kind> buttons[] = {
        {GetAssignButton(), Kind::Assign}, {GetSellButton(), Kind::Sell}, {GetBuyButton(), Kind::Buy}};
    for (const auto& [button, kind] : buttons) {
        if (!button) continue;
        button->ButtonClickAsObservable()
            .Subscribe([this, kind = kind](const ButtonType&) {
                if (card) card->Press(kind);
            })
            .AddTo(subscriptions);
    }
    Refresh();
}

void SupervisorItemCardView::Refresh() {
    if (!card) return;
    if (GenericText* name = managerName.get()) name->SetText(card->managerName);
    if (GenericText* rank = managerRank.get()) {
        rank->SetText(card->managerRank);
        rank->SetColor(card->rankColor);
    }
    for (size_t i = 0; i < FUNCTION_ROWS; ++i) {
        GenericText* row = managerFunctions[i].get();
        if (!row) continue;
        const bool shown = i < card->functions.size();
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        row->SetText(card->functions[i].text + "  " + card->functions[i].boostText);
        row->SetColor(card->rankColor);
    }
    if (GenericText* values = cooldownValues.get()) {
        values->SetText(card->progressbarShown ? card->boostInfoText + " " + card->bar.text
                                               : card->hotBoostText + " | " + card->cooldownText);
    }
    if (engine::GameObject* bar = progressbarContainer.get()) bar->SetActive(card->progressbarShown);
    if (engine::Image* fill = progressbarFill.get()) {
        const int64_t range = card->bar.maximum - card->bar.minimum;
        const float fraction =
            range > 0 ? std::clamp(static_cast<float>(card->bar.value - card->bar.minimum) / static_cast<float>(range), 0.0f, 1.0f)
                      : 0.0f;
        engine::RectTransform::Of(fill->gameObject()).SetSizeDelta({BAR_WIDTH * fraction, BAR_HEIGHT});
        fill->color = BarColorOf(card->bar.color).ToColor();
    }
    DrawButton(assignButton, card->assignButton);
    DrawButton(sellButton, card->sellButton);
    DrawButton(buyButton, card->buyButton);
    if (IconTextButton* buy = buyButton.get(); buy && card->buyButton.shown) {
        buy->SetIcon(engine::Sprites::Load(card->buyButton.bottleCapsIcon ? "Icons/Icon_Diamond2" : "Icons/cash_icon"));
    }
}

}  // namespace game
