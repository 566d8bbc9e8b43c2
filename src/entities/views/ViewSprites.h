#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PrincipalSkinner;

// Small pieces the themed views' builders share; the layout numbers stay with each builder.
namespace views {

// A sprite of the given size in scene units on a child of its own, so the size scales nothing else.
engine::SpriteRenderer* AddSprite(engine::GameObject& parent, const std::string& path, engine::Vector2 size,
                                  engine::Color color = engine::Color::White(), int sortingOrder = 0);
// A skinner over one slot with one sprite per chain skin: the path prefix plus the skin's number.
PrincipalSkinner* AddSkinner(engine::GameObject& object, engine::SpriteRenderer* slot, const std::string& prefix);

inline void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace views
}  // namespace game
