/*
 * Builds a pop-up with one cell per reward on a circle and fills it on demand. The template
 * carries a single cell under an origin object, and ShowRewards clones or removes cells until
 * their number equals that of the value texts. It then places and fills them in order and leaves
 * opening and timed closing to the base class. The shared state is milestoneCollection, a list of
 * weak references whose index decides the place on the circle.
 */
#include "ui/views/dialogs/MilestoneCollectionModal.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout in the dialog's reference pixels: the circle of rewards fits the panel below its banner.
constexpr engine::Vector2 PANEL_SIZE{720, 820};
constexpr float ORIGIN_Y = -20;
constexpr engine::Vector2 SINGLE_SIZE{170, 200};
constexpr engine::Vector2 SINGLE_ICON_SIZE{130, 130};
// Wider than the 170 of the cell, so a value has more room than the picture.
constexpr engine::Vector2 SINGLE_TEXT_SIZE{220, 60};
constexpr float SINGLE_TEXT_FONT = 40;

constexpr const char* ARRANGE_ERROR = "Error when initializing MilestoneModal Collection";

}  // namespace

engine::Prefab MilestoneCollectionSingle::Template() {
    return PrefabSource::Make("MilestoneCollectionSingle", [](engine::GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta(SINGLE_SIZE);
        auto* single = root.AddComponent<MilestoneCollectionSingle>();
        engine::GameObject& icon = widgets::AddSized(root, "Icon", SINGLE_ICON_SIZE, {0.5f, 1});
        // Shifted down by half its height, 130 / 2 = 65, from the top of the cell; the value text
        // below is shifted up by 60 / 2 = 30 from the bottom.
        engine::RectTransform::Of(icon).SetAnchoredPosition({0, -SINGLE_ICON_SIZE.y / 2});
        single->icon = widgets::AddImage(icon, "");
        single->icon->preserveAspect = true;
        single->icon->raycastTarget = false;
        engine::GameObject& value = widgets::AddSized(root, "ValueText", SINGLE_TEXT_SIZE, {0.5f, 0});
        engine::RectTransform::Of(value).SetAnchoredPosition({0, SINGLE_TEXT_SIZE.y / 2});
        GenericText* text = widgets::AddText(value, "", SINGLE_TEXT_FONT, true);
        if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Center;
        single->valueText = text;
    });
}

engine::Prefab MilestoneCollectionModal::Template() {
    ModalFrame frame;
    BuildFrame(frame);
    // Must follow BuildFrame, which writes the smaller panel of the single-reward pop-up; its
    // sorting order is kept.
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<MilestoneCollectionModal>(
        "milestoneCollectionModal", frame, [](MilestoneCollectionModal& modal, ModalFrame& layout) {
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            // The frame's headline serves as the banner, so SetBannerText writes there.
            modal.bannerText = modal.headlineText.get();
            engine::GameObject& origin = widgets::AddPlaced(*parent, "Origin", {0, 0}, 0, ORIGIN_Y);
            modal.originPositionTransform = &origin;
            // ShowRewards clones its further cells from the front of the list, so the template
            // needs this first one.
            engine::GameObject* first = engine::GameObject::Instantiate(MilestoneCollectionSingle::Template(), &origin);
            modal.milestoneCollection.push_back(first->GetComponent<MilestoneCollectionSingle>());
        });
}

// This template sets no mainIcon, so RecordTargetHeight finds no picture and targetHeight stays 0.
void MilestoneCollectionModal::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
    RecordTargetHeight();
}

