/*
 * Builds sprite children and skin tables for view builders. AddSprite makes the renderer that
 * AddSkinner can then take as its slot, and both load their images by path through
 * engine::Sprites.
 */
#include "entities/views/ViewSprites.h"

#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "ui/views/widgets/PrincipalSkinner.h"

namespace game::views {

namespace {
constexpr int SKIN_COUNT = 5;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& parent, const std::string& path, engine::Vector2 size,
                                  engine::Color color, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create("Sprite", &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Load(path);
    renderer->color = color;
    renderer->sortingOrder = sortingOrder;
    // World width is pixels divided by pixelsPerUnit: 200 pixels at 100 per unit is 2 units, so a
    // requested width of 3 gives a scale of 1.5. A zero-sized side counts as 1 unit, which keeps
    // the division below finite.
    const float unit = renderer->sprite->size.x > 0 ? renderer->sprite->size.x / renderer->sprite->pixelsPerUnit : 1;
    const float unitY = renderer->sprite->size.y > 0 ? renderer->sprite->size.y / renderer->sprite->pixelsPerUnit : 1;
    object->transform().localScale = {size.x / unit, size.y / unitY, 1};
    return renderer;
}

PrincipalSkinner* AddSkinner(engine::GameObject& object, engine::SpriteRenderer* slot, const std::string& prefix) {
    auto* skinner = object.AddComponent<PrincipalSkinner>();
    skinner->spriteSlots = {slot};
    for (int i = 0; i < SKIN_COUNT; ++i) {
        skinner->skinList.push_back(prefix + std::to_string(i));
        // The number i ties each sprite to the skinList entry at the same position.
        skinner->skinAssignments.push_back({i, {engine::Sprites::Load(prefix + std::to_string(i))}});
    }
    return skinner;
}

}  // namespace game::views
