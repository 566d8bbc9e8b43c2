/*
 * Registers the loading scene and the game scene under fixed indices and builds each one from
 * code. StartGame() registers both and then loads the loading scene. Each builder creates its
 * objects first and then passes them through public fields to the components that run the scene:
 * Loading and LoadingView in the first, LoadSomeGameObject in the second. Both canvases are scaled
 * the same way, so sizes and offsets here are in units of the 1080 x 1920 reference screen.
 */
#include "world/views/GameScenes.h"

#include "economy/views/ItemCardNew.h"

#include "ads/AdMobManager.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "chain/views/DetailStatisticsElement.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/views/FocusOverlay.h"
#include "services/player/SoundManager.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/dialogs/InfoBanner.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/views/ChainScene.h"
#include "world/scene/Game.h"
#include "world/views/LoadSomeGameObject.h"
#include "world/startup/Loading.h"
#include "world/views/LoadingView.h"
#include "world/views/Pointer.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// The layout of the loading scene's pages, on the reference screen.
constexpr Vector2 SCREEN_SIZE{1080, 1920};
// Shared by the privacy text and the loading tip.
constexpr Vector2 PAGE_TEXT_SIZE{900, 300};
// On the 1080 wide canvas a centred bar of 800 leaves 140 units free on each side.
constexpr Vector2 BAR_SIZE{800, 60};
constexpr Vector2 VERSION_SIZE{400, 50};
// The offsets from here to BAR_Y are measured from the middle of the screen, since their objects
// are anchored at {0.5, 0.5}; negative values lie below it.
constexpr float PRIVACY_TEXT_Y = 300;
constexpr float READ_BUTTON_Y = -100;
constexpr float ACCEPT_BUTTON_Y = -300;
constexpr float TIP_Y = -500;
constexpr float BAR_Y = -650;
// Measured from the bottom edge, as the version text is anchored at {0.5, 0}.
constexpr float VERSION_Y = 40;

// Adds a child of the given size and shifts it vertically from its anchor. The horizontal offset
// is always 0, so the anchor's x alone decides the column; all callers use 0.5, the middle.
GameObject& Placed(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor, float y) {
    GameObject& object = widgets::AddSized(parent, name, size, anchor);
    RectTransform::Of(object).SetAnchoredPosition({0, y});
    return object;
}

// A root object of the scene that only carries one component (the ad networks keep theirs alive).
template <class T>
T* OnOwnRoot(const char* name) {
    // Created without a parent, so the object does not belong to the loading canvas and its
    // lifetime is not tied to it.
    return GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void GameScenes::Register(engine::SceneManager& scenes) {
    // The game scene's start-up awaits its views.
    RegisterViewStartup();
    // Only the builder's address is passed on; no scene object is created during registration.
    scenes.RegisterScene(LOADING_SCENE_INDEX, LOADING_SCENE_NAME, &GameScenes::BuildLoadingScene);
    scenes.RegisterScene(GAME_SCENE_INDEX, GAME_SCENE_NAME, &GameScenes::BuildGameScene);
}

// Registration has to come first, because the load refers to the scene by its index alone.
void GameScenes::StartGame(engine::SceneManager& scenes) {
    Register(scenes);
    scenes.LoadScene(LOADING_SCENE_INDEX);
}

// The layouts are made for a 1080 x 1920 canvas: on any other screen the scaler keeps the width, so
// every bar fits across and taller phones get more room in between.
static void ScaleWithScreen(GameObject& canvas) {
    // Both builders add the Canvas component before they call this.
    auto* scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SCREEN_SIZE);
    // 0 matches the width only, so the scale is screen width / 1080. A 1080 x 2400 screen has
    // scale 1 and a canvas 2400 units high, 480 more than the reference; a 1440 x 2560 screen has
    // scale 1.33 and again 1080 x 1920 units.
    scaler->SetMatchWidthOrHeight(0);
}

