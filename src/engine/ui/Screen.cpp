/*
 * Keeps the current screen size in shared UI state and passes a new one on to the canvases.
 */
#include "engine/ui/Screen.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
};
}  // namespace

int Screen::width() {
    return detail::UiState<ScreenState>().width;
}
int Screen::height() {
    return detail::UiState<ScreenState>().height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
                     " refused; it stays " + std::to_string(Screen::width()) + "x" +
                     std::to_string(Screen::height()));
        return;
    }
    auto& s = detail::UiState<ScreenState>();
    s.width = width;
    s.height = height;
    // Both numbers are stored before the counter moves and the canvases refresh, so they lay out
    // with the new size; setting the same size again still counts as a change.
    ++sizeChanges;
    Canvas::WakeAllAsleep();
    Canvas::RefreshAll();
}

}  // namespace engine
