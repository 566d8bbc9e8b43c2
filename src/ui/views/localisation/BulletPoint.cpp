/*
 * Builds and fills one row of a bullet list. Template() lays out the objects and wires the two
 * weak references that the setters go through, so a row whose icon or text is unset or gone
 * ignores the matching call.
 */
#include "ui/views/localisation/BulletPoint.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/localisation/GenericText.h"

namespace game {

void BulletPoint::SetBulletIcon(engine::SpritePtr sprite) {
    if (engine::Image* image = bulletIcon.get()) image->sprite = std::move(sprite);
}

void BulletPoint::SetBulletText(const std::string& text) {
    if (TextControl* control = bulletText.get()) control->SetText(text);
}

BulletPoint* BulletPoint::NewInstance() const {
    // The new row is a fresh Template() row, not a clone of this object's children. Only the icon
    // sprite is carried over, so the caller still has to set the text.
    engine::GameObject* object = engine::GameObject::Instantiate(Template(), gameObject().Parent());
    auto* row = object->GetComponent<BulletPoint>();
    if (engine::Image* icon = bulletIcon.get()) row->SetBulletIcon(icon->sprite);
    return row;
}

engine::Prefab BulletPoint::Template() {
    return {"BulletPoint", [](engine::GameObject& root) {
                using engine::GameObject;
                using engine::RectTransform;
                RectTransform::Of(root);

                GameObject* iconObject = GameObject::Create("Icon", &root);
                RectTransform& iconRect = RectTransform::Of(*iconObject);
                iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
                iconRect.SetPivot({0, 0.5f});
                iconRect.SetSizeDelta({24, 24});
                auto* icon = iconObject->AddComponent<engine::Image>();

                GameObject* textObject = GameObject::Create("Text", &root);
                RectTransform& textRect = RectTransform::Of(*textObject);
                textRect.SetAnchors({0, 0}, {1, 1});
                // The icon takes the first 24 units from the left edge, so an inset of 32 leaves a
                // gap of 8 before the text.
                textRect.SetOffsetMin({32, 0});
                textRect.SetOffsetMax({0, 0});
                // Added before GenericText, whose Awake looks for a Text on its own object.
                textObject->AddComponent<engine::Text>();
                auto* label = textObject->AddComponent<GenericText>();

                auto* row = root.AddComponent<BulletPoint>();
                row->bulletIcon = icon;
                row->bulletText = label;
            }};
}

}  // namespace game
