/*
 * Shows a line of text on its own canvas and takes it away again after a delay. The template holds
 * a root with the canvas and a wrapper below it with background and text; showing and hiding
 * switch only the wrapper, so the component's own object stays active. ShowForSeconds sets the
 * text, shows the wrapper and starts the routine that hides it and, if asked, has the object
 * destroyed from the main loop.
 */
#include "ui/views/dialogs/InfoBanner.h"

#include "engine/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout in the game canvas's reference pixels (1080 x 1920).
constexpr engine::Vector2 REFERENCE_SIZE{1080, 1920};
// Narrower than the 1080 reference width by 120, which leaves 60 free on each side when centred.
constexpr engine::Vector2 WRAPPER_SIZE{960, 150};
// Above the middle of the screen, clear of the top bar.
constexpr engine::Vector2 WRAPPER_ANCHOR{0.5f, 0.7f};
constexpr float TEXT_INSET = 24;
constexpr float FONT_SIZE = 44;
constexpr engine::Color BACKGROUND{0.08f, 0.1f, 0.16f, 0.88f};
constexpr const char* BACKGROUND_SPRITE = "Modals/info_banner";

}  // namespace

engine::Prefab InfoBanner::Template() {
    return PrefabSource::Make("InfoBanner", [](engine::GameObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->sortingOrder = SORTING_ORDER;
        auto* scaler = root.AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(REFERENCE_SIZE);
        scaler->SetMatchWidthOrHeight(0);
        auto* banner = root.AddComponent<InfoBanner>();
        engine::GameObject& wrapper = widgets::AddSized(root, "InfoBannerWrapper", WRAPPER_SIZE, WRAPPER_ANCHOR);
        engine::Image* background = widgets::AddImage(wrapper, BACKGROUND_SPRITE);
        background->color = BACKGROUND;
        // Keeps the background from catching taps meant for the game below.
        background->raycastTarget = false;
        engine::GameObject& label = widgets::AddStretched(wrapper, "InfoText", TEXT_INSET);
        GenericText* text = widgets::AddText(label, "", FONT_SIZE, true);
        if (engine::Text* element = text->TextElement()) element->alignment = engine::Text::Alignment::Center;
        banner->infoText = text;
        banner->infoBannerWrapper = &wrapper;
    });
}

// A template without a build function gives null silently. One that builds an object without the
// component logs an error and destroys that object, so no stray canvas stays in the scene.
InfoBanner* InfoBanner::NewInstance(const engine::Prefab& templ) {
    if (!templ.build) return nullptr;
    engine::GameObject* object = engine::GameObject::Instantiate(templ, nullptr, engine::Vector3{0, 0, 1});
    auto* banner = object->GetComponent<InfoBanner>();
    if (!banner) {
        engine::Log::Error("[InfoBanner] The banner template carries no InfoBanner");
        engine::GameObject::Destroy(object);
    }
    return banner;
}

// Starts hidden, whatever state the template's wrapper has.
void InfoBanner::Awake() {
    SetInfoText(infoTextRaw);
    if (engine::GameObject* wrapper = infoBannerWrapper.get()) wrapper->SetActive(false);
}

// Each call starts its own timer and leaves an earlier one running, so a banner should carry one
// message at a time.
void InfoBanner::ShowForSeconds(const std::string& text, float duration, bool destroy) {
    infoTextRaw = text;
    SetInfoText(text);
    Show();
    StartCoroutine(HideAfter(duration, destroy));
}

engine::Task<void> InfoBanner::HideAfter(float duration, bool destroy) {
    co_await engine::Delay(duration);
    Hide(false);
    if (!destroy) co_return;
    // Not from inside this routine: destroying the object ends the routine that is running.
    std::weak_ptr<InfoBanner> weak = WeakSelf<InfoBanner>();
    // The banner may be destroyed between the post and its run, hence the weak pointer. The
    // IsDestroyed check covers an object that is destroyed but still held in memory.
    engine::MainLoop::Current().Post([weak] {
        if (auto banner = weak.lock(); banner && !banner->IsDestroyed()) banner->HideAndDestroy();
    });
}

void InfoBanner::SetInfoText(const std::string& text) {
    if (TextControl* t = infoText.get()) t->SetText(text);
}

// Sets the text again from infoTextRaw, so a text given only to SetInfoText is replaced here.
void InfoBanner::Show() {
    if (engine::GameObject* wrapper = infoBannerWrapper.get()) wrapper->SetActive(true);
    SetInfoText(infoTextRaw);
}

void InfoBanner::Hide(bool destroy) {
    if (engine::GameObject* wrapper = infoBannerWrapper.get()) wrapper->SetActive(false);
    if (destroy) HideAndDestroy();
}

void InfoBanner::HideAndDestroy() {
    if (engine::GameObject* wrapper = infoBannerWrapper.get()) wrapper->SetActive(false);
    engine::GameObject::Destroy(&gameObject());
}

// Also false when a parent of the wrapper is inactive.
bool InfoBanner::IsShown() const {
    const engine::GameObject* wrapper = infoBannerWrapper.get();
    return wrapper && wrapper->activeInHierarchy();
}

}  // namespace game
