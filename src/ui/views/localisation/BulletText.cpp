/*
 * Fills a bullet list from a vector of texts and either one shared icon or one icon per text. Both
 * SetBullets calls take the same path: refill the rows already there, hide the surplus, then
 * append what is lacking. The row vector is never shortened here, so a row's index stays the index
 * of its text. Fill is the step that translates the text, sets the icon and shows the row.
 */
#include "ui/views/localisation/BulletText.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/Icons.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

engine::SpritePtr ListPointSprite() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    Icons* icons = registry ? registry->icons.get() : nullptr;
    return icons ? icons->listPoint : nullptr;
}

// The scene's row template, or the built-in one while the scene has none.
engine::Prefab RowTemplate() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    BasicElements* elements = registry ? registry->basicElements.get() : nullptr;
    // A prefab without a build function counts as not set.
    if (elements && elements->bulletPoint.build) return elements->bulletPoint;
    return BulletPoint::Template();
}

}  // namespace

engine::GameObject& BulletText::Wrapper() {
    if (engine::GameObject* wrapper = bulletWrapper.get()) return *wrapper;
    return gameObject();
}

std::string BulletText::RowText(const std::string& text) const {
    return translate ? Translator::Instance().T(text) : text;
}

BulletPoint* BulletText::NewRowFromTemplate() {
    engine::GameObject* object = engine::GameObject::Instantiate(RowTemplate(), &Wrapper());
    BulletPoint* row = object->GetComponent<BulletPoint>();
    // A template without a BulletPoint gets a bare one. Its references are unset, so Fill can then
    // only activate the object.
    return row ? row : object->AddComponent<BulletPoint>();
}

void BulletText::Fill(BulletPoint& row, const std::string& text, const engine::SpritePtr& icon) {
    row.SetBulletText(RowText(text));
    row.SetBulletIcon(icon);
    // Brings back a row that an earlier, shorter list had hidden.
    row.gameObject().SetActive(true);
}

void BulletText::HideFrom(size_t first) {
    for (size_t i = first; i < bulletPoints.size(); ++i) {
        if (BulletPoint* row = bulletPoints[i].get()) row->gameObject().SetActive(false);
    }
}

void BulletText::SetBullets(const std::vector<std::string>& texts, engine::SpritePtr icon) {
    if (!icon) icon = ListPointSprite();
    // Taken before rows are added. With 3 rows and 5 texts, rows 0 to 2 are refilled, nothing is
    // hidden and rows 3 and 4 are created; with 1 text, row 0 is refilled and rows 1 and 2 are
    // hidden.
    const size_t existing = bulletPoints.size();
    for (size_t i = 0; i < std::min(texts.size(), existing); ++i) {
        if (BulletPoint* row = bulletPoints[i].get()) Fill(*row, texts[i], icon);
    }
    HideFrom(texts.size());
    for (size_t i = existing; i < texts.size(); ++i) {
        BulletPoint* row = NewRowFromTemplate();
        bulletPoints.emplace_back(row);
        Fill(*row, texts[i], icon);
    }
}

void BulletText::SetBullets(const std::vector<std::string>& texts, const std::vector<engine::SpritePtr>& icons) {
    // Checked before any row is touched, because the loops below read icons[i] for each text.
    if (icons.size() != texts.size()) {
        engine::Log::Error("missing sprites !!!");
        return;
    }
    const size_t existing = bulletPoints.size();
    for (size_t i = 0; i < std::min(texts.size(), existing); ++i) {
        if (BulletPoint* row = bulletPoints[i].get()) Fill(*row, texts[i], icons[i]);
    }
    HideFrom(texts.size());
    for (size_t i = existing; i < texts.size(); ++i) {
        // New rows copy the first one; a list without rows starts from the row template.
        BulletPoint* first = bulletPoints.empty() ? nullptr : bulletPoints.front().get();
        BulletPoint* row = nullptr;
        if (first) {
            row = first->NewInstance();
            // NewInstance puts the row under the first row's parent, which need not be the
            // wrapper.
            row->gameObject().SetParent(&Wrapper(), false);
        } else {
            row = NewRowFromTemplate();
        }
        bulletPoints.emplace_back(row);
        Fill(*row, texts[i], icons[i]);
    }
}

}  // namespace game
