/*
 * Turns the language code of SDL's first preferred locale into a device language, reading it
 * before the list that holds it is freed.
 */
#include "app/desktop/SystemLocale.h"

#include <SDL.h>

#include "ui/localisation/DeviceLanguage.h"

namespace desktop {

std::optional<std::string> PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::nullopt;
    std::optional<std::string> language;
    if (locales[0].language) language = game::DeviceLanguage::OfLocaleCode(locales[0].language);
    SDL_free(locales);
    return language;
}

}  // namespace desktop
