#include "supervisors/views/QuencholaBoostItem.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

constexpr engine::Vector2 BOOST_ITEM_SIZE{50, 50};

}  // namespace

QuencholaBoostItem* QuencholaBoostItem::NewInstance(float x, float y, float z) const {
    return PrefabSource::Clone<QuencholaBoostItem>(*this, nullptr, engine::Vector3{x, y, z});
}

void QuencholaBoostItem::SetIcon(const engine::SpritePtr& sprite) {
    if (engine::Image* picture = image.get()) picture->sprite = sprite;
}

engine::Prefab QuencholaBoostItem::Template() {
    return PrefabSource::Make("QuencholaBoostItem", [](engine::GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta(BOOST_ITEM_SIZE);
        engine::GameObject& picture = widgets::AddStretched(root, "Image");
        auto* item = root.AddComponent<QuencholaBoostItem>();
        item->image = widgets::AddImage(picture, "");
    });
}

}  // namespace game
