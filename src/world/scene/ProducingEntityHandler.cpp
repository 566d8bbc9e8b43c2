/*
 * Steps forwards and backwards through lists of productive entities, wrapping round at either end,
 * until it meets one in BuildupBasic mode with producing sub-entities. Each step works out an
 * entity's list and slot again from its type and number, so numbers must follow slot order, with
 * StandardPump lists stored in reverse. Both walks leave currentEntityIndex at the last slot
 * looked at, even when they find nothing. The update methods swap whole lists and don't touch that
 * index.
 */
#include "chain/BuildTypes.h"
#include "world/scene/ProducingEntityHandler.h"

#include "chain/BuildTypes.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr auto BUILDUP_BASIC = BuildTypes::BuildMode::BuildupBasic;
}

ProducingEntityHandler::ProducingEntityHandler(std::vector<EntityList> lists) : productiveEntites(std::move(lists)) {}

bool ProducingEntityHandler::qualifies(const ProductiveEntityControl& entity) {
    return entity.GetBuildMode() == BUILDUP_BASIC && entity.GetProducingSubEntityCount() > 0;
}

std::optional<std::pair<int32_t, int32_t>> ProducingEntityHandler::getEntityIndex(
    const ProductiveEntityControl& entity) const {
    // An empty list has no type and is skipped.
    std::optional<int32_t> listIndex;
    for (size_t i = 0; i < productiveEntites.size(); ++i) {
        const EntityList& list = productiveEntites[i];
        // No break here, so the last list of a matching type wins.
        if (!list.empty() && list.front() && list.front()->GetEntityType() == entity.GetEntityType())
            listIndex = static_cast<int32_t>(i);
    }
    if (!listIndex) return std::nullopt;
    int32_t position = 0;
    switch (entity.GetEntityType()) {
        case ProductiveEntityModel::ProductiveType::StandardPump:
            // In a list of 5 pumps, number 0 sits in slot 4 and number 4 in slot 0.
            position = static_cast<int32_t>(productiveEntites[static_cast<size_t>(*listIndex)].size()) - 1 -
                       entity.GetEntityNumber();
            break;
        default:
            position = entity.GetEntityNumber();
            break;
    }
    return std::make_pair(*listIndex, position);
}

// Out-of-range indexes give null, which GetPreviousEntity counts on when y is still -1.
ProductiveEntityControl* ProducingEntityHandler::entryAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= productiveEntites.size()) return nullptr;
    const EntityList& list = productiveEntites[static_cast<size_t>(x)];
    if (static_cast<size_t>(y) >= list.size()) return nullptr;
    return list[static_cast<size_t>(y)];
}

int32_t ProducingEntityHandler::nextList(int32_t x) const {
    return x + 1 >= static_cast<int32_t>(productiveEntites.size()) ? 0 : x + 1;
}

int32_t ProducingEntityHandler::previousList(int32_t x) const {
    return x - 1 < 0 ? static_cast<int32_t>(productiveEntites.size()) - 1 : x - 1;
}

// Bounds both walks, which would otherwise circle forever when nothing qualifies. Three lists of 4
// entities allow 3 + 1 + 12 = 16 steps.
size_t ProducingEntityHandler::walkLimit() const {
    size_t count = productiveEntites.size() + 1;
    for (const EntityList& list : productiveEntites) count += list.size();
    return count;
}

ProductiveEntityControl* ProducingEntityHandler::GetNextEntity(ProductiveEntityControl* entity) {
    if (!entity) return nullptr;
    ProductiveEntityControl* e = entity;
    for (size_t step = 0; step < walkLimit(); ++step) {
        const auto index = getEntityIndex(*e);
        if (!index) {
            engine::Log::Error("ERROR when getting next Entity");
            return e;
        }
        auto [x, y] = *index;
        currentEntityIndex = {x, y};
        const int32_t length = static_cast<int32_t>(productiveEntites[static_cast<size_t>(x)].size());
        // At the end of a list, slot 0 of the next one is taken whatever its mode; the check below
        // decides.
        if (y + 1 >= length) {
            x = nextList(x);
            y = 0;
        } else if (e->GetBuildMode() == BUILDUP_BASIC) {
            y = y + 1;
        } else {
            int32_t found = -1;
            // The current entity isn't in BuildupBasic, so starting at its own slot still finds a
            // later one. A negative slot starts at 0.
            for (int32_t p = y < 0 ? 0 : y; p < length; ++p) {
                ProductiveEntityControl* candidate = entryAt(x, p);
                if (candidate && candidate->GetBuildMode() == BUILDUP_BASIC) {
                    found = p;
                    break;
                }
            }
            if (found < 0) {
                x = nextList(x);
                y = 0;
            } else {
                y = found;
            }
        }
        ProductiveEntityControl* c = entryAt(x, y);
        currentEntityIndex = {x, y};
        // An empty list or null slot stops the walk at the last entity reached, which may not
        // qualify.
        if (!c) {
            engine::Log::Error("ERROR when getting next Entity");
            return e;
        }
        if (qualifies(*c)) return c;
        e = c;
    }
    // Nothing qualifies: stay where the walk began.
    return entity;
}

ProductiveEntityControl* ProducingEntityHandler::GetPreviousEntity(ProductiveEntityControl* entity) {
    if (!entity) return nullptr;
    ProductiveEntityControl* e = entity;
    for (size_t step = 0; step < walkLimit(); ++step) {
        const auto index = getEntityIndex(*e);
        if (!index) {
            engine::Log::Error("ERROR when getting previous Entity");
            return e;
        }
        auto [x, y] = *index;
        currentEntityIndex = {x, y};
        if (y - 1 >= 0) {
            y = y - 1;
        } else {
            y = -1;
            // Looks for the last BuildupBasic slot, list by list. With 3 lists and x 0 it tries 2,
            // 1, then 0 again; with none found y stays -1 and the walk ends in the error below.
            for (size_t visited = 0; visited < productiveEntites.size() && y < 0; ++visited) {
                x = previousList(x);
                for (int32_t p = static_cast<int32_t>(productiveEntites[static_cast<size_t>(x)].size()) - 1; p >= 0;
                     --p) {
                    ProductiveEntityControl* candidate = entryAt(x, p);
                    if (candidate && candidate->GetBuildMode() == BUILDUP_BASIC) {
                        y = p;
                        break;
                    }
                }
            }
        }
        ProductiveEntityControl* c = entryAt(x, y);
        currentEntityIndex = {x, y};
        if (!c) {
            engine::Log::Error("ERROR when getting previous Entity");
            return e;
        }
        if (qualifies(*c)) return c;
        e = c;
    }
    return entity;
}

// Pumps live in list 0, which is created if there is none and replaced without a type check.
void ProducingEntityHandler::UpdatePumpList(EntityList list) {
    if (productiveEntites.empty()) productiveEntites.emplace_back();
    productiveEntites[0] = std::move(list);
}

// Matches on the first entry's type, so an empty list is never replaced here.
void ProducingEntityHandler::UpdateList(ProductiveEntityModel::ProductiveType type, const EntityList& list) {
    for (EntityList& current : productiveEntites) {
        if (!current.empty() && current.front() && current.front()->GetEntityType() == type) current = list;
    }
}

}  // namespace game