engine::Vector2 MilestoneCollectionModal::OffsetOf(size_t k, size_t n) {
    // Also keeps n = 0 away from the division below.
    if (n <= 1) return {0, 0};
    // Whole degrees, as the layout always had them: seven rewards step by 51.
    const int step = 360 / static_cast<int>(n);
    // With n = 4 the step is 90: k = 0 lands at (-185, 0), left of the origin, and k = 3 at 360
    // degrees, the top. With n = 7 the last reward stands at 357 degrees, just short of the top.
    const double radians = static_cast<double>((static_cast<int>(k) + 1) * step) * std::numbers::pi / 180.0;
    // (0, RADIUS) turned counter-clockwise about z.
    return {static_cast<float>(-RADIUS * std::sin(radians)), static_cast<float>(RADIUS * std::cos(radians))};
}

void MilestoneCollectionModal::SetMilestonePositionAtIndex(size_t idx, float x, float y, float /*z*/) {
    // An index past the end is ignored, as is a cell whose object is gone.
    if (idx >= milestoneCollection.size()) return;
    if (MilestoneCollectionSingle* single = milestoneCollection[idx].get())
        engine::RectTransform::Of(single->gameObject()).SetAnchoredPosition({x, y});
}

void MilestoneCollectionModal::RemoveMilestoneItemAtIndex(size_t idx) {
    if (idx >= milestoneCollection.size()) return;
    if (MilestoneCollectionSingle* single = milestoneCollection[idx].get())
        engine::GameObject::Destroy(&single->gameObject());
    // Later cells move down one index but keep their positions until they are placed again.
    milestoneCollection.erase(milestoneCollection.begin() + static_cast<std::ptrdiff_t>(idx));
}

// Dead references are left out, so an index in the result can differ from the one in
// milestoneCollection.
std::vector<MilestoneCollectionSingle*> MilestoneCollectionModal::GetMilestoneCollection() const {
    std::vector<MilestoneCollectionSingle*> singles;
    for (const auto& single : milestoneCollection) {
        if (MilestoneCollectionSingle* s = single.get()) singles.push_back(s);
    }
    return singles;
}

bool MilestoneCollectionModal::ShowRewards(const std::string& headline, const std::vector<std::string>& valueTexts,
                                           const std::vector<engine::SpritePtr>& icons, int32_t showSeconds) {
    const size_t n = valueTexts.size();
    // Rewards that went with their objects are no rewards.
    std::erase_if(milestoneCollection, [](const engine::WeakRef<MilestoneCollectionSingle>& s) { return !s; });
    engine::GameObject* origin = originPositionTransform.get();
    if (n == 0) {
        engine::Log::Info("[AnimationManager] A congratulation pop-up without rewards is not shown");
        return false;
    }
    // Checked before the banner or a cell is changed. Surplus icons are accepted and ignored.
    if (icons.size() < n || milestoneCollection.empty() || !origin) {
        engine::Log::Error(ARRANGE_ERROR);
        return false;
    }
    SetBannerText(headline);
    while (milestoneCollection.size() < n) {
        // The front reference is alive here, because dead ones were erased above and the list was
        // found not empty.
        auto* copy = PrefabSource::Clone<MilestoneCollectionSingle>(*milestoneCollection.front().get(), origin);
        if (!copy) {
            engine::Log::Error(ARRANGE_ERROR);
            return false;
        }
        milestoneCollection.push_back(copy);
    }
    while (milestoneCollection.size() > n) RemoveMilestoneItemAtIndex(milestoneCollection.size() - 1);
    // Reused cells are placed again too, since an offset depends on n: k = 0 is at (0, 0) for one
    // reward but at about (-160, -92) for three.
    for (size_t k = 0; k < n; ++k) {
        MilestoneCollectionSingle* single = milestoneCollection[k].get();
        single->gameObject().SetActive(true);
        const engine::Vector2 offset = OffsetOf(k, n);
        SetMilestonePositionAtIndex(k, offset.x, offset.y, 0);
        single->SetMilestoneValueText(valueTexts[k]);
        single->SetMilestoneIcon(icons[k]);
    }
    // Comes last, so the pop-up opens with its cells already filled.
    ShowModalForSeconds(showSeconds);
    return true;
}

}  // namespace game
