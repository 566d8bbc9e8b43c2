/*
 * Builds the manager dialog and moves supervisor cards between its areas. Template lays out the
 * object tree and stores its parts in the modal's fields, and Awake fills in the fixed texts.
 * After that a card changes place by changing parent: the assigned panel, the available list or
 * the inactive dump. Cards are not destroyed here, and whenever one enters or leaves the list,
 * LayOutAvailable must run to restack it.
 */
#include "supervisors/views/ManagerModal.h"

#include <vector>

#include "engine/ui/RectTransform.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the content, in the dialog's reference pixels (the content is 640 wide, its middle 0).
constexpr engine::Vector2 PANEL_SIZE{720, 1400};
constexpr engine::Vector2 HEADLINE_SIZE{620, 50};
constexpr float ASSIGNED_Y = 505;
// Headlines are 50 high and placed by their middle: this one spans 353 to 403, 5 above LIST_TOP,
// and the hire headline spans -147 to -97, 5 below LIST_BOTTOM.
constexpr float AVAILABLE_HEADLINE_Y = 378;
// The viewport is derived from these two edges: its height is 348 - (-92) = 440 and its middle
// (348 - 92) / 2 = 128. Moving an edge means moving the headline next to it too.
constexpr float LIST_TOP = 348;
constexpr float LIST_BOTTOM = -92;
constexpr float CARD_GAP = 12;
constexpr float HIRE_HEADLINE_Y = -122;
constexpr float HIRE_CARDS_Y = -282;
constexpr float HIRE_CARD_X = 158;
constexpr engine::Vector2 RESET_BUTTON_SIZE{300, 80};
constexpr float RESET_BUTTON_Y = -463;

GenericText* Headline(engine::GameObject& parent, const std::string& name, float y) {
    return widgets::AddText(widgets::AddPlaced(parent, name, HEADLINE_SIZE, 0, y), "", 32, true);
}

// Hangs the rectangle from the top middle of its parent, so a list grows downwards.
void HangFromTop(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    // With anchors and pivot on the top edge, y = 0 touches the parent's top and negative values
    // go down, which is what LayOutAvailable counts on.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
}

// Reverses HangFromTop for a card that comes from the list, and clears the offset it had there.
void Centre(engine::GameObject& object) {
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

// Moves only children that carry a card view, so the placeholder stays in the assigned panel when
// that is cleared. If either end is missing, nothing moves.
void MoveCards(engine::GameObject* from, engine::GameObject* to) {
    if (!from || !to) return;
    // Collected first, because SetParent changes the child list that the loop is walking.
    std::vector<engine::GameObject*> cards;
    for (const auto& child : from->Children()) {
        if (child->GetComponent<SupervisorItemCardView>()) cards.push_back(child.get());
    }
    for (engine::GameObject* card : cards) card->SetParent(to, false);
}

}  // namespace

