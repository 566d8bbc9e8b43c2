/*
 * Checks which pictures the icon catalogue, the style, the skinners and the icon rows hand out or
 * show. The fixture owns an engine runtime and a log capture, and googletest builds a new fixture
 * for each test, so objects, frames and log lines start afresh. Tests create game objects by hand,
 * wire their components, and either read the result at once or first run a frame where start-up
 * matters. Two parameterised suites put the size grading and the skin limits into tables, one row
 * per case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconBubble.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/Style.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;

class IconsTest : public ::testing::Test {
protected:
    // Switches the holder off before the template is built beneath it, so the template itself is
    // never active in the scene, then returns a copy made from it. Each call makes another holder
    // and another catalogue, so a test should call it once and keep the reference.
    Icons& Catalogue() {
        GameObject* holder = GameObject::Create("holder");
        holder->SetActive(false);
        Icons* templ = PrefabSource::BuildTemplate<Icons>(Icons::Template(), holder);
        return *templ->NewInstance();
    }

    // Declared before the capture, so the runtime already exists when capturing begins and
    // outlives it at teardown.
    engine::Runtime runtime;
    engine::LogCapture log;
};

TEST_F(IconsTest, TheCatalogueHasAPictureForEveryNameAndLookup) {
    Icons& icons = Catalogue();
    // The sizes are exact, so a new entry in one of these tables needs its number raised here as
    // well.
    EXPECT_EQ(icons.iconsLookup.size(), 15u);
    EXPECT_EQ(icons.vipIconsDict.size(), 4u);
    EXPECT_EQ(icons.boostIconsDict.size(), 12u);
    EXPECT_EQ(icons.parameterIconsDict.size(), 14u);
    for (const auto& [name, sprite] : icons.iconsLookup) EXPECT_TRUE(sprite) << name;
    for (const auto& [kind, sprite] : icons.parameterIconsDict) EXPECT_TRUE(sprite) << EnumToString(kind);
    for (const auto& [kind, sprite] : icons.boostIconsDict) EXPECT_TRUE(sprite) << EnumToString(kind);

    // The name lookup and the package table must lead to the same sprite, which is also the one
    // held in the catalogue's own field.
    EXPECT_EQ(icons.LookupIcon("vip_icon"), icons.vipIconsDict.at(IAPManager::VipPackage::PermanentVip));
    EXPECT_EQ(icons.LookupIcon("vip_icon"), icons.vipIcon);
    EXPECT_EQ(icons.LookupIcon("permanent_income_boost_icon"), icons.specialOffer2);
    EXPECT_EQ(icons.GetRelatedSprite(IAPManager::VipPackage::PermanentNoBarrierWaitingTimes),
              icons.wateringCan);
    // An unknown name yields null and no substitute picture, so a caller has to be ready for null.
    EXPECT_EQ(icons.LookupIcon("unknown_icon"), nullptr);
    EXPECT_EQ(icons.parameterIconsDict.at(ParameterLookup::ParameterType::Speed), icons.transportSpeed);
    // This boost function has no entry in the table, so a reader must not assume that a key is
    // present for each enum value.
    EXPECT_EQ(icons.boostIconsDict.count(SupervisorModel::BoostFunction::TotalPerformance), 0u);
}

struct RelatedCase {
    // An empty optional equals none of the three ids below, so it takes the same route as a type
    // without a list.
    std::optional<std::string> type;
    int packageSize;
    int listEntries;       // entries kept in the list of that type (-1: all)
    const char* expected;  // "cash", "bottle caps", "chips", "entry N" or "none"
};

class RelatedSpriteTest : public IconsTest, public ::testing::WithParamInterface<RelatedCase> {};

// The size picks an entry, and a short list limits it to its last one: bottle caps of size 3 give
// entry 1 of three, but entry 0 when one entry is left. An empty list falls back to the general
// icon of the type. A size outside the grades gives null and a log line.
TEST_P(RelatedSpriteTest, PackagePicturesAreGradedBySize) {
    const RelatedCase& c = GetParam();
    Icons& icons = Catalogue();
    // Stays null for a type that has no graded list, such as "boost"; the resize is then skipped.
    std::vector<Icons::Sprite>* list = nullptr;
    if (c.type == Icons::BOTTLE_CAPS_ID) list = &icons.bottleCapsIcons;
    if (c.type == Icons::INSTANT_CASH_ID) list = &icons.cashIcons;
    if (c.type == Icons::CHIPS_ID) list = &icons.chipsIcons;
    // Cuts the list of this test's own catalogue copy, so the other rows still see full lists.
    if (list && c.listEntries >= 0) list->resize(static_cast<size_t>(c.listEntries));

    Icons::Sprite sprite = icons.GetRelatedSprite(c.type, c.packageSize);
    const std::string expected = c.expected;
    if (expected == "none") {
        EXPECT_EQ(sprite, nullptr);
        // A null sprite alone is not enough: the failure must also be logged.
        EXPECT_TRUE(log.Contains("Something went wrong getting the related sprite"));
    } else if (expected == "cash") {
        EXPECT_EQ(sprite, icons.cashIcon);
    } else if (expected == "bottle caps") {
        EXPECT_EQ(sprite, icons.bottleCapsIcon);
    } else if (expected == "chips") {
        EXPECT_EQ(sprite, icons.chipsIcon);
    } else {
        // Stops a row that names an entry for a type without a list before the null pointer is
        // used.
        ASSERT_NE(list, nullptr);
        // Dropping the six characters of "entry " leaves the number, so "entry 2" becomes index 2.
        // at() throws on an index past the end, which fails the test instead of reading stray
        // memory.
        EXPECT_EQ(sprite, list->at(static_cast<size_t>(std::stoi(expected.substr(6)))));
    }
}

// The pair of rows with size 6 shows the order of the checks: with three entries the size is out
// of range and gives nothing, while with an empty list the general icon wins before the size
// matters.
INSTANTIATE_TEST_SUITE_P(
    Packages, RelatedSpriteTest,
    ::testing::Values(
        RelatedCase{"bottle_caps", 3, 3, "entry 1"}, RelatedCase{"bottle_caps", 5, 3, "entry 2"},
        RelatedCase{"bottle_caps", 3, 1, "entry 0"}, RelatedCase{"bottle_caps", 6, 3, "none"},
        RelatedCase{"bottle_caps", -1, 3, "none"}, RelatedCase{"bottle_caps", 6, 0, "bottle caps"},
        RelatedCase{"instant_cash", 0, 3, "entry 0"}, RelatedCase{"instant_cash", 4, 2, "entry 1"},
        RelatedCase{"instant_cash", 2, 0, "cash"}, RelatedCase{"chips", 2, -1, "entry 0"},
        RelatedCase{"chips", 4, -1, "entry 1"}, RelatedCase{"chips", 5, 1, "entry 0"},
        RelatedCase{"chips", 7, -1, "none"}, RelatedCase{"chips", 1, 0, "chips"},
        RelatedCase{"boost", 1, -1, "cash"}, RelatedCase{std::nullopt, 9, -1, "cash"}));

// Obtaining the style does not load it; that takes the first frame.
TEST_F(IconsTest, TheStyleIsReadyAfterItStartedAndEveryPathResolves) {
    Style* style = Style::Instance();
    EXPECT_FALSE(style->IsLoaded());
    runtime.Loop().RunFrame();
    EXPECT_TRUE(style->IsLoaded());
    for (const char* path :
         {Style::IconPaths::supercashIcon, Style::IconPaths::bottleneckPointerIcon,
          Style::GameImagePaths::managerFigureCooldown, Style::ButtonPaths::shopChipsButtonImg}) {
        // Asserts instead of expecting, because the next line dereferences the loaded sprite.
        ASSERT_TRUE(engine::Sprites::Load(path));
        EXPECT_EQ(engine::Sprites::Load(path)->resourcePath, path);
    }
}

// --- skinners ---

struct SkinCase {
    // The id passed to ShowSkin, which may lie below or above the assignments.
    int requested;
    int shown;
};

class SkinnerTest : public IconsTest, public ::testing::WithParamInterface<SkinCase> {};

// With three assignments the valid ids are 0 to 2, so 7 ends at 2 and -3 at 0.
TEST_P(SkinnerTest, ASkinIdIsClampedToTheAssignments) {
    GameObject* object = GameObject::Create("skinned");
    auto* skinner = object->AddComponent<PrincipalSkinnerUI>();
    for (int slot = 0; slot < 2; ++slot) {
        skinner->spriteSlots.emplace_back(GameObject::Create("slot", object)->AddComponent<engine::Image>());
    }
    for (int skin = 0; skin < 3; ++skin) {
        // The first field counts 10, 11, 12 while the expected skin ids are 0, 1, 2. This proves
        // that a skin is chosen by its position in the list and not by that field.
        skinner->skinAssignments.push_back(
            SkinAssignment{10 + skin,
                           {engine::Sprites::Load("Skins/" + std::to_string(skin) + "_a"),
                            engine::Sprites::Load("Skins/" + std::to_string(skin) + "_b")}});
    }
    skinner->ShowSkin(GetParam().requested);
    EXPECT_EQ(skinner->currentSkinId, GetParam().shown);
    // Slot 1 takes the second sprite of the chosen assignment: a request for 7 shows "Skins/2_b".
    EXPECT_EQ(skinner->spriteSlots[1]->sprite->resourcePath,
              "Skins/" + std::to_string(GetParam().shown) + "_b");
}

INSTANTIATE_TEST_SUITE_P(Ids, SkinnerTest,
                         ::testing::Values(SkinCase{7, 2}, SkinCase{-3, 0}, SkinCase{1, 1}, SkinCase{2, 2}));

TEST_F(IconsTest, WorldSkinnersLeaveSlotsWithoutASpriteAndIgnoreAnEmptySkinList) {
    GameObject* object = GameObject::Create("figure");
    auto* skinner = object->AddComponent<PrincipalSkinner>();
    // No assignments exist yet, so the call must leave the id at 0 and not index into an empty
    // list.
    skinner->ShowSkin(1);
    EXPECT_EQ(skinner->currentSkinId, 0);

    auto* first = GameObject::Create("a", object)->AddComponent<engine::SpriteRenderer>();
    auto* second = GameObject::Create("b", object)->AddComponent<engine::SpriteRenderer>();
    engine::SpritePtr kept = engine::Sprites::Load("Figures/kept");
    // A sprite set beforehand makes it visible whether the skinner overwrites a slot for which it
    // has nothing.
    second->sprite = kept;
    skinner->spriteSlots = {first, second};
    // One sprite for two slots: the first slot is filled, the second keeps its picture, and the
    // mismatch is logged.
    skinner->skinAssignments = {SkinAssignment{0, {engine::Sprites::Load("Figures/only")}}};
    skinner->ShowSkin(0);
    EXPECT_EQ(first->sprite->resourcePath, "Figures/only");
    EXPECT_EQ(second->sprite, kept);
    EXPECT_TRUE(log.Contains("has 1 sprites for 2 slots"));
}

// --- icon rows ---

class IconBubbleTest : public IconsTest {
protected:
    // Builds the bubble by hand. The root stays inactive until its fields are filled, so that
    // nothing tied to activation meets a half-wired bubble.
    IconBubbleTest() {
        engine::Prefab bubbleIcon{"BubbleIcon", [](GameObject& root) {
                                      auto* icon = root.AddComponent<BubbleIcon>();
                                      icon->iconContainer = GameObject::Create("container", &root);
                                      icon->iconText =
                                          widgets::AddText(*GameObject::Create("text", &root), "");
                                      // The nested prefabs build nothing; their names are enough
                                      // to tell which one was put into the container.
                                      icon->chipsIcon = {"chips", [](GameObject&) {}};
                                      icon->boostIcon = {"boost", [](GameObject&) {}};
                                      icon->supercashIcon = {"caps", [](GameObject&) {}};
                                      icon->cashIcon = {"cash", [](GameObject&) {}};
                                  }};
        GameObject* root = GameObject::Create("bubble");
        root->SetActive(false);
        bubble = root->AddComponent<IconBubble>();
        // The loop runs over the addresses of the five fields, so the assignment through the
        // pointer fills the bubble's own members.
        for (auto* frame :
             {&bubble->bubble1, &bubble->bubble2, &bubble->bubble3, &bubble->bubble4, &bubble->bubble5}) {
            *frame = GameObject::Create("frame", root);
            (*frame)->SetActive(false);
        }
        bubble->text1 = widgets::AddText(*GameObject::Create("title", root), "");
        bubble->iconList = GameObject::Create("list", root);
        bubble->icon = bubbleIcon;
        root->SetActive(true);
    }
    // Reads the frames in order, so position n - 1 stands for the frame meant for n items.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto* frame :
             {&bubble->bubble1, &bubble->bubble2, &bubble->bubble3, &bubble->bubble4, &bubble->bubble5}) {
            shown.push_back((*frame)->activeSelf());
        }
        return shown;
    }

    IconBubble* bubble;
};

// Three items light the third frame, one item the first, and none or more than five leave all
// frames hidden.
TEST_F(IconBubbleTest, TheFrameFollowsTheItemCount) {
    using Item = UpgradeModalControl::BoostLevelItem;
    runtime.Loop().RunFrame();
    EXPECT_EQ(bubble->text1->gameObject().GetComponent<engine::Text>()->text, "Next boost reward:");
    bubble->AddItem("2x", Item::Boost);
    bubble->AddItem("10", Item::Chips);
    bubble->AddItem("5", Item::Supercash);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(bubble->iconList->ChildCount(), 3u);
    // Child 1 is the second item added, because the list keeps the order of the calls.
    auto* chips = bubble->iconList->GetChild(1)->GetComponent<BubbleIcon>();
    EXPECT_EQ(chips->iconContainer->ChildCount(), 1u);
    EXPECT_EQ(chips->iconContainer->GetChild(0)->name(), "chips(Clone)");
    EXPECT_EQ(chips->iconText->gameObject().GetComponent<engine::Text>()->text, "10");

    bubble->ClearContent();
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
    EXPECT_EQ(bubble->iconList->ChildCount(), 0u);
    bubble->AddItem("1", Item::Cash);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
    // A cash item gets its row but no picture, although the row has a cash prefab to offer.
    EXPECT_EQ(bubble->iconList->GetChild(0)->GetComponent<BubbleIcon>()->iconContainer->ChildCount(), 0u);
    // One item is already there, so five more make six, for which there is no frame.
    for (int i = 0; i < 5; ++i) bubble->AddItem("more", Item::Boost);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
}

// No frame is run here, so AddItem cannot rely on start-up work having been done before it.
TEST_F(IconBubbleTest, ItemsAddedBeforeTheFirstFrameStillShowTheirFrame) {
    bubble->AddItem("2x", UpgradeModalControl::BoostLevelItem::Boost);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(IconsTest, AnIconListTakesAndClearsItsItems) {
    GameObject* object = GameObject::Create("list");
    auto* list = object->AddComponent<IconList>();
    list->content = GameObject::Create("content", object);
    GameObject* item = GameObject::Create("item");
    item->transform().localPosition = {3, 0, 0};
    list->AddItem(item);
    EXPECT_EQ(item->Parent(), list->content.get());
    // Moving the item under the content object must keep its local position as it was.
    EXPECT_EQ(item->transform().localPosition, (engine::Vector3{3, 0, 0}));
    list->ClearContent();
    EXPECT_EQ(list->content->ChildCount(), 0u);
}

}  // namespace
}  // namespace game
