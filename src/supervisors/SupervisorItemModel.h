#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "economy/items/GenericItemModel.h"

namespace game {

class SupervisorModel;

// A supervisor card's model: the record shown, the card's state and, on hire cards, the hire price.
// Nothing of it is saved.
class SupervisorItemModel : public GenericItemModel {
public:
    enum class SupervisorCardState : int32_t {
        Assigned = 0,
        Unassigned = 1,
        NoShow = 2,
        Sold = 3,
        HireWithCash = 4,
        HireWithBottleCaps = 5
    };

    // key: the supervisor id on screen cards, "hireManagerCash" or "hireManagerBottleCaps" on hire
    // cards. The saved flag is ignored: a card keeps nothing.
    SupervisorItemModel(const std::string& key, bool saved, SupervisorModel* record, SupervisorCardState state);

    // The hire cards' price from the record: bottle caps or cash; other states keep theirs.
    void SetPrice();
    // Another record (a hire card after a roll); the price follows.
    void SetSupervisorModel(SupervisorModel* record);

    static SupervisorCardState CardStateOf(int32_t assignState);

    std::string baseKey;
    SupervisorModel* supervisorModel;
    EnumType<SupervisorCardState> supervisorCardState;

private:
    std::string key;
};

template <>
struct EnumNames<SupervisorItemModel::SupervisorCardState> {
    using E = SupervisorItemModel::SupervisorCardState;
    static constexpr EnumEntry<E> entries[] = {
        {E::Assigned, "Assigned"},     {E::Unassigned, "Unassigned"},     {E::NoShow, "NoShow"},
        {E::Sold, "Sold"},             {E::HireWithCash, "HireWithCash"}, {E::HireWithBottleCaps, "HireWithBottleCaps"},
    };
};

}  // namespace game