// Works in a fixed order: the ad managers, the inactive canvas with its two pages, the components
// that refer to them, and activation at the very end. New references belong before that last step.
void GameScenes::BuildLoadingScene() {
    // The four managers are kept in locals because Loading receives them further down.
    auto* adMob = OnOwnRoot<AdMobManager>("AdMobManager");
    auto* engineAds = OnOwnRoot<EngineAdsManager>("EngineAdsManager");
    auto* facebook = OnOwnRoot<FacebookAdManager>("FacebookAdManager");
    auto* ironSource = OnOwnRoot<IronSourceAdManager>("IronSourceAdManager");

    // Built inactive, so the scene component's creation step runs once its references are wired.
    GameObject* root = GameObject::Create("LoadingCanvas");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    RectTransform::Of(*root).SetSizeDelta(SCREEN_SIZE);
    ScaleWithScreen(*root);

    // This page and the loading page both fill the canvas and are both left active here;
    // LoadingView receives the two containers.
    GameObject& privacy = widgets::AddStretched(*root, "PrivacyContainer");
    GameObject& privacyText = Placed(privacy, "PrivacyText", PAGE_TEXT_SIZE, {0.5f, 0.5f}, PRIVACY_TEXT_Y);
    widgets::AddText(privacyText,
                     "We care about your privacy. Please read and accept our privacy policy to play the game.");
    GameObject& readObject = Placed(privacy, "ReadPrivacyButton", {}, {0.5f, 0.5f}, READ_BUTTON_Y);
    // The content kind must match the component fetched next: Text goes with TextButton, IconText
    // with IconTextButton below. The result is used without a null check.
    widgets::BuildTemplateButton(readObject, widgets::TemplateContent::Text);
    auto* read = readObject.GetComponent<TextButton>();
    read->text = "Privacy policy";
    GameObject& acceptObject = Placed(privacy, "AcceptPrivacyButton", {}, {0.5f, 0.5f}, ACCEPT_BUTTON_Y);
    widgets::BuildTemplateButton(acceptObject, widgets::TemplateContent::IconText);
    auto* accept = acceptObject.GetComponent<IconTextButton>();
    accept->text = "Accept";

    GameObject& loadingPage = widgets::AddStretched(*root, "LoadingContainer");
    GameObject& tip = Placed(loadingPage, "LoadingText", PAGE_TEXT_SIZE, {0.5f, 0.5f}, TIP_Y);
    // Starts empty; LoadingView gets it as its loadingTextMessage.
    GenericText* tipText = widgets::AddText(tip, "", 36, true);
    GameObject& barObject = Placed(loadingPage, "Progressbar", BAR_SIZE, {0.5f, 0.5f}, BAR_Y);
    // Instantiated inside barObject, which supplies the position and the 800 x 60 area.
    GameObject* bar = GameObject::Instantiate(ProgressbarController::Template(), &barObject);

    // A child of the canvas root rather than of a page, so hiding either page does not hide it.
    GameObject& version = Placed(*root, "VersionText", VERSION_SIZE, {0.5f, 0}, VERSION_Y);
    GenericText* versionText = widgets::AddText(version, "", 28, true);
    // Only the object is switched off; LoadingView still gets the text component and can fill it
    // while it is hidden.
    version.SetActive(false);

    LoadingView::RegisterDataLoaders();  // before the rules take their list of loaders
    // Loading and LoadingView sit on the still inactive root, so their fields can be filled after
    // AddComponent.
    auto* loading = root->AddComponent<Loading>();
    loading->adMobManager = adMob;
    loading->engineAdsManager = engineAds;
    loading->facebookAdManager = facebook;
    loading->ironsourceAdManager = ironSource;
    auto* page = root->AddComponent<LoadingView>();
    page->loadingTextMessage = tipText;
    page->progressbar = bar->GetComponent<ProgressbarController>();
    page->loadingContainer = &loadingPage;
    page->privacyContainer = &privacy;
    page->readPrivacyButton = read;
    page->acceptPrivacyButton = accept;
    page->versionText = versionText;
    // Comes after all of the page's fields are set and before the root is activated, so the page
    // is tied to its rules before either component starts running.
    page->Bind(*loading);
    root->SetActive(true);
}

void GameScenes::BuildGameScene() {
    // The camera controller's start step comes first: it creates the game-state root that the
    // bootstrap's start step then loads.
    GameObject* mainCamera = GameObject::Create("Main Camera");
    // The camera and the Game component share one object, created ahead of everything else in the
    // scene.
    mainCamera->AddComponent<engine::Camera>();
    mainCamera->AddComponent<Game>();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    RectTransform::Of(*canvas).SetSizeDelta(SCREEN_SIZE);
    ScaleWithScreen(*canvas);
    // Over the whole canvas, so the bars sit at its edges.
    auto* uiOverlay = widgets::AddStretched(*canvas, "UIOverlay").AddComponent<UIOverlay>();
    uiOverlay->BuildBars();
    auto* focusOverlay = FocusOverlay::Build(*canvas);
    // The dialogs and basic elements go on the same canvas as the bars and so follow the same
    // scaling.
    GameObject* modals = GameObject::Instantiate(ModalCollection::Template(), canvas);
    GameObject* elements = GameObject::Instantiate(BasicElements::Template(), canvas);
    auto* soundManager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // A root object outside the canvas, so the canvas scaling does not touch the chain scenes
    // parented here. ChainScene::GetWorldContainer() returns it once the bootstrap has copied it
    // into the registry.
    GameObject* worldContainer = GameObject::Create("WorldContainer");

    // The fields are filled after AddComponent, which works because the bootstrap reads them in
    // its start step and not on creation. Anything it should publish must be set before this
    // builder returns.
    auto* bootstrap = GameObject::Create("LoadSomeGameObject")->AddComponent<LoadSomeGameObject>();
    bootstrap->modalCollection = modals->GetComponent<ModalCollection>();
    bootstrap->basicElements = elements->GetComponent<BasicElements>();
    bootstrap->worldContainer = worldContainer;
    // The templates from here on are passed as prefabs, not as finished objects. The bootstrap
    // instantiates only the pointer and the icons itself and hands the others to the registry as
    // they are.
    bootstrap->pointerTemplate = Pointer::Template();
    bootstrap->infoBannerTemplate = InfoBanner::Template();
    bootstrap->uiOverlay = uiOverlay;
    bootstrap->focusOverlay = focusOverlay;
    bootstrap->soundManager = soundManager;
    bootstrap->iconsTemplate = Icons::Template();
    // ChainScene::GetTemplate() prefers this prefab once it is in the registry, unless it has
    // already built its shared template.
    bootstrap->glimberryWorldPcTemplate = ChainScene::Template();
    bootstrap->detailStatisticsElementTemplate = DetailStatisticsElement::Template();
    bootstrap->itemCardTemplateNew = ItemCardNew::Template();
    bootstrap->itemCardPremiumTemplate = ItemCardNew::PremiumTemplate();
    // The offer-card, notification and boost-icon templates are set here as their views come
    // to exist.
}

}  // namespace game
