/*
 * Gives names to the resource paths of button faces, icons and manager pictures, so that widgets
 * refer to a purpose and not to a file. The paths are compile-time constants and can be read
 * without a Style object; StandardButton's look table takes its faces and icons from here. Only
 * the loaded flag belongs to the singleton instance, which sets it in Start. Several names may
 * lead to one path, so repointing a name affects one purpose, while replacing a picture changes
 * all names that share it.
 */
#pragma once

#include "core/state/Singleton.h"

namespace game {

// Resource paths of the shared pictures (sprites, without file extension), loaded by path from the
// app's resources. A button face is the pair of sprites at its path followed by "_top" and "_bottom".
class Style : public Singleton<Style> {
public:
    // Two layers: four colour bases, then one name per purpose that refers to a base. Recolour one
    // kind of button by changing its alias; changing a base recolours its whole group.
    struct ButtonPaths {
        // The bases are not complete sprite names. GREEN becomes "Buttons/button_green_top" and
        // "Buttons/button_green_bottom" when StandardButton loads it, so both sprites have to
        // exist for each base in use.
        static constexpr const char* GREEN = "Buttons/button_green";
        static constexpr const char* BLUE = "Buttons/button_blue";
        static constexpr const char* RED = "Buttons/button_red";
        static constexpr const char* YELLOW = "Buttons/button_yellow";

        // Green group. The bases must stay declared above the aliases, since each initialiser
        // reads one of them.
        static constexpr const char* supercashButtonImg = GREEN;
        static constexpr const char* fiatButtonImg = GREEN;
        static constexpr const char* hireManagerButtonImg = GREEN;
        static constexpr const char* claimRewardButtonImg = GREEN;
        static constexpr const char* shopReferenceButtonImg = GREEN;
        static constexpr const char* adBuildControlImg = GREEN;
        static constexpr const char* barrierCompleteBuildControlImg = GREEN;
        static constexpr const char* boostButtonBottomBarImg = GREEN;
        static constexpr const char* acceptRatingButton = GREEN;
        static constexpr const char* confirmationButtonGreenImg = GREEN;

        // Blue group, which includes the standard building control, most of the bottom bar and the
        // neutral dialog buttons.
        static constexpr const char* cashButtonImg = BLUE;
        static constexpr const char* upgradeButtonImg = BLUE;
        static constexpr const char* useBoostButtonImg = BLUE;
        static constexpr const char* standardBuildControlImg = BLUE;
        static constexpr const char* freeEntityBuildControlImg = BLUE;
        static constexpr const char* statisticsButtonBottomBarImg = BLUE;
        static constexpr const char* inventoryButtonBottomBarImg = BLUE;
        static constexpr const char* shopButtonBottomBarImg = BLUE;
        static constexpr const char* worldButtonBottomBarImg = BLUE;
        static constexpr const char* rejectRatingButton = BLUE;
        static constexpr const char* confirmationButtonImg = BLUE;
        static constexpr const char* dismissButtonImg = BLUE;

        // Red group: settings, selling a manager and deleting the savegame.
        static constexpr const char* settingsButtonImg = RED;
        static constexpr const char* sellManagerButtonImg = RED;
        static constexpr const char* deleteSavegameImg = RED;

        // Yellow group: assigning, unassigning and resetting managers, and the shop category
        // buttons.
        static constexpr const char* assignManagerButtonImg = YELLOW;
        static constexpr const char* unassignManagerButtonImg = YELLOW;
        static constexpr const char* resetManagersButtonImg = YELLOW;
        static constexpr const char* shopSupercashButtonImg = YELLOW;
        static constexpr const char* shopInstantCashButtonImg = YELLOW;
        static constexpr const char* shopBoostItemsButtonImg = YELLOW;
        static constexpr const char* shopChipsButtonImg = YELLOW;
    };

    // Unlike button faces, icon paths are used as they stand when they go through
    // SetButtonIconFromPath, with no ending added.
    struct IconPaths {
        static constexpr const char* supercashIcon = "Icons/Icon_Diamond2";
        static constexpr const char* moneyIcon = "Icons/cash_icon";
        static constexpr const char* shopIcon = "Icons/shop_icon";
        static constexpr const char* chipIcon = "Icons/chips_icon";
        static constexpr const char* adIcon = "Icons/tv_icon";
        // An exception among the icons: the daily reward row uses it as a face, so StandardButton
        // adds the endings and loads "Icons/daily_reward_top" and "Icons/daily_reward_bottom".
        static constexpr const char* presentIcon = "Icons/daily_reward";
        static constexpr const char* rocketIcon = "Icons/rocket_icon";
        // Same picture as moneyIcon under a separate name, so the shop button can change without
        // the price buttons.
        static constexpr const char* instantCashIcon = "Icons/cash_icon";
        static constexpr const char* statisticsIcon = "Icons/statistics_icon";
        static constexpr const char* inventoryIcon = "Icons/inventory_icon";
        // Shares its picture with adIcon; this name serves the boost button of the bottom bar.
        static constexpr const char* adBoostIcon = "Icons/tv_icon";
        static constexpr const char* worldIcon = "Icons/world_icon";
        static constexpr const char* trashIcon = "Icons/trash_icon";
        static constexpr const char* soundEffectIcon = "Icons/Icon_Volume";
        static constexpr const char* musicIcon = "Icons/Icon_Music";
        static constexpr const char* ratingIcon = "Icons/like";
        static constexpr const char* ideaIcon = "Icons/light-bulb";
        // Privacy, terms and imprint all show the same menu picture.
        static constexpr const char* privacyIcon = "Icons/menu";
        static constexpr const char* termsIcon = "Icons/menu";
        static constexpr const char* imprintIcon = "Icons/menu";
        static constexpr const char* bottleneckPointerIcon = "Icons/bottleneck_2";
        static constexpr const char* standardPointerIcon = "Icons/pointer";
        // Eight names for three pictures: junior uses manager_1, senior manager_2, and executive
        // and CEO both use manager_3. Male and female names of a rank are equal at present but can
        // be pointed at different files.
        static constexpr const char* managerJuniorProfileMaleIcon = "Icons/manager_1";
        static constexpr const char* managerJuniorProfileFemaleIcon = "Icons/manager_1";
        static constexpr const char* managerSeniorProfileMaleIcon = "Icons/manager_2";
        static constexpr const char* managerSeniorProfileFemaleIcon = "Icons/manager_2";
        static constexpr const char* managerExecutiveProfileMaleIcon = "Icons/manager_3";
        static constexpr const char* managerCEOProfileMaleIcon = "Icons/manager_3";
        static constexpr const char* managerExecutiveProfileFemaleIcon = "Icons/manager_3";
        static constexpr const char* managerCEOProfileFemaleIcon = "Icons/manager_3";
    };

    // Four manager states drawn with two pictures: coloured for the normal figure and the active
    // boost, grey for the placeholder and the cooldown.
    struct GameImagePaths {
        static constexpr const char* managerFigure = "GameImages/manager_placeholder_color";
        static constexpr const char* managerFigureActiveBoost = "GameImages/manager_placeholder_color";
        static constexpr const char* managerFigurePlaceholder = "GameImages/manager_placeholder_grey";
        static constexpr const char* managerFigureCooldown = "GameImages/manager_placeholder_grey";
    };

    // False until the object has started; the loading scene waits for it.
    bool isLoaded = false;
    bool IsLoaded() const { return isLoaded; }

protected:
    // The only place in this class that sets the flag; nothing here sets it back.
    void Start() override { isLoaded = true; }
};

}  // namespace game
