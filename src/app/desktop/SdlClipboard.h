/*
 * Passes text between the game's clipboard service and the desktop through SDL; a failed copy is
 * logged, a failed read gives an empty string.
 */
#pragma once

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "services/player/Clipboard.h"

namespace desktop {

// The system clipboard of the window's desktop.
class SdlClipboard : public game::ClipboardService {
public:
    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            engine::Log::Warning(std::string("[Clipboard] Not copied: ") + SDL_GetError());
    }
    std::string GetText() override {
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        // SDL hands over ownership of the text, so it is freed once copied.
        SDL_free(text);
        return result;
    }
};

}  // namespace desktop
