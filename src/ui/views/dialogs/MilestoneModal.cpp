/*
 * Builds a pop-up for one reward, fits its picture to a fixed height and closes it when a
 * countdown ends. Awake records the height of the picture as laid out, and SetIcon scales later
 * sprites to it, so the recording has to come first. ShowModalForSeconds opens the pop-up through
 * ModalHandler and polls a ticker once a second; the timer and the handler's callback both end in
 * Close.
 */
#include "ui/views/dialogs/MilestoneModal.h"

#include <memory>

#include "core/values/TickerObservableType.h"
#include "engine/RxTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the pop-up's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{640, 620};
constexpr engine::Vector2 ICON_SIZE{260, 260};
constexpr engine::Vector2 VALUE_SIZE{560, 110};
constexpr float ICON_Y = 40;
constexpr float VALUE_Y = -170;
constexpr float VALUE_FONT = 60;

}  // namespace

// Callers may change the frame afterwards, as the collection pop-up does with the panel size.
void MilestoneModal::BuildFrame(ModalFrame& frame) {
    frame.panelSize = PANEL_SIZE;
    frame.sortingOrder = SORTING_ORDER;
}

engine::Prefab MilestoneModal::Template() {
    ModalFrame frame;
    BuildFrame(frame);
    return StandardModalBuilder::Template<MilestoneModal>(
        "newMilestoneModal", frame, [](MilestoneModal& modal, ModalFrame& layout) {
            // Above the heads-up display, which is drawn over the screen rather than by the camera.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            // The frame's headline is the banner; it shows its text untranslated.
            modal.bannerText = modal.headlineText.get();
            engine::GameObject& icon = widgets::AddPlaced(*parent, "MainIcon", ICON_SIZE, 0, ICON_Y);
            modal.mainIcon = widgets::AddImage(icon, "");
            modal.mainIcon->preserveAspect = true;
            // The picture takes no taps, so it does not block what lies behind it.
            modal.mainIcon->raycastTarget = false;
            GenericText* value =
                widgets::AddText(widgets::AddPlaced(*parent, "ValueText", VALUE_SIZE, 0, VALUE_Y), "", VALUE_FONT, true);
            if (engine::Text* t = value->TextElement()) t->alignment = engine::Text::Alignment::Center;
            modal.valueText = value;
        });
}

void MilestoneModal::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
    RecordTargetHeight();
}

// Without a picture targetHeight stays as it is, and at 0 SetIcon does no scaling.
void MilestoneModal::RecordTargetHeight() {
    if (engine::Image* icon = mainIcon.get()) targetHeight = icon->rectTransform().rect().height;
}

void MilestoneModal::SetBannerText(const std::string& text) {
    if (TextControl* t = bannerText.get()) t->SetText(text);
}

void MilestoneModal::SetValueText(const std::string& text) {
    if (TextControl* t = valueText.get()) t->SetText(text);
}

void MilestoneModal::SetIcon(engine::SpritePtr sprite) {
    engine::Image* icon = mainIcon.get();
    if (!icon) return;
    engine::Transform& t = icon->transform();
    // Back to scale 1 first, so the factor of an earlier sprite does not carry over.
    t.localScale = engine::Vector3::One();
    icon->sprite = std::move(sprite);
    const float rendered = icon->rectTransform().rect().height;
    // Avoids a division by zero and leaves the picture at scale 1.
    if (rendered <= 0 || targetHeight <= 0) return;
    // A target of 260 and a rect 130 high give 2; x and y share the factor, which keeps the
    // proportions.
    const float factor = targetHeight / rendered;
    t.localScale = {factor, factor, 1};
}

void MilestoneModal::ShowModalForSeconds(int32_t seconds) {
    // The shutdown check comes first, so Instance is not called while the handler is being torn
    // down.
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!handler) return;
    // A closed pop-up has no countdown left running.
    if (!IsOpen()) countdowns.Clear();
    // The callbacks hold the pop-up weakly and so do not keep it alive; once it is gone they do
    // nothing.
    std::weak_ptr<MilestoneModal> weak = WeakSelf<MilestoneModal>();
    handler->OpenModal(this, {}, [weak](CloseType) {
        if (auto modal = weak.lock()) modal->Close();
    });
    // Read at once and then every second; each countdown ends with the pop-up's next close.
    auto countdown = std::make_shared<GameTicker>(seconds);
    // The first tick comes without delay, so a count of 0 or less closes the pop-up at once.
    engine::rx::Timer(0, 1.0)
        .TakeUntil(CloseAsObservable())
        .Subscribe([weak, countdown](const int64_t&) {
            auto modal = weak.lock();
            if (modal && countdown->Value() <= 0) modal->Close();
        })
        .AddTo(countdowns);
}

}  // namespace game
