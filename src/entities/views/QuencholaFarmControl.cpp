/*
 * Builds a farm floor's object tree and passes the values pushed into it on to texts, animators
 * and child views. Build creates three alternative looks (add, basic, barrier) plus a build panel,
 * and SetFloorMode decides which of them are on. InitSkin stores the skin that SetLayerNumber
 * later hands to the backgrounds, so the skin has to be set first for the colours to match.
 * Children are held by weak references, and the setters skip those that are gone.
 */
#include "entities/views/QuencholaFarmControl.h"

#include <string>

#include "chain/views/BuildControl.h"

#include "engine/MainLoop.h"
#include "entities/BuildModeVisibility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/views/QuencholaFarmerCollection.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;

// How many decorations a floor view holds; deeper floors show more of them.
constexpr int GLIMBERRY_DECORATIONS = 6;
constexpr int FLOWER_DECORATIONS = 4;
// Must match the number of box and count sprites, since the index doubles as the skin id passed to
// ShowSkin.
constexpr int SKIN_COUNT = 5;

GenericText* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {160, 48}, anchor);
    return widgets::AddText(o, "0", 32, true);
}

// Does nothing when the object is already gone, so callers need no check of their own.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

engine::GameObject* AddSprite(engine::GameObject& parent, const std::string& name, const std::string& path) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Load(path);
    return object;
}

// The ground of a floor covers the floor's whole slot in the chain: 4.5 wide, one floor step high.
constexpr engine::Vector2 FLOOR_AREA{4.5f, 2.3f};

QuencholaFarmBackground* AddBackground(engine::GameObject& parent) {
    engine::GameObject* object = engine::GameObject::Create("Background", &parent);
    QuencholaFarmBackground* background = QuencholaFarmBackground::Build(*object);
    if (engine::SpriteRenderer* renderer = background->whiteBackground.get(); renderer && renderer->sprite) {
        const engine::Sprite& sprite = *renderer->sprite;
        // A sprite without a usable pixels-per-unit value counts as 100, which also avoids a zero
        // scale.
        const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
        if (sprite.size.x > 0 && sprite.size.y > 0) {
            // The sprite's own width is size.x / ppu, so this factor stretches it to the floor
            // area: 900 pixels at 100 per unit are 9 wide and get 4.5 * 100 / 900 = 0.5.
            object->transform().localScale = {FLOOR_AREA.x * ppu / sprite.size.x, FLOOR_AREA.y * ppu / sprite.size.y, 1};
        }
    }
    return background;
}

// The first `count` objects of the list on, the rest off.
void ShowFirst(const std::vector<engine::WeakRef<engine::GameObject>>& objects, int64_t count) {
    // A count past the end shows the whole list, and a count of 0 or less hides it.
    for (size_t i = 0; i < objects.size(); ++i) SetActive(objects[i], static_cast<int64_t>(i) < count);
}

}  // namespace

