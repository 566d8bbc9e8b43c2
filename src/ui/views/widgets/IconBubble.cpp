/*
 * Fills a bubble with reward icons and picks the frame that fits their number. AddItem clones the
 * template, has its BubbleIcon set picture and text, hangs it in the list and switches the frames
 * by the count, which ClearContent sets back to 0. IconList is the plain variant, which only takes
 * in finished objects and destroys them on clearing.
 */
#include "ui/views/widgets/IconBubble.h"

#include <vector>

#include "ui/localisation/Translator.h"

namespace game {
namespace {

// The pointers are gathered first because destroying a child may change the list being walked.
void DestroyChildren(engine::GameObject& parent) {
    std::vector<engine::GameObject*> children;
    for (const auto& child : parent.Children()) children.push_back(child.get());
    for (engine::GameObject* child : children) engine::GameObject::Destroy(child);
}

}  // namespace

void BubbleIcon::SetIcon(UpgradeModalControl::BoostLevelItem iconType) {
    const engine::Prefab* prefab = nullptr;
    switch (iconType) {
        case UpgradeModalControl::BoostLevelItem::Chips:
            prefab = &chipsIcon;
            break;
        case UpgradeModalControl::BoostLevelItem::Supercash:
            prefab = &supercashIcon;
            break;
        case UpgradeModalControl::BoostLevelItem::Boost:
            prefab = &boostIcon;
            break;
        default:
            return;
    }
    engine::GameObject* container = iconContainer.get();
    // Checked before anything is destroyed, so a missing container or template leaves the old icon
    // in place.
    if (!container || !prefab->build) return;
    engine::GameObject* clone = engine::GameObject::Instantiate(*prefab);
    DestroyChildren(*container);
    clone->SetParent(container, false);
}

void BubbleIcon::SetText(const std::string& text) {
    if (TextControl* label = iconText.get()) label->SetText(text);
}

// Copies the references once; a bubble1 to bubble5 assigned after the first fill is not picked up.
void IconBubble::FillFrames() {
    if (!bubblesList.empty()) return;
    bubblesList = {bubble1, bubble2, bubble3, bubble4, bubble5};
}

void IconBubble::Start() {
    // The colon is added after translation and is not part of the translation key.
    const std::string title = Translator::Instance().T("Next boost reward") + ":";
    for (auto* text : {&text1, &text2, &text3, &text4, &text5}) {
        if (TextControl* label = text->get()) label->SetText(title);
    }
    FillFrames();
}

void IconBubble::AddItem(const std::string& text, UpgradeModalControl::BoostLevelItem iconType) {
    // Items may come before the first frame; the frames are known from the start.
    FillFrames();
    engine::GameObject* list = iconList.get();
    if (icon.build && list) {
        engine::GameObject* object = engine::GameObject::Instantiate(icon);
        if (BubbleIcon* bubbleIcon = object->GetComponent<BubbleIcon>()) {
            bubbleIcon->SetIcon(iconType);
            bubbleIcon->SetText(text);
        }
        object->SetParent(list, false);
    }
    // The old count is the index of the frame to show. For the third item it is 2, so only bubble3
    // is active; for the sixth it is 5, which matches no index, and all five are hidden.
    const int before = iconCount;
    ++iconCount;
    for (size_t i = 0; i < bubblesList.size() && i < FRAME_COUNT; ++i) {
        if (engine::GameObject* frame = bubblesList[i].get()) frame->SetActive(static_cast<int>(i) == before);
    }
}

void IconBubble::ClearContent() {
    FillFrames();
    iconCount = 0;
    if (engine::GameObject* list = iconList.get()) DestroyChildren(*list);
    for (auto& frame : bubblesList) {
        if (engine::GameObject* f = frame.get()) f->SetActive(false);
    }
}

void IconList::AddItem(engine::GameObject* object) {
    engine::GameObject* parent = content.get();
    if (object && parent) object->SetParent(parent, false);
}

void IconList::ClearContent() {
    if (engine::GameObject* parent = content.get()) DestroyChildren(*parent);
}

}  // namespace game
