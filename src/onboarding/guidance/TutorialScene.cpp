/*
 * Holds the one scene pointer the whole program shares, with a base instance as fallback.
 */
#include "onboarding/guidance/TutorialScene.h"

namespace game {

namespace {

TutorialScene*& Installed() {
    static TutorialScene* installed = nullptr;
    return installed;
}

}  // namespace

TutorialScene& TutorialScene::Current() {
    static TutorialScene nothingOnScreen;
    TutorialScene* installed = Installed();
    return installed ? *installed : nothingOnScreen;
}

// Installing null brings the base answers back.
void TutorialScene::Install(TutorialScene* scene) {
    Installed() = scene;
}

}  // namespace game
