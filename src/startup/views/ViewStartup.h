#pragma once

namespace game {

// Adds the views' parts of the game's start-up (ViewStartupSteps): the dialog handlers, the HUD and
// focus overlays, the animations and the confirmation dialogues. Once per program, before the game
// state is made; later calls do nothing.
void RegisterViewStartup();

}  // namespace game
