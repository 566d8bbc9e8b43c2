/*
 * Builds one shop section out of a ribbon, a card grid and an info text, then changes them through
 * weak references. Build sets up the whole tree and leaves the grid showing with the info text
 * hidden; ShowItems later swaps the two, which share the same place below the ribbon. The section
 * does not measure its cards: its height is 0 until SetLayoutHeight is given one.
 */
#include "economy/views/ShopPage.h"

#include "economy/items/ItemCard.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

constexpr float HEADER_HEIGHT = 100;
constexpr float HEADER_FONT = 44;
// The 100 of the header plus a gap of 30; the info text hangs at this height too.
constexpr float GRID_TOP = 130;
constexpr float INFO_FONT = 32;
// Cells before CARD_SCALE: a full-size card, three to a row, one row per 340 of the section.
constexpr engine::Vector2 SMALL_CELL{340, 500};
// As wide as three small cells with their two gaps: 3 * 340 + 2 * 20 = 1060.
constexpr engine::Vector2 WIDE_CELL{1060, 500};
// The 31.25 gives a row step of (500 + 31.25) * 0.64 = 340 once CARD_SCALE is applied.
constexpr engine::Vector2 CELL_SPACING{20, 31.25f};

engine::Color RibbonTint(ShopPageSurface::RibbonColor color) {
    switch (color) {
        case ShopPageSurface::RibbonColor::Green: return {0.30f, 0.70f, 0.30f, 1};
        case ShopPageSurface::RibbonColor::Orange: return {0.95f, 0.55f, 0.15f, 1};
        case ShopPageSurface::RibbonColor::Yellow: return {0.95f, 0.80f, 0.20f, 1};
        case ShopPageSurface::RibbonColor::Red: break;
    }
    // Red ends here, and so does a value outside the enum.
    return {0.85f, 0.25f, 0.25f, 1};
}

// y counts downwards from the parent's top edge, so 130 becomes an anchored position of -130. With
// the pivot at the top as well, a later change of height or scale leaves the upper edge where it
// is.
void HangFromTop(engine::GameObject& object, float y) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -y});
}

}  // namespace

ShopPage& ShopPage::Build(engine::GameObject& parent, const std::string& name, float width) {
    engine::GameObject& root = widgets::AddSized(parent, name, {width, 0}, {0.5f, 1.0f});
    HangFromTop(root, 0);
    ShopPage* page = root.AddComponent<ShopPage>();
    engine::GameObject& ribbon = widgets::AddSized(root, "HeaderBackground", {width, HEADER_HEIGHT}, {0.5f, 1.0f});
    HangFromTop(ribbon, 0);
    widgets::AddImage(ribbon, "Cards/background_blue");
    page->headerText = widgets::AddText(widgets::AddStretched(ribbon, "HeaderText"), "", HEADER_FONT);
    if (engine::Text* t = page->headerText->TextElement()) t->alignment = engine::Text::Alignment::Center;

    engine::GameObject& grid = widgets::AddSized(root, "Content", {SMALL_CELL.x * 3 + CELL_SPACING.x * 2, 0}, {0.5f, 1.0f});
    HangFromTop(grid, GRID_TOP);
    // Scaling the grid itself lets the cells keep full-size measures: 1060 across is drawn as
    // 678.4.
    grid.transform().localScale = engine::Vector3{CARD_SCALE, CARD_SCALE, 1};
    auto* cells = grid.AddComponent<engine::GridLayoutGroup>();
    cells->cellSize = SMALL_CELL;
    cells->spacing = CELL_SPACING;
    cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells->SetConstraintCount(3);
    page->content = &grid;

    engine::GameObject& info = widgets::AddSized(root, "InfoText", {width - 40, 200}, {0.5f, 1.0f});
    HangFromTop(info, GRID_TOP);
    page->infoText = widgets::AddText(info, "", INFO_FONT);
    if (engine::Text* t = page->infoText->TextElement()) t->alignment = engine::Text::Alignment::Center;
    info.SetActive(false);
    // Needs the ribbon in place, since it is looked up among the children by the name given above.
    page->SetHeaderBackgroundColor(page->headerRibbonColor);
    return *page;
}

void ShopPage::SetGridCardSize(GridCardSize size) {
    engine::GameObject* grid = content.get();
    auto* cells = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!cells) return;
    const bool small = size == GridCardSize::Size1;
    cells->cellSize = small ? SMALL_CELL : WIDE_CELL;
    cells->SetConstraintCount(small ? 3 : 1);
}

void ShopPage::SetHeaderBackgroundColor(RibbonColor color) {
    headerRibbonColor = color;
    for (const auto& child : gameObject().Children()) {
        if (child->name() != "HeaderBackground") continue;
        if (auto* image = child->GetComponent<engine::Image>()) image->color = RibbonTint(color);
    }
}

void ShopPage::SetHeaderText(const std::string& text) {
    header = text;
    if (GenericText* t = headerText.get()) t->SetText(text);
}

void ShopPage::SetInfoText(const std::string& text) {
    if (GenericText* t = infoText.get()) t->SetText(text);
}

void ShopPage::ShowItems(bool show) {
    if (engine::GameObject* grid = content.get()) grid->SetActive(show);
    if (GenericText* t = infoText.get()) t->gameObject().SetActive(!show);
}

void ShopPage::AddItemCard(ItemCard& card) {
    engine::GameObject* grid = content.get();
    if (!grid) return;
    card.gameObject().SetParent(grid, false);
    // Only the grid's CARD_SCALE may shrink the card; a scale brought along from elsewhere would
    // multiply with it.
    card.gameObject().transform().localScale = engine::Vector3{1, 1, 1};
    card.gameObject().SetActive(true);
}

void ShopPage::ClearItems() {
    engine::GameObject* grid = content.get();
    if (!grid) return;
    // The loop runs over its own copy of the list, so destroying a card cannot disturb it.
    const auto children = grid->Children();
    for (const auto& child : children) engine::GameObject::Destroy(child.get());
}

void ShopPage::SetLayoutHeight(float height) {
    layoutHeight = height;
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void ShopPage::SetVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace game
