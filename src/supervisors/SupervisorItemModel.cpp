/*
 * Builds a supervisor card's key from the record's name and, in the two hire states, takes its
 * price from the record; the constructor and a change of record both end in SetPrice.
 */
#include "supervisors/SupervisorItemModel.h"

#include "supervisors/SupervisorModel.h"

namespace game {

using CardState = SupervisorItemModel::SupervisorCardState;

SupervisorItemModel::SupervisorItemModel(const std::string& key, bool /*saved*/, SupervisorModel* record,
                                         SupervisorCardState state)
    : supervisorModel(record), supervisorCardState(state), key(key) {
    baseKey = key + ".BoostManagerItem." + (record ? record->name.Value() : std::string());
    itemType = ItemCardTypes::ItemCardType::BoostManagerItem;
    SetPrice();
}

// A missing price first becomes 0 bottle caps, so a card without a record or outside the hire
// states still has one.
void SupervisorItemModel::SetPrice() {
    if (!price) price = Price(Price::CurrencyType::BottleCaps, int64_t{0});
    if (!supervisorModel) return;
    switch (supervisorCardState.Value()) {
        case CardState::HireWithBottleCaps:
            price = Price(Price::CurrencyType::BottleCaps, supervisorModel->supercashPurchasePrice.Value());
            break;
        case CardState::HireWithCash:
            price = Price(Price::CurrencyType::Cash, supervisorModel->purchasePrice.Value());
            break;
        default:
            break;
    }
}

void SupervisorItemModel::SetSupervisorModel(SupervisorModel* record) {
    supervisorModel = record;
    baseKey = key + ".BoostManagerItem." + (record ? record->name.Value() : std::string());
    SetPrice();
}

// Matched case by case because the numbers differ: Sold is 2 as an assign state but 3 as a card
// state, where 2 means NoShow. A number outside the assign states ends as NoShow.
CardState SupervisorItemModel::CardStateOf(int32_t assignState) {
    using A = SupervisorModel::AssignState;
    switch (static_cast<A>(assignState)) {
        case A::Assigned:
            return CardState::Assigned;
        case A::Unassigned:
            return CardState::Unassigned;
        case A::Sold:
            return CardState::Sold;
    }
    return CardState::NoShow;
}

}  // namespace game
