#pragma once

#include <array>
#include <string>
#include <vector>

#include "chain/views/UpgradeModalControl.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

// One icon with its text in a bubble.
class BubbleIcon : public engine::Component {
public:
    engine::WeakRef<TextControl> iconText;
    engine::WeakRef<engine::GameObject> iconContainer;
    engine::Prefab boostIcon, cashIcon, chipsIcon, supercashIcon;

    // Chips, Supercash and Boost replace the icon; Cash (and anything else) leaves it.
    void SetIcon(UpgradeModalControl::BoostLevelItem iconType);
    // Shown as given.
    void SetText(const std::string& text);
};

// The bubble of the next boost rewards: one frame per item count, one to five items.
class IconBubble : public engine::Component {
public:
    static constexpr size_t FRAME_COUNT = 5;

    engine::WeakRef<engine::GameObject> bubble1, bubble2, bubble3, bubble4, bubble5;
    engine::WeakRef<TextControl> text1, text2, text3, text4, text5;
    engine::WeakRef<engine::GameObject> iconList;
    // The BubbleIcon template.
    engine::Prefab icon;
    std::vector<engine::WeakRef<engine::GameObject>> bubblesList;
    int iconCount = 0;

    // A new icon (text shown as given); the frame for the new count is shown, from the sixth item on none.
    void AddItem(const std::string& text, UpgradeModalControl::BoostLevelItem iconType);
    void ClearContent();

protected:
    void Start() override;

private:
    void FillFrames();
};

// A row of objects.
class IconList : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> content;

    void AddItem(engine::GameObject* object);
    void ClearContent();
};

}  // namespace game
