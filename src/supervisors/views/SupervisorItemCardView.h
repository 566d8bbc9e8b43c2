#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorItemCard.h"

namespace game {

class GenericText;
class IconTextButton;
class TemplateButton;

// The drawn supervisor card: it shows what its card's control filled in (name, rank in its colour,
// one row per boost function with the boost text, the two lengths or the running bar) and the
// buttons of its state; a tap on a button is handed to the card as a press. A compact card (the
// hire section's) is half as wide and shows only the buy button row.
// Still lacks: the supervisor figure on the card (gender and rank skins, re-applied once the dialog
// is completely open) and the function icons; the card shows texts only.
class SupervisorItemCardView : public engine::Component {
public:
    static constexpr size_t FUNCTION_ROWS = 3;
    static constexpr engine::Vector2 WIDE_SIZE{620, 190};
    static constexpr engine::Vector2 COMPACT_SIZE{305, 270};

    engine::WeakRef<GenericText> managerName;
    engine::WeakRef<GenericText> managerRank;
    std::array<engine::WeakRef<GenericText>, FUNCTION_ROWS> managerFunctions;
    // The two lengths while nothing runs, the bar's label and time while a boost or cooldown runs.
    engine::WeakRef<GenericText> cooldownValues;
    engine::WeakRef<engine::GameObject> progressbarContainer;
    engine::WeakRef<engine::Image> progressbarFill;
    engine::WeakRef<IconTextButton> assignButton;
    engine::WeakRef<IconTextButton> sellButton;
    engine::WeakRef<IconTextButton> buyButton;
    bool compact = false;

    // A card under the parent, inactive until it is bound and placed.
    static SupervisorItemCardView* NewInstance(engine::GameObject& parent, const std::string& name, bool compact);

    // Draws the card and follows it; null unbinds.
    void Bind(SupervisorItemCard* card);
    SupervisorItemCard* Card() const { return card; }
    TemplateButton* GetAssignButton() const;
    TemplateButton* GetSellButton() const;
    TemplateButton* GetBuyButton() const;
    // Redraws from the card.
    void Refresh();

protected:
    void OnDestroy() override { subscriptions.Clear(); }

private:
    SupervisorItemCard* card = nullptr;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
