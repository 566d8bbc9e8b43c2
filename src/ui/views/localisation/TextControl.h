#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"

namespace game {

// The outline a highlighted text gets when it has no width of its own.
inline constexpr float HIGHLIGHT_OUTLINE_WIDTH = 3;

// What code shows text through: screen and world texts, self-sizing texts and the texts of buttons.
class TextControl : public engine::Component {
public:
    enum class TextControlType : int32_t { DefaultText = 0 };

    // There is only one kind; every element ignores it.
    virtual void SetType(TextControlType type) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetHighlight(bool highlight) = 0;
    virtual void IgnoreI18N(bool ignore) = 0;
};

}  // namespace game