engine::Prefab ManagerModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<ManagerModal>("managerModal", frame, [](ManagerModal& modal, ModalFrame& layout) {
        // Without a content object in the frame, the parts go straight onto the modal's own
        // object.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        engine::GameObject& dump = widgets::AddPlaced(*parent, "Dump", SupervisorItemCardView::WIDE_SIZE, 0, 0);
        // An inactive parent takes the cards out of view, so parking one needs only a change of
        // parent and leaves its own active flag alone.
        dump.SetActive(false);
        modal.dump = &dump;

        engine::GameObject& assigned =
            widgets::AddPlaced(*parent, "ActiveManagerPanel", SupervisorItemCardView::WIDE_SIZE, 0, ASSIGNED_Y);
        modal.activeManagerPanel = &assigned;
        engine::GameObject& placeholder = widgets::AddStretched(assigned, "AssignedManagerPlaceholder");
        widgets::AddImage(placeholder, "")->color = engine::Color32{38, 70, 110, 160}.ToColor();
        modal.assignedManagerPlaceholder = &placeholder;
        modal.placeholderHeadline =
            widgets::AddText(widgets::AddPlaced(placeholder, "PlaceholderHeadline", {600, 50}, 0, 40), "", 32, true);
        modal.placeholderInfo =
            widgets::AddText(widgets::AddPlaced(placeholder, "PlaceholderInfo", {600, 90}, 0, -30), "", 24, true);

        modal.availableHeadline = Headline(*parent, "AvailableHeadline", AVAILABLE_HEADLINE_Y);
        // The available cards scroll by a drag; the viewport clips them (drawn and hit) and its
        // image takes the drags that start between cards.
        engine::GameObject& viewport = widgets::AddPlaced(
            *parent, "AvailableViewport", {SupervisorItemCardView::WIDE_SIZE.x, LIST_TOP - LIST_BOTTOM}, 0,
            (LIST_TOP + LIST_BOTTOM) / 2);
        widgets::AddImage(viewport, "")->color = engine::Color::Clear();
        auto* scroll = viewport.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        // The list starts with no height; LayOutAvailable sets it from the cards, and the scroll
        // view takes its range from it.
        engine::GameObject& list =
            widgets::AddPlaced(viewport, "AvailableManagersListPanel", {SupervisorItemCardView::WIDE_SIZE.x, 0}, 0, 0);
        HangFromTop(list);
        scroll->content = &engine::RectTransform::Of(list);
        modal.availableManagersListPanel = &list;
        modal.availableScrollView = scroll;

        modal.hireHeadline = Headline(*parent, "HireHeadline", HIRE_HEADLINE_Y);
        // Each tuple pairs the modal field to fill with a name and an x position, so both cards
        // share one setup, at -158 and 158 around the middle.
        for (auto [field, name, x] : {std::tuple{&ManagerModal::hireManagerCash, "HireManagerCash", -HIRE_CARD_X},
                                      std::tuple{&ManagerModal::hireManagerBottleCaps, "HireManagerBottleCaps", HIRE_CARD_X}}) {
            SupervisorItemCardView* card = SupervisorItemCardView::NewInstance(*parent, name, true);
            engine::RectTransform::Of(card->gameObject()).SetAnchoredPosition({x, HIRE_CARDS_Y});
            card->gameObject().SetActive(true);
            modal.*field = card;
        }
        engine::GameObject* reset = engine::GameObject::Instantiate(
            widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText), parent);
        reset->SetName("ResetManagersButton");
        engine::RectTransform::Of(*reset).SetSizeDelta(RESET_BUTTON_SIZE);
        engine::RectTransform::Of(*reset).SetAnchoredPosition({0, RESET_BUTTON_Y});
        modal.resetManagersButton = reset->GetComponent<IconTextButton>();
        // The label is set from outside as a price joined with words already translated, so it
        // must not be translated again.
        if (IconTextButton* button = modal.resetManagersButton.get()) button->IgnoreI18N(true);
    });
}

// Each part is tested before use, so a layout that lacks one still wakes up.
void ManagerModal::Awake() {
    StandardModal::Awake();
    ShowCloseButton(true);
    SetHeadline("Managers");
    if (TextControl* t = availableHeadline.get()) t->SetText("Available Managers");
    if (TextControl* t = hireHeadline.get()) t->SetText("Hire");
    if (TextControl* t = placeholderHeadline.get()) t->SetText("No manager assigned");
    if (TextControl* t = placeholderInfo.get()) t->SetText("Hire managers to automate and boost your production!");
    if (TemplateButton* reset = GetResetButton()) reset->SetButtonType(ButtonType::ResetManagersButton);
}

// Scrolling is enabled only between opening and closing. The list is stacked again before the base
// class opens the dialog, since cards may have been switched on or off meanwhile.
void ManagerModal::OnOpenModal() {
    if (engine::ScrollRect* scroll = availableScrollView.get()) scroll->SetEnabled(true);
    LayOutAvailable();
    StandardModal::OnOpenModal();
}