// Assembles the view in dependency order: the three looks come first because most later parts are
// parented to the basic one and so vanish with it. The build panel and the layer number hang on
// the root instead, which keeps them independent of the look shown.
QuencholaFarmControl* QuencholaFarmControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaFarmControl>();
    engine::GameObject* add = engine::GameObject::Create("AddFarm", &root);
    view->addFarmObject = add;
    view->farmBackgroundAddMode = AddBackground(*add);
    engine::GameObject* basic = engine::GameObject::Create("BasicFarm", &root);
    view->basicFarmObject = basic;
    view->farmBackgroundRegularMode = AddBackground(*basic);
    engine::GameObject* barrier = engine::GameObject::Create("BarrierFarm", &root);
    view->barrierFarmObject = barrier;
    view->farmBackgroundBarrierMode = AddBackground(*barrier);
    engine::GameObject* decorations = engine::GameObject::Create("Decorations", basic);
    for (int i = 0; i < GLIMBERRY_DECORATIONS; ++i) {
        view->glimberrys.emplace_back(AddSprite(*decorations, "Glimberry" + std::to_string(i), "Decorations/glimberry"));
    }
    for (int i = 0; i < FLOWER_DECORATIONS; ++i) {
        view->flowers.emplace_back(AddSprite(*decorations, "Flower" + std::to_string(i), "Decorations/flower"));
    }
    BuildControl* panel = BuildControl::Build(root);
    view->buildControl = panel;
    view->statusButton = widgets::BuildSimpleButton(
        widgets::AddSized(*basic, "StatusButton", {96, 96}, {0.1f, 0.8f}), ButtonType::FarmStatusButton);
    engine::GameObject& workers = widgets::AddStretched(*basic, "Workers");
    view->farmerCollection = QuencholaFarmerCollection::Build(workers);
    // Parented to the workers' object rather than to the basic look, so switching that object off
    // takes the button along.
    view->farmerButton = widgets::BuildSimpleButton(
        widgets::AddSized(workers, "FarmerButton", {96, 96}, {0.5f, 0.3f}), ButtonType::FarmWorkerButton);
    for (size_t slot = 0; slot < view->trees.size(); ++slot) {
        // Slots 0, 1 and 2 stand at 0.3, 0.5 and 0.7 of the width.
        const float x = 0.3f + 0.2f * static_cast<float>(slot);
        view->trees[slot] = TreeControl::Build(
            widgets::AddSized(*basic, "Tree" + std::to_string(slot), {180, 240}, {x, 0.55f}));
    }
    view->levelCountText = AddLabel(*basic, "LevelCountText", {0.1f, 0.5f});
    view->boxText = AddLabel(*basic, "BoxText", {0.8f, 0.3f});
    engine::GameObject& count = widgets::AddSized(*basic, "FarmCount", {64, 64}, {0.7f, 0.3f});
    engine::Image* countIcon = widgets::AddImage(count, "Farms/count_0");
    auto* countSkins = count.AddComponent<PrincipalSkinnerUI>();
    countSkins->spriteSlots = {countIcon};
    // Assignment i carries id i, and InitSkin looks it up with the skin's enum value, so the
    // sprite numbers have to follow the enum's order. Until then the icon shows sprite 0.
    for (int i = 0; i < SKIN_COUNT; ++i) {
        countSkins->skinAssignments.push_back({i, {engine::Sprites::Load("Farms/count_" + std::to_string(i))}});
    }
    view->farmCountSkinner = countSkins;
    // Reads levelCountText to find the badge's parent, so that label must already exist here.
    view->updateNotification = NotificationControl::Build(*view->levelCountText->gameObject().Parent());
    view->layernumberText = AddLabel(root, "LayerNumberText", {0.9f, 0.9f});
    engine::GameObject* figure = engine::GameObject::Instantiate(
        QuencholaSupervisor::Template(ButtonType::FarmManagerStatusButton), basic);
    figure->transform().localPosition = {QuencholaSupervisor::SLOT_FIGURE_X, 0, 0};
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    engine::GameObject* box = AddSprite(*basic, "FarmBox", "Farms/box_0");
    auto* boxSkins = box->AddComponent<PrincipalSkinner>();
    boxSkins->spriteSlots = {box->GetComponent<engine::SpriteRenderer>()};
    for (int i = 0; i < SKIN_COUNT; ++i) {
        boxSkins->skinAssignments.push_back({i, {engine::Sprites::Load("Farms/box_" + std::to_string(i))}});
    }
    view->farmBox = boxSkins;
    view->farmBoxAnimator = box->AddComponent<engine::Animator>();
    view->farmBoxAnimator->AddState("FarmBoxIdle", 1, 0, true);
    // DoCollectFruitAnimation divides this same length by the wanted seconds, so the state and the
    // constant must change together.
    view->farmBoxAnimator->AddState("FarmBoxEmptying", emptyBoxAnimationDuration);
    view->farmBoxAnimator->AddState("FarmBoxRefill", refillBoxAnimationDuration);
    // SetFloorMode can switch the basic look, and the box with it, off and on. SetFruitStockText
    // sends the fruit flag only when it changes, so a state lost in between would not be sent
    // again by an unchanged stock.
    view->farmBoxAnimator->keepAnimatorStateOnDisable = true;
    return view;
}

// From here on IsInitialized reports true.
void QuencholaFarmControl::Awake() { initialized = true; }

void QuencholaFarmControl::Start() {
    // Applies the default look only if no other mode was set before Start; a mode set earlier has
    // already been applied and stays.
    if (floorMode == Mode::NotExisting) SetFloorMode(Mode::NotExisting);
    if (auto* t = layernumberText.get()) t->SetText(std::to_string(layerNumber));
    // Gives the animator the stored flag once, because SetFruitStockText stays silent while the
    // value equals the initial false.
    if (auto* a = farmBoxAnimator.get()) a->SetBool(FRUITS_AVAILABLE, fruitsAvailable);
}

// Spreads the skin to the count icon, the box, the farmers and the trees. The backgrounds are not
// recoloured here; they take the stored skin at the next SetLayerNumber.
void QuencholaFarmControl::InitSkin(WorldControlTypes::Skin newSkin) {
    skin = newSkin;
    const int id = static_cast<int>(newSkin);
    if (auto* s = farmCountSkinner.get()) s->ShowSkin(id);
    if (auto* s = farmBox.get()) s->ShowSkin(id);
    if (auto* c = farmerCollection.get()) c->InitSkin(newSkin);
    for (const auto& tree : trees) {
        if (TreeControl* t = tree.get()) t->InitSkin(newSkin);
    }
}

// Copies this view at the given position and skins only the copy. The result is null when cloning
// yields nothing.
FarmControl* QuencholaFarmControl::NewInstance(const engine::Vector3& position, WorldControlTypes::Skin newSkin) {
    auto* copy = PrefabSource::Clone<QuencholaFarmControl>(*this, nullptr, position);
    if (copy) copy->InitSkin(newSkin);
    return copy;
}

