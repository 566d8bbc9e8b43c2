#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Re-dresses a group of sprite slots with one of several skins (one skin per chain theme).
class PrincipalSkinnerBase : public engine::Component {
public:
    virtual void ShowSkin(int id) = 0;
};

// One skin: a sprite per slot, in slot order.
struct SkinAssignment {
    int skinId = 0;
    std::vector<engine::SpritePtr> spriteList;
};

namespace detail {

inline void SetSlotSprite(engine::SpriteRenderer& slot, const engine::SpritePtr& sprite) {
    slot.sprite = sprite;
}
inline void SetSlotSprite(engine::Image& slot, const engine::SpritePtr& sprite) {
    slot.sprite = sprite;
}

// The skin at list position clamp(id) (its skinId is not consulted); none when there are no skins.
template <class Slot>
void ApplySkin(const std::vector<engine::WeakRef<Slot>>& slots, const std::vector<SkinAssignment>& skins,
               int id, int& currentSkinId, const engine::GameObject& owner) {
    if (skins.empty()) return;
    int last = static_cast<int>(skins.size()) - 1;
    int a = std::clamp(id, 0, last);
    const auto& sprites = skins[static_cast<size_t>(a)].spriteList;
    if (sprites.size() < slots.size()) {
        // A short list would leave slots pointing past its end; those slots keep their sprite.
        engine::Log::Warning("Skin " + std::to_string(a) + " of '" + owner.name() + "' has " +
                             std::to_string(sprites.size()) + " sprites for " + std::to_string(slots.size()) +
                             " slots");
    }
    size_t n = std::min(slots.size(), sprites.size());
    for (size_t i = 0; i < n; ++i) {
        if (Slot* slot = slots[i].get()) SetSlotSprite(*slot, sprites[i]);
    }
    currentSkinId = a;
}

}  // namespace detail

// A skinner over sprite slots of one kind: world sprite renderers or screen images.
template <class Slot>
class PrincipalSkinnerGeneric : public PrincipalSkinnerBase {
    static_assert(std::is_same_v<Slot, engine::SpriteRenderer> || std::is_same_v<Slot, engine::Image>);

public:
    std::vector<engine::WeakRef<Slot>> spriteSlots;
    // Names of the skins as set up in the scene; informative only.
    std::vector<std::string> skinList;
    std::vector<SkinAssignment> skinAssignments;
    int currentSkinId = 0;

    void ShowSkin(int id) override {
        detail::ApplySkin(spriteSlots, skinAssignments, id, currentSkinId, gameObject());
    }
};

// The skinner of world sprites.
class PrincipalSkinner : public PrincipalSkinnerGeneric<engine::SpriteRenderer> {};

// The skinner of screen images.
using PrincipalSkinnerUI = PrincipalSkinnerGeneric<engine::Image>;

}  // namespace game