void ManagerModal::OnCloseModal() {
    if (engine::ScrollRect* scroll = availableScrollView.get()) scroll->SetEnabled(false);
    StandardModal::OnCloseModal();
}

// Empties both panels into the dump; the two hire cards sit directly on the content and are not
// affected.
void ManagerModal::Clear() {
    ClearAssignedPanel();
    ClearAvailablePanel();
}

void ManagerModal::ClearAssignedPanel() { MoveCards(activeManagerPanel.get(), dump.get()); }

void ManagerModal::ClearAvailablePanel() {
    MoveCards(availableManagersListPanel.get(), dump.get());
    // With the cards gone, this shrinks the list's height back to zero.
    LayOutAvailable();
}

void ManagerModal::ResetAssignedPanel() { ClearAssignedPanel(); }

// Puts the placeholder back under the assigned panel if it has been moved elsewhere, then shows or
// hides it. Cards in the panel are left alone, so the caller keeps the two in agreement.
void ManagerModal::SetAssignedPlaceholderActive(bool active) {
    engine::GameObject* placeholder = assignedManagerPlaceholder.get();
    engine::GameObject* panel = activeManagerPanel.get();
    if (!placeholder) return;
    if (panel && placeholder->Parent() != panel) placeholder->SetParent(panel, false);
    placeholder->SetActive(active);
}

// A card already in the panel is not moved out; ClearAssignedPanel does that.
void ManagerModal::AssignAssignedManager(SupervisorItemCardView& card) {
    engine::GameObject* panel = activeManagerPanel.get();
    if (!panel) return;
    // Must be read before SetParent overwrites the parent. It tells whether the list now has a gap
    // to close.
    const bool wasListed = card.gameObject().Parent() == availableManagersListPanel.get();
    card.gameObject().SetParent(panel, false);
    Centre(card.gameObject());
    card.gameObject().SetActive(true);
    if (wasListed) LayOutAvailable();
}

void ManagerModal::AssignAvailableManager(SupervisorItemCardView& card) {
    engine::GameObject* list = availableManagersListPanel.get();
    if (!list) return;
    card.gameObject().SetParent(list, false);
    // A card from the assigned panel is still centred, and the list's offsets are measured from
    // the top edge.
    HangFromTop(card.gameObject());
    card.gameObject().SetActive(true);
    LayOutAvailable();
}

// Without a dump the card keeps its parent, and the layout pass then leaves it in its place in the
// list.
void ManagerModal::Park(SupervisorItemCardView& card) {
    const bool wasListed = card.gameObject().Parent() == availableManagersListPanel.get();
    if (engine::GameObject* holder = dump.get()) card.gameObject().SetParent(holder, false);
    if (wasListed) LayOutAvailable();
}

// Null if either the icon button or the template button inside it is missing; callers test for
// this.
TemplateButton* ManagerModal::GetResetButton() const {
    IconTextButton* button = resetManagersButton.get();
    return button ? button->GetTemplateButton() : nullptr;
}

// Stacks the list's active children from the top in child order. With two cards 100 high, the
// first sits at 0, the second at -(100 + 12) = -112, and the list becomes 224 high.
void ManagerModal::LayOutAvailable() {
    engine::GameObject* list = availableManagersListPanel.get();
    if (!list) return;
    float y = 0;
    for (const auto& child : list->Children()) {
        // Hidden cards take no room, so the ones below them move up.
        if (!child->activeSelf()) continue;
        engine::RectTransform& rect = engine::RectTransform::Of(*child);
        rect.SetAnchoredPosition({0, -y});
        y += rect.size().y + CARD_GAP;
    }
    // The height includes the gap after the last card, which leaves 12 free at the end of the
    // scroll.
    engine::RectTransform::Of(*list).SetSizeDelta({SupervisorItemCardView::WIDE_SIZE.x, y});
}

}  // namespace game
