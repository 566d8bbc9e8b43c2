#pragma once

#include <cstdint>
#include <string>

#include "core/state/DialogTypes.h"
#include "core/values/EnumNames.h"

namespace game {

// Base of the game-wide managers that stand for a kind of entity and may own a dialog (shop,
// settings, confirmation).
class GameEntity {
public:
    enum class EntityType : int32_t { Other = 0, Farm = 1, Pump = 2, Transport = 3, Production = 4, Beach = 5 };

    GameEntity() = default;
    virtual ~GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    const std::string& GetBaseKey() const { return baseKey; }
    void SetEntityType(EntityType type) { entityType = type; }
    EntityType GetEntityType() const { return entityType; }

    virtual void OnRemoveModalSubscribtion() {}
    virtual void OnModalIsClosed(DialogTypes::CloseType /*closeType*/) {}

protected:
    // The manager's savegame base key; empty unless the manager saves anything.
    std::string baseKey;
    EntityType entityType = EntityType::Other;
};

template <>
struct EnumNames<GameEntity::EntityType> {
    static constexpr EnumEntry<GameEntity::EntityType> entries[] = {
        {GameEntity::EntityType::Other, "Other"},         {GameEntity::EntityType::Farm, "Farm"},
        {GameEntity::EntityType::Pump, "Pump"},           {GameEntity::EntityType::Transport, "Transport"},
        {GameEntity::EntityType::Production, "Production"}, {GameEntity::EntityType::Beach, "Beach"},
    };
};

}  // namespace game
