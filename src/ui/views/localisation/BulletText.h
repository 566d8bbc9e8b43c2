#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/BulletPoint.h"

namespace game {

// A bullet list. Rows are reused: a shorter list hides the rows it does not need, a longer one adds
// rows that stay for later calls.
class BulletText : public engine::Component {
public:
    // Holds the rows; the list's own object when not set.
    engine::WeakRef<engine::GameObject> bulletWrapper;
    std::vector<engine::WeakRef<BulletPoint>> bulletPoints;
    // Row texts are translated unless cleared.
    bool translate = true;

    // One icon for every row; without one, the catalogue's list point.
    void SetBullets(const std::vector<std::string>& texts, engine::SpritePtr icon = nullptr);
    // One icon per row; a list of another length changes nothing (logged).
    void SetBullets(const std::vector<std::string>& texts, const std::vector<engine::SpritePtr>& icons);

private:
    engine::GameObject& Wrapper();
    std::string RowText(const std::string& text) const;
    BulletPoint* NewRowFromTemplate();
    void Fill(BulletPoint& row, const std::string& text, const engine::SpritePtr& icon);
    void HideFrom(size_t first);
};

}  // namespace game