void QuencholaFarmControl::SetFloorMode(Mode mode) {
    // Stored before the early return below, so floorMode holds the last requested mode even when
    // that mode leaves the objects as they are.
    floorMode = mode;
    const BuildModeVisibility::Parts parts = BuildModeVisibility::For(BuildModeVisibility::Slot::Floor, mode);
    if (!parts.changes) return;
    SetActive(addFarmObject, parts.landscape);
    SetActive(basicFarmObject, parts.basic);
    SetActive(barrierFarmObject, parts.barrier);
    if (BuildControl* p = buildControl.get()) p->gameObject().SetActive(parts.panel);
}

void QuencholaFarmControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFarmControl::SetNotificationCounter(int32_t count) {
    if (auto* badge = updateNotification.get()) badge->SetNotificationCounter(count);
}

void QuencholaFarmControl::SetLayerNumber(int32_t number) {
    layerNumber = number;
    if (auto* t = layernumberText.get()) t->SetText(std::to_string(number));
    // All three looks are coloured, including those switched off, so a later mode change needs no
    // recolouring.
    for (const auto* background : {&farmBackgroundRegularMode, &farmBackgroundAddMode, &farmBackgroundBarrierMode}) {
        if (QuencholaFarmBackground* b = background->get()) b->SetLayerNumber(number, skin);
    }
    // Floor 2 shows three, and from floor 5 on all six are out. Widening to 64 bits before adding
    // 1 keeps the largest floor number from overflowing.
    ShowFirst(glimberrys, int64_t{number} + 1);
    // The integer division adds a flower every third floor: one on floor 2, two on floor 3, all
    // four from floor 9 on.
    ShowFirst(flowers, int64_t{number / 3} + 1);
}

void QuencholaFarmControl::SetFruitStockText(const GigaNumber& stock) {
    if (auto* t = boxText.get()) t->SetText(stock.ToString(true));
    // By the mantissa's sign: a stock below 1 is still fruit in the box.
    const bool available = stock.GetMantissa() > 0;
    // The animator hears only of a switch between empty and stocked, not of each new amount.
    if (available != fruitsAvailable) {
        fruitsAvailable = available;
        if (auto* a = farmBoxAnimator.get()) a->SetBool(FRUITS_AVAILABLE, available);
    }
}

// Plays the box's emptying clip at a speed fitted to the given time, then clears the collect flag
// with a main-loop timer. A loading step of 0.8333 seconds gives 1.6667 / 0.8333, about double
// speed.
void QuencholaFarmControl::DoCollectFruitAnimation(float seconds) {
    // A step without duration has nothing to show and would divide by zero below.
    if (seconds == 0) return;
    engine::Animator* animator = farmBoxAnimator.get();
    if (!animator) return;
    // The clip then lasts exactly the loading step.
    animator->SetFloat(SPEED, emptyBoxAnimationDuration / seconds);
    animator->SetBool(FRUITS_AVAILABLE, fruitsAvailable);
    animator->SetBool(COLLECT_FRUITS, true);
    // The timer may fire after the view is destroyed, so it captures a weak reference and checks
    // it instead of keeping the raw pointer.
    engine::WeakRef<engine::Animator> box = animator;
    engine::MainLoop::Current().After(seconds, [box] {
        if (engine::Animator* a = box.get()) a->SetBool(COLLECT_FRUITS, false);
    });
}

void QuencholaFarmControl::SetFarmerCount(int32_t count) {
    if (auto* c = farmerCollection.get()) c->SetFarmerCount(count);
}

void QuencholaFarmControl::DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t treeCount) {
    if (auto* c = farmerCollection.get()) c->DoFarmerHarvestAnimation(harvestSeconds, walkBackSeconds, treeCount);
}

void QuencholaFarmControl::StopFarmerHarvestAnimation() {
    if (auto* c = farmerCollection.get()) c->StopFarmerHarvestAnimation();
}

// Hands out the object that carries the farmer collection, or null once the collection is gone.
engine::GameObject* QuencholaFarmControl::GetWorkerObject() const {
    QuencholaFarmerCollection* c = farmerCollection.get();
    return c ? &c->gameObject() : nullptr;
}

GenericButton* QuencholaFarmControl::GetWorkerButton() const { return farmerButton.get(); }
GenericButton* QuencholaFarmControl::GetStatusButton() const { return statusButton.get(); }

TreeControl* QuencholaFarmControl::GetTreeControl(int32_t slot) const {
    // Slots outside 0 to 2 give null rather than reading past the array, and so does a tree that
    // no longer exists.
    return slot >= 0 && slot < static_cast<int32_t>(trees.size()) ? trees[static_cast<size_t>(slot)].get() : nullptr;
}

}  // namespace game
