/*
 * Tests the text components of the interface: translation, sizing around icons and paddings, and
 * lists of bullet rows. The fixture writes a small German table to a temporary folder and points
 * the shared settings at it before any test body runs, so a translated text can be told from an
 * untouched one. Most layout tests build an object inactive, fill in its fields and then activate
 * it, which makes the component translate and lay itself out. Expected sizes follow from the fixed
 * character metric. The last test uses the shipped English table instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/BulletText.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The headless metric at font size 20: a character is 10 wide, a line 24 high.
constexpr float FONT_SIZE = 20;

// Gives each test its own runtime, folder and German settings. Settings and translator are shared
// by the whole process, so the destructor has to put both back or the next test would inherit
// them.
class TextElementsTest : public ::testing::Test {
protected:
    TextElementsTest() {
        // The running test's name is part of the folder's name, so tests running side by side in
        // separate processes do not write to or delete each other's table.
        dir = std::filesystem::temp_directory_path() /
              ("text-elements-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Locales");
        // Only these three keys have a translation. Other texts, such as "Good bye" or "fourth",
        // are expected to appear unchanged.
        std::ofstream(dir / "Locales" / "de-DE.json") << R"({"Hello": "Hallo", "Cash": "Geld", "Shop": "Laden"})";
        engine::Settings::Current().assetsPath = dir.string();
        engine::Settings::Current().deviceLanguage = "German";
    }
    ~TextElementsTest() override {
        // The runtime ends first, while the translator, settings and folder are still in place for
        // anything its objects do on the way out.
        runtime.reset();
        Translator::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    // A text child stretched over its parent.
    static engine::Text* AddText(GameObject& parent, const std::string& name, const std::string& text = "") {
        GameObject* object = GameObject::Create(name, &parent);
        RectTransform::Of(*object);
        auto* t = object->AddComponent<engine::Text>();
        t->fontSize = FONT_SIZE;
        t->text = text;
        return t;
    }
    static engine::Image* AddIcon(GameObject& parent, float width) {
        GameObject* object = GameObject::Create("Icon", &parent);
        RectTransform::Of(*object).SetSizeDelta({width, width});
        return object->AddComponent<engine::Image>();
    }
    // The object must have a RectTransform, as the pointer is used without a test for null.
    static Vector2 ContainerSize(const engine::Component& c) { return c.gameObject().GetComponent<RectTransform>()->size(); }
    // An object without a layout element gives -1 by -1, which cannot equal a real container size,
    // so a comparison fails instead of crashing.
    static Vector2 PreferredSize(const engine::Component& c) {
        auto* entry = c.gameObject().GetComponent<engine::LayoutElement>();
        return entry ? Vector2{entry->preferredWidthValue, entry->preferredHeightValue} : Vector2{-1, -1};
    }

    std::filesystem::path dir;
    // Created by this initializer, before the constructor's body sets the assets path and
    // language. Being a pointer, it can be ended early in the destructor.
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

}  // namespace

TEST_F(TextElementsTest, GenericTextsTranslateTheirSceneTextOnceWhenCreated) {
    struct Case {
        const char* sceneText;
        bool ignoreI18N;
        bool worldSpace;
        const char* shown;
    };
    // Covers a known key, the same key with translation switched off, a text the table lacks, and
    // the world-space component.
    for (const Case& c : {Case{"Hello", false, false, "Hallo"}, Case{"Hello", true, false, "Hello"},
                          Case{"Good bye", false, false, "Good bye"}, Case{"Cash", false, true, "Geld"}}) {
        // Built inactive, as a scene object is: settings first, then its creation step.
        GameObject* object = GameObject::Create("label");
        object->SetActive(false);
        auto* text = object->AddComponent<engine::Text>();
        text->text = c.sceneText;
        text->worldSpace = c.worldSpace;
        // The shared base type lets the rest of the loop treat both components alike.
        detail::TranslatedOnceText* element = nullptr;
        if (c.worldSpace) {
            element = object->AddComponent<GenericSpriteText>();
        } else {
            element = object->AddComponent<GenericText>();
        }
        // Has to come before activation, because that is when the scene text is translated; set
        // later, "Hello" would already read "Hallo".
        element->IgnoreI18N(c.ignoreI18N);
        object->SetActive(true);
        EXPECT_EQ(text->text, c.shown) << c.sceneText;
        EXPECT_EQ(element->TextElement(), text);
    }
}

TEST_F(TextElementsTest, GenericTextShowsSetTextsAsGivenAndPublishesThem) {
    GameObject* object = GameObject::Create("label");
    auto* text = object->AddComponent<engine::Text>();
    auto* element = object->AddComponent<GenericText>();
    std::vector<std::string> published;
    auto sub = element->onTextChange.Subscribe([&](const std::string& s) { published.push_back(s); });

    element->SetText("Hello");
    EXPECT_EQ(text->text, "Hello");  // callers translate first
    EXPECT_EQ(published, std::vector<std::string>{"Hello"});

    // Highlighting changes only the outline's alpha: the red stays, and 1 or 0 shows or hides it.
    element->SetHighlight(true);
    EXPECT_EQ(text->outlineColor, (engine::Color{1, 0, 0, 1}));
    element->SetHighlight(false);
    EXPECT_EQ(text->outlineColor, (engine::Color{1, 0, 0, 0}));
    // Color32 holds bytes, so 255 must arrive as 1.0 to equal the float colour green.
    element->SetColor(engine::Color32{0, 255, 0, 255});
    EXPECT_EQ(text->color, engine::Color::Green());
}

TEST_F(TextElementsTest, DynamicIconTextFitsItsContainerAroundIconTextAndPaddings) {
    struct Case {
        bool withIcon;
        // With the icon the container is 50 + 30 + 4 + 5 + 1 + 2 = 92 wide and 24 + 2 + 4 + 3 = 33
        // high. Without it only the 30 drops out, giving 62: the space between icon and text is
        // still counted.
        Vector2 container;
        float textLeft;
    };
    // Text "Hallo" (translated) is 50 x 24; icon 30; offsets 4 and 2, space 5, paddings 1, 2, 3, 4.
    for (const Case& c : {Case{true, {50 + 30 + 4 + 5 + 1 + 2, 24 + 2 + 4 + 3}, 30 + 5 + 1},
                          Case{false, {50 + 0 + 4 + 5 + 1 + 2, 24 + 2 + 4 + 3}, 0 + 5 + 1}}) {
        GameObject* object = GameObject::Create("dynamic");
        object->SetActive(false);
        RectTransform::Of(*object);
        engine::Image* image = AddIcon(*object, 30);
        engine::Text* label = AddText(*object, "Text");
        auto* element = object->AddComponent<DynamicIconText>();
        element->textComponent = label;
        element->iconComponent = image;
        element->icon = c.withIcon ? engine::Sprites::Load("Icons/cash") : nullptr;
        element->text = "Hello";
        element->horizontalOffset = 4;
        element->verticalOffset = 2;
        element->spaceBetween = 5;
        element->paddingLeft = 1;
        element->paddingRight = 2;
        element->paddingTop = 3;
        element->paddingBottom = 4;
        object->SetActive(true);

        SCOPED_TRACE(c.withIcon ? "with icon" : "without icon");
        // The component's own text field is overwritten with the translation, so the key is gone
        // after activation.
        EXPECT_EQ(element->text, "Hallo");
        EXPECT_EQ(label->text, "Hallo");
        EXPECT_EQ(ContainerSize(*element), c.container);
        EXPECT_EQ(PreferredSize(*element), c.container);
        // The label starts after icon, space and left padding: 30 + 5 + 1 = 36, or 6 without the
        // icon. With 2 kept free on the right it is 92 - 36 - 2 = 54 wide, the 50 of the text plus
        // the horizontal offset of 4.
        EXPECT_EQ(label->rectTransform().offsetMin(), (Vector2{c.textLeft, 4}));
        EXPECT_EQ(label->rectTransform().offsetMax(), (Vector2{-2, -3}));
        EXPECT_EQ(image->enabled(), c.withIcon);
    }
}

TEST_F(TextElementsTest, DynamicIconTextTranslatesEachTextUnlessToldNotToAndShowsOtherIcons) {
    GameObject* object = GameObject::Instantiate(DynamicIconText::Template());
    auto* element = object->GetComponent<DynamicIconText>();
    engine::Text* label = element->textComponent.get();
    label->fontSize = FONT_SIZE;

    element->SetText("Shop");
    EXPECT_EQ(label->text, "Laden");
    // Five characters of 10 make 50, and "Shop" below makes 40, so the template itself adds no
    // icon width, offset or padding.
    EXPECT_EQ(ContainerSize(*element).x, 50);
    element->IgnoreI18N(true);
    // The same key is set again because the flag is seen to act on the next SetText; the label now
    // keeps "Shop".
    element->SetText("Shop");
    EXPECT_EQ(label->text, "Shop");
    EXPECT_EQ(ContainerSize(*element).x, 40);

    auto sprite = engine::Sprites::Load("Icons/chips");
    element->SetIcon(sprite);
    EXPECT_TRUE(element->iconComponent->enabled());
    EXPECT_EQ(element->iconComponent->sprite, sprite);
    EXPECT_EQ(element->icon, nullptr);  // the configured icon stays
    // A null sprite switches the image component off instead of leaving an empty picture enabled.
    element->SetIcon(nullptr);
    EXPECT_FALSE(element->iconComponent->enabled());

    // A value unlike the template's shows that the clone takes over the current fields and not the
    // template's. The clone also keeps the untranslated "Shop" and the same parent.
    element->paddingLeft = 7;
    DynamicIconText* clone = element->NewInstance();
    EXPECT_NE(clone, element);
    EXPECT_EQ(clone->gameObject().Parent(), object->Parent());
    EXPECT_EQ(clone->text, "Shop");
    EXPECT_EQ(clone->paddingLeft, 7);
    EXPECT_TRUE(clone->ignoreI18N);
}

TEST_F(TextElementsTest, DynamicIconMultiTextCutsTheMainTextToTheMaximumWidth) {
    struct Case {
        // Limits both texts together, and the additional text keeps its full 50. The main text
        // gets what is left: 200 - 50 = 150, and 229 - 50 = 179 is one short of its natural 180.
        // At 230 it just fits, and -1 means no limit.
        float maxTextWidth;
        float mainWidth;
    };
    // Additional text 50 wide, main text 180 wide.
    for (const Case& c : {Case{200, 150}, Case{-1, 180}, Case{230, 180}, Case{229, 179}}) {
        GameObject* object = GameObject::Create("multi");
        object->SetActive(false);
        RectTransform::Of(*object);
        engine::Image* image = AddIcon(*object, 30);
        engine::Text* additional = AddText(*object, "Additional");
        engine::Text* main = AddText(*object, "Main");
        auto* element = object->AddComponent<DynamicIconMultiText>();
        element->textComponent = main;
        element->additionalTextComponent = additional;
        element->iconComponent = image;
        element->icon = engine::Sprites::Load("Icons/cash");
        // Eighteen characters of 10 give the main width of 180, and the five digits below give 50.
        element->text = std::string(18, 'm');
        element->additionalText = "12345";
        element->additionalTextColor = engine::Color32{255, 0, 0, 255};
        element->maxTextWidth = c.maxTextWidth;
        element->horizontalOffset = 4;
        element->verticalOffset = 2;
        element->spaceBetween = 5;
        object->SetActive(true);

        SCOPED_TRACE(c.maxTextWidth);
        EXPECT_EQ(element->MainTextWidth(), c.mainWidth);
        // For a limit of 200 the width is 30 + 4 + 10 + 50 + 150 = 244. The space of 5 counts
        // twice, once after the icon and once between the two texts.
        EXPECT_EQ(ContainerSize(*element), (Vector2{30 + 4 + 2 * 5 + 50 + c.mainWidth, 2 + 24}));
        EXPECT_EQ(PreferredSize(*element), ContainerSize(*element));
        // From left to right come icon, additional text and main text. At a width of 244 the
        // additional text runs from 35 to 244 - 155 = 89 and the main text starts at 90.
        EXPECT_EQ(additional->rectTransform().offsetMin(), (Vector2{30 + 5, 0}));
        EXPECT_EQ(additional->rectTransform().offsetMax(), (Vector2{-(c.mainWidth + 5), 0}));
        EXPECT_EQ(main->rectTransform().offsetMin(), (Vector2{30 + 50 + 2 * 5, 0}));
        EXPECT_EQ(main->rectTransform().offsetMax(), (Vector2{0, 0}));
        EXPECT_EQ(additional->color, engine::Color::Red());
    }
}

TEST_F(TextElementsTest, DynamicIconMultiTextTranslatesItsAdditionalText) {
    auto* element = GameObject::Instantiate(DynamicIconMultiText::Template())->GetComponent<DynamicIconMultiText>();
    element->SetAdditionalText("Cash");
    EXPECT_EQ(element->additionalTextComponent->text, "Geld");
    element->SetText("Hello");
    EXPECT_EQ(element->textComponent->text, "Hallo");
}

TEST_F(TextElementsTest, DynamicButtonTextTranslatesButNeverResizes) {
    auto* element = GameObject::Instantiate(DynamicButtonText::Template())->GetComponent<DynamicButtonText>();
    ASSERT_NE(element->GetIconButton(), nullptr);
    // Taken before the long text is set, so that neither growing for it nor shrinking for "Shop"
    // goes unnoticed.
    const Vector2 before = ContainerSize(*element);
    element->SetText("Hello, a much longer text than before");
    element->SetText("Shop");
    EXPECT_EQ(element->textComponent->text, "Laden");
    EXPECT_EQ(ContainerSize(*element), before);
}

// Starts each test with a list of three template rows under a wrapper object. The base constructor
// has already run by then, so the runtime and the German table are in place.
class BulletTextTest : public TextElementsTest {
protected:
    BulletTextTest() {
        GameObject* object = GameObject::Create("bullets");
        list = object->AddComponent<BulletText>();
        wrapper = GameObject::Create("wrapper", object);
        list->bulletWrapper = wrapper;
        for (int i = 0; i < 3; ++i) {
            list->bulletPoints.emplace_back(GameObject::Instantiate(BulletPoint::Template(), wrapper)->GetComponent<BulletPoint>());
        }
    }

    // Uses at(), so an index beyond the rows throws instead of reading outside the list.
    BulletPoint* Row(size_t i) const { return list->bulletPoints.at(i).get(); }
    // Reads the label through the row's child named "Text", which has to exist because the results
    // are used unchecked.
    std::string RowText(size_t i) const {
        return Row(i)->gameObject().Find("Text")->GetComponent<engine::Text>()->text;
    }
    engine::SpritePtr RowIcon(size_t i) const { return Row(i)->bulletIcon->sprite; }
    // Looks at the row's own flag, so a hidden parent would not make a row count as hidden.
    bool Shown(size_t i) const { return Row(i)->gameObject().activeSelf(); }

    BulletText* list = nullptr;
    GameObject* wrapper = nullptr;
};

TEST_F(BulletTextTest, RowsAreReusedHiddenAndAddedInsideTheList) {
    auto icon = engine::Sprites::Load("Icons/check");
    // Five texts meet three rows: the three are reused and two are added under the same wrapper.
    // "fourth" and "fifth" have no translation and stay as they are.
    list->SetBullets({"Hello", "Cash", "Shop", "fourth", "fifth"}, icon);
    ASSERT_EQ(list->bulletPoints.size(), 5u);
    EXPECT_EQ(wrapper->ChildCount(), 5u);
    const std::vector<std::string> shown = {"Hallo", "Geld", "Laden", "fourth", "fifth"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(RowText(i), shown[i]) << i;
        EXPECT_EQ(RowIcon(i), icon) << i;
        EXPECT_TRUE(Shown(i)) << i;
        EXPECT_EQ(Row(i)->gameObject().Parent(), wrapper) << i;
    }

    list->translate = false;
    // Fewer texts hide the surplus rows but do not remove them: rows 0 and 1 show, rows 2 to 4
    // stay in the list for later use.
    list->SetBullets({"Hello", "Cash"}, icon);
    EXPECT_EQ(list->bulletPoints.size(), 5u);
    EXPECT_EQ(RowText(0), "Hello");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(i), i < 2) << i;
}

TEST_F(BulletTextTest, WithoutAnIconRowsGetTheCataloguesListPoint) {
    auto* icons = GameObject::Create("Icons")->AddComponent<Icons>();
    icons->listPoint = engine::Sprites::Load("Icons/list_point");
    // The catalogue must be registered before SetBullets is called without an icon, since that
    // call takes the list point from it.
    LoadedGameObject::Instance()->icons = icons;
    list->SetBullets({"a", "b"});
    EXPECT_EQ(RowIcon(0), icons->listPoint);
    EXPECT_EQ(RowIcon(1), icons->listPoint);
}

TEST_F(BulletTextTest, OneIconPerRowNeedsAsManyIconsAsTexts) {
    auto a = engine::Sprites::Load("Icons/a");
    auto b = engine::Sprites::Load("Icons/b");
    // Sets a known state first, with two rows shown and the third hidden, against which the
    // refused call below can be checked.
    list->SetBullets({"one", "two"}, a);
    {
        engine::LogCapture log;
        // Three texts with two icons are refused as a whole: the message is logged, row 0 still
        // says "one" and row 2 stays hidden.
        list->SetBullets({"x", "y", "z"}, std::vector<engine::SpritePtr>{a, b});
        EXPECT_TRUE(log.Contains("missing sprites !!!"));
    }
    EXPECT_EQ(RowText(0), "one");
    EXPECT_FALSE(Shown(2));

    // With matching counts each row gets the icon at its own index, and a fourth row is added to
    // the three.
    list->SetBullets({"x", "y", "z", "w"}, std::vector<engine::SpritePtr>{b, a, b, a});
    ASSERT_EQ(list->bulletPoints.size(), 4u);
    EXPECT_EQ(RowText(3), "w");
    EXPECT_EQ(RowIcon(0), b);
    EXPECT_EQ(RowIcon(3), a);
    EXPECT_EQ(Row(3)->gameObject().Parent(), wrapper);
}

TEST_F(BulletTextTest, AListWithoutRowsStartsFromTheRowTemplate) {
    list->bulletPoints.clear();
    // A null icon still counts as one, so one text and one entry match and the row is built.
    list->SetBullets({"x"}, std::vector<engine::SpritePtr>{nullptr});
    ASSERT_EQ(list->bulletPoints.size(), 1u);
    EXPECT_EQ(RowText(0), "x");
}

// The shipped English table: every key maps to itself (plural keys in their English forms).
TEST(LocaleTableTest, EnglishTableMapsEveryKeyToItsOwnText) {
    // Brings back the default assets path, so that the shipped table is read and not a test's
    // temporary one.
    engine::Settings::Reset();
    std::ifstream in(std::filesystem::path(engine::Settings::Current().assetsPath) / "Locales" / "en-US.json");
    ASSERT_TRUE(in) << engine::Settings::Current().assetsPath;
    const auto table = nlohmann::json::parse(in);
    ASSERT_TRUE(table.is_object());
    ASSERT_FALSE(table.empty());
    for (const auto& [key, value] : table.items()) {
        if (value.is_object()) {
            for (const char* form : {"zero", "one", "other"}) {
                // The test for the key comes first because operator[] on a const JSON object must
                // not be given a key it lacks. ASSERT ends the test before the next line would
                // read such a form.
                ASSERT_TRUE(value.contains(form) && value[form].is_string()) << key << " " << form;
                // Each form, "one" included, must keep {0}, so that the number still shows in the
                // finished text.
                EXPECT_NE(value[form].get<std::string>().find("{0}"), std::string::npos) << key << " " << form;
            }
            EXPECT_EQ(value["other"], key);
        } else {
            EXPECT_EQ(value, key);
        }
    }
    engine::Runtime runtime;
    // The number picks the form: 1 gives "1 chip" and 12 gives "12 chips". Signed, unsigned and
    // plain int arguments are each tried once.
    EXPECT_EQ(Translator::Instance().T("{0} chips", {int64_t{1}}), "1 chip");
    EXPECT_EQ(Translator::Instance().T("{0} chips", {uint64_t{12}}), "12 chips");
    EXPECT_EQ(Translator::Instance().T("Boosted {0} forever", {2}), "Boosted 2 forever");
    // Drops the loaded English table, as the fixture's destructor does with the German one, so
    // that it does not reach another test.
    Translator::Reset();
}

}  // namespace game
