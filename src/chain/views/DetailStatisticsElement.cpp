/*
 * Builds and fills one row of the statistics dialog: figures on the left, and on the right either
 * the manager's card or a prompt to assign one. Template creates the widgets and loads the
 * sprites, Awake writes the translated labels, and SetType then picks the icon, the level label
 * and the visible lines for the kind of entity. The remaining setters refresh single figures and
 * the card. The card keeps its function rows in parallel lists, where one index means one row.
 * Widgets are held weakly, and a setter passes over one that is gone.
 */
#include "chain/views/DetailStatisticsElement.h"

#include <algorithm>
#include <tuple>

#include "core/values/Calculations.h"
#include "engine/ui/Text.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

using Type = DetailStatisticsElement::ProductiveType;
using Rank = SupervisorModel::SupervisorRank;
using State = SupervisorModel::ManagerState;

// Layout of a row, in the dialog's reference pixels.
constexpr engine::Vector2 ROW_SIZE{760, 360};
constexpr engine::Vector2 HEADER_SIZE{760, 70};
constexpr engine::Vector2 TEXT_SIZE{300, 44};
constexpr engine::Vector2 LINE_SIZE{340, 40};
constexpr engine::Vector2 ICON_SIZE{50, 50};
constexpr engine::Vector2 CARD_SIZE{380, 280};
constexpr engine::Vector2 FIGURE_SIZE{120, 160};
constexpr engine::Vector2 FUNCTION_SIZE{240, 36};
constexpr engine::Vector2 BAR_SIZE{340, 36};
constexpr engine::Vector2 BOOST_BUTTON_SIZE{40, 50};
constexpr engine::Vector2 ASSIGN_BUTTON_SIZE{260, 90};
constexpr float LEFT_X = -190;
// Both manager cards are placed at this x and the same y, so they cover one another and
// ShowManagerCard has to keep one hidden.
constexpr float CARD_X = 185;
// As many function rows as a supervisor can have functions.
constexpr int FUNCTION_ROWS = 3;

GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y,
                  float fontSize = 28) {
    return widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", fontSize, true);
}

// Key and value are children of the line's root, so switching the root off hides the pair
// together. Their x offsets count from that root and not from the row.
DetailStatisticsElement::StatLine Line(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, LINE_SIZE, LEFT_X, y);
    DetailStatisticsElement::StatLine line;
    line.root = &root;
    line.key = Text(root, "key", {200, 40}, -70, 0, 24);
    line.value = Text(root, "value", {140, 40}, 100, 0, 24);
    return line;
}

void SetLineValue(const DetailStatisticsElement::StatLine& line, const std::string& text) {
    if (TextControl* value = line.value.get()) value->SetText(text);
}

void SetLineKey(const DetailStatisticsElement::StatLine& line, const std::string& text) {
    if (TextControl* key = line.key.get()) key->SetText(text);
}

// Scales the channels from 0..255 to 0..1: the gold 252, 194, 6 becomes about 0.99, 0.76, 0.02. A
// null control, or one that is not a GenericText, fails the cast and nothing is coloured.
void SetTextColor(TextControl* control, engine::Color32 color) {
    auto* text = dynamic_cast<GenericText*>(control);
    if (engine::Text* element = text ? text->TextElement() : nullptr) {
        element->color = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    }
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// Builds the card without its boost button: Template makes that button as a sibling of the card's
// object and hands over the rectangles of button and shadow afterwards.
StatisticsSupervisorItemCard* Card(engine::GameObject& parent) {
    engine::GameObject& root = widgets::AddPlaced(parent, "ItemCard", CARD_SIZE, 0, 0);
    auto* card = root.AddComponent<StatisticsSupervisorItemCard>();
    card->managerName = Text(root, "ManagerName", TEXT_SIZE, 40, 115, 28);
    card->managerRank = Text(root, "ManagerRank", TEXT_SIZE, 40, 80, 24);
    engine::GameObject* figure = engine::GameObject::Instantiate(QuencholaSupervisor::Template(), &root);
    engine::RectTransform::Of(*figure).SetSizeDelta(FIGURE_SIZE);
    engine::RectTransform::Of(*figure).SetAnchoredPosition({-130, 40});
    card->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    for (int i = 0; i < FUNCTION_ROWS; ++i) {
        // Rows go down in steps of 40: y is 35, -5 and -45 for i = 0, 1 and 2.
        const float y = 35 - 40.0f * static_cast<float>(i);
        engine::GameObject& row = widgets::AddPlaced(root, "Function" + std::to_string(i), FUNCTION_SIZE, 60, y);
        // The four lists grow together, once per row, because SetBoostsFunctions uses one index
        // for a row's object, icon and main text.
        card->managerFunctions.emplace_back(&row);
        card->BoostButtonIcons.emplace_back(widgets::AddImage(widgets::AddPlaced(row, "Icon", {32, 32}, -100, 0), ""));
        card->managerFunctionsMainText.emplace_back(Text(row, "MainText", {150, 36}, -5, 0, 22));
        card->managerFunctionsAdditionalText.emplace_back(Text(row, "AdditionalText", {70, 36}, 85, 0, 22));
    }
    card->boostInfoText = Text(root, "BoostInfoText", TEXT_SIZE, 0, -80, 22);
    engine::GameObject& bar = widgets::AddPlaced(root, "ProgressbarContainer", BAR_SIZE, 0, -115);
    engine::GameObject* barObject = engine::GameObject::Instantiate(ProgressbarController::Template(), &bar);
    card->progressbarContainer = &bar;
    card->progressbarControl = barObject->GetComponent<ProgressbarControl>();
    // Nearly the same place as the progress bar, at -100 against -115, which works because
    // SetSupervisorState shows the two in turn.
    engine::GameObject& durations = widgets::AddPlaced(root, "CooldownValues", BAR_SIZE, 0, -100);
    card->cooldownValues = &durations;
    card->hotBoostText = Text(durations, "HotBoostText", {160, 36}, -85, 0, 22);
    card->cooldownText = Text(durations, "CooldownText", {160, 36}, 85, 0, 22);
    return card;
}

}  // namespace

// Executive director and CEO share the green, senior manager is gold, and any other rank falls
// back to pale blue.
engine::Color32 StatisticsSupervisorItemCard::RankColor(SupervisorRank rank) {
    switch (rank) {
        case Rank::SeniorManager: return {252, 194, 6, 255};
        case Rank::ExecutiveDirector:
        case Rank::CEO: return {61, 251, 41, 255};
        default: return {167, 228, 255, 255};
    }
}

void StatisticsSupervisorItemCard::SetManagerName(const std::string& text) {
    if (TextControl* t = managerName.get()) t->SetText(text);
}

void StatisticsSupervisorItemCard::SetManagerRank(SupervisorRank rank) {
    // The figure comes before the label's null check, so it follows the rank even when the label
    // is gone.
    if (QuencholaSupervisor* figure = supervisorPerson.get()) figure->SetRank(rank);
    TextControl* t = managerRank.get();
    if (!t) return;
    const auto& names = SupervisorModel::rankLookup();
    auto name = names.find(rank);
    // A rank missing from the lookup blanks the label, so the previous rank's name does not
    // linger.
    t->SetText(name == names.end() ? "" : name->second);
    SetTextColor(t, RankColor(rank));
}

void StatisticsSupervisorItemCard::SetGender(SupervisorModel::Gender gender) {
    if (QuencholaSupervisor* figure = supervisorPerson.get()) figure->SetGender(gender);
}

void StatisticsSupervisorItemCard::SetSupervisorState(ManagerState state) {
    // An active boost and a cooldown show the progress bar; in the other states the boost and
    // cooldown durations take its place.
    const bool running = state == State::BoostIsActive || state == State::Cooldown;
    SetActive(progressbarContainer, running);
    SetActive(cooldownValues, !running);
    if (QuencholaSupervisor* figure = supervisorPerson.get()) figure->SetManagerState(state);
}

void StatisticsSupervisorItemCard::SetBoostInfoText(const std::string& text) {
    if (TextControl* t = boostInfoText.get()) t->SetText(text);
}

void StatisticsSupervisorItemCard::SetBoostsFunctions(const SupervisorModel::FunctionSet& functions) {
    Icons* icons = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance()->icons.get();
    const auto& names = SupervisorModel::boostFunctionName();
    size_t i = 0;
    for (SupervisorModel::BoostFunction function : functions) {
        // Functions beyond the available rows are dropped; the template provides three rows.
        if (i >= managerFunctions.size()) break;
        if (i < BoostButtonIcons.size()) {
            if (engine::Image* icon = BoostButtonIcons[i].get()) {
                // With no icon registry or no entry for the function, the image keeps the sprite
                // it had.
                if (icons) {
                    auto found = icons->boostIconsDict.find(function);
                    if (found != icons->boostIconsDict.end()) icon->sprite = found->second;
                }
                // Undoes the hiding done below when an earlier call had fewer functions.
                icon->gameObject().SetActive(true);
            }
        }
        if (i < managerFunctionsMainText.size()) {
            if (TextControl* text = managerFunctionsMainText[i].get()) {
                auto name = names.find(function);
                std::string shown = Translator::Instance().T(name == names.end() ? "" : name->second);
                // Strips each "- " from the translation: "- Speed - Up" loses one at index 0, then
                // one at index 6, and becomes "Speed Up". The search starts over after a removal,
                // so a pair that the removal itself joins is caught too.
                for (size_t at = shown.find("- "); at != std::string::npos; at = shown.find("- ")) shown.erase(at, 2);
                text->SetText(shown);
            }
        }
        SetActive(managerFunctions[i], true);
        ++i;
    }
    // Goes on from where the functions ended: with two functions and three rows, i is 2 and the
    // last row is hidden, so no function from an earlier call stays in view.
    for (; i < managerFunctions.size(); ++i) {
        SetActive(managerFunctions[i], false);
        if (i < BoostButtonIcons.size()) {
            if (engine::Image* icon = BoostButtonIcons[i].get()) icon->gameObject().SetActive(false);
        }
    }
    engine::Vector2 top, shadow;
    // Button and shadow grow with the number of functions, by 25 and 30 for one more: heights 50
    // and 60 for one, 75 and 90 for two, 100 and 120 for three. With none, or more than three, the
    // last sizes stay.
    switch (functions.size()) {
        case 1: top = {40, 50}, shadow = {40, 60}; break;
        case 2: top = {40, 75}, shadow = {40, 90}; break;
        case 3: top = {40, 100}, shadow = {40, 120}; break;
        default: return;
    }
    if (engine::RectTransform* t = BoostButtonTop.get()) t->SetSizeDelta(top);
    if (engine::RectTransform* s = BoostButtonshadow.get()) s->SetSizeDelta(shadow);
}

// The one value goes into every row, those hidden at the moment included. Their parent keeps them
// out of sight, so this may run before or after SetBoostsFunctions.
void StatisticsSupervisorItemCard::SetBoostValue(const std::string& text, SupervisorRank rank) {
    for (const auto& ref : managerFunctionsAdditionalText) {
        TextControl* t = ref.get();
        if (!t) continue;
        t->SetText(text);
        SetTextColor(t, RankColor(rank));
        if (auto* component = dynamic_cast<engine::Component*>(t)) component->gameObject().SetActive(true);
    }
}

// Sits with the boost duration in the container that SetSupervisorState hides during a boost or
// cooldown, so a text set then is not seen until that ends.
void StatisticsSupervisorItemCard::SetTotalCooldownText(const std::string& text) {
    if (TextControl* t = cooldownText.get()) t->SetText(text);
}

void StatisticsSupervisorItemCard::SetTotalHotBoostedText(const std::string& text) {
    if (TextControl* t = hotBoostText.get()) t->SetText(text);
}

engine::Prefab DetailStatisticsElement::Template() {
    return PrefabSource::Make("DetailStatisticsElement", [](engine::GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta(ROW_SIZE);
        auto* row = root.AddComponent<DetailStatisticsElement>();
        // The row keeps these five sprites because SetType and SetIsBoosted swap them in later.
        row->normal = engine::Sprites::Load("Statistics/row_normal");
        row->boosted = engine::Sprites::Load("Statistics/row_boosted");
        row->glimberry_icon = engine::Sprites::Load("Icons/glimberry_icon");
        row->coin_icon = engine::Sprites::Load("Icons/coin_icon");
        row->water_icon = engine::Sprites::Load("Icons/water_icon");
        row->background = widgets::AddImage(widgets::AddStretched(root, "Background"), "Statistics/row_normal");
        engine::GameObject& header = widgets::AddPlaced(root, "Header", HEADER_SIZE, 0, 145);
        row->header_background = widgets::AddImage(header, "Statistics/row_normal");
        row->currency = widgets::AddImage(widgets::AddPlaced(header, "Currency", ICON_SIZE, -350, 0), "Icons/glimberry_icon");
        row->entityText = Text(header, "EntityText", TEXT_SIZE, -170, 0, 30);
        row->levelCountText = Text(header, "LevelCountText", {100, 44}, 30, 0, 30);
        row->performanceText = Text(header, "PerformanceText", {200, 44}, 250, 0, 30);
        row->StatsHeader = Text(root, "StatsHeader", LINE_SIZE, LEFT_X, 85, 26);
        row->StatsEarnings = Line(root, "StatsEarnings", 45);
        row->StatsProduction = Line(root, "StatsProduction", 5);
        row->StatsFarmLevel = Line(root, "StatsFarmLevel", -35);
        row->StatsTreesAmount = Line(root, "StatsTreesAmount", -75);
        row->StatsWorkersAmount = Line(root, "StatsWorkersAmount", -115);
        // Pointers to members let one loop fill four fields. The marks stand 60 apart, at x 30,
        // 90, 150 and 210.
        for (auto [field, name, x] : {std::tuple{&DetailStatisticsElement::Manager, "Manager", 0.0f},
                                      std::tuple{&DetailStatisticsElement::Tree, "Tree", 60.0f},
                                      std::tuple{&DetailStatisticsElement::Worker, "Worker", 120.0f},
                                      std::tuple{&DetailStatisticsElement::Upgrade, "Upgrade", 180.0f}}) {
            engine::GameObject& object = widgets::AddPlaced(root, name, ICON_SIZE, 30 + x, -150);
            row->*field = &object;
        }

        engine::GameObject& assigned = widgets::AddPlaced(root, "AssignedManagerCard", CARD_SIZE, CARD_X, -20);
        row->AssignedManagerCard = &assigned;
        row->itemCard = Card(assigned);
        engine::GameObject& boost = widgets::AddPlaced(assigned, "BoostButton", BOOST_BUTTON_SIZE, 165, 40);
        TemplateButton* boostButton = widgets::BuildTemplateButton(boost, widgets::TemplateContent::None);
        boostButton->SetButtonType(ButtonType::ManagerItemActivateBoost);
        row->BoostButton = boostButton;
        // The card resizes the button and, further down, its shadow with the number of functions.
        // Both start at the sizes for one function.
        row->itemCard->BoostButtonTop = &engine::RectTransform::Of(boost);
        engine::GameObject& bubble = widgets::AddPlaced(assigned, "BoostButtonBubbleShadow", {40, 60}, 165, 35);
        widgets::AddImage(bubble, "Statistics/bubble_shadow");
        row->BoostButtonBubbleShadow = &bubble;
        row->itemCard->BoostButtonshadow = &engine::RectTransform::Of(bubble);

        engine::GameObject& unassigned = widgets::AddPlaced(root, "UnassignedManagerCard", CARD_SIZE, CARD_X, -20);
        row->UnassignedManagerCard = &unassigned;
        // Awake finds this text by its name, so the name has to change in both places.
        Text(unassigned, "unassigned_text", {360, 100}, 0, 50, 26);
        engine::GameObject& assign = widgets::AddPlaced(unassigned, "AssignManager", ASSIGN_BUTTON_SIZE, 0, -70);
        row->AssignManager = widgets::BuildSimpleButton(assign, ButtonType::AssignManager);
        unassigned.SetActive(false);
    });
}

// Needs the sprites and widgets that Template has put on the row. The line labels are translated
// here once, and SetType is the one setter that writes a label again.
void DetailStatisticsElement::Awake() {
    Translator& t = Translator::Instance();
    if (engine::Image* image = background.get()) image->sprite = normal;
    if (TextControl* header = StatsHeader.get()) header->SetText(t.T("Statistics") + ":");
    SetLineKey(StatsEarnings, t.T("Share") + ":");
    SetLineKey(StatsProduction, t.T("Production") + ":");
    SetLineKey(StatsFarmLevel, t.T("Farm Level") + ":");
    SetLineKey(StatsTreesAmount, t.T("Amt. of Trees") + ":");
    SetLineKey(StatsWorkersAmount, t.T("Amt. of Workers") + ":");
    if (engine::GameObject* card = UnassignedManagerCard.get()) {
        if (engine::GameObject* hint = card->Find("unassigned_text")) {
            if (auto* text = hint->GetComponent<GenericText>()) text->SetText(t.T("Not automated by a manager"));
        }
    }
}

void DetailStatisticsElement::SetType(ProductiveType newType) {
    type = newType;
    SetActive(Manager, true);
    const char* level = "Farm Level";
    // The starting values are those of a farm; transport changes the label and keeps this icon,
    // while pump and factory change both.
    engine::SpritePtr icon = glimberry_icon;
    bool farm = false;
    switch (newType) {
        case Type::StandardFarm: farm = true; break;
        case Type::StandardPump: level = "Pump Level", icon = water_icon; break;
        case Type::StandardFactory: level = "Factory Level", icon = coin_icon; break;
        case Type::StandardTransport: level = "Transport Level"; break;
    }
    SetLineKey(StatsFarmLevel, Translator::Instance().T(level) + ":");
    if (engine::Image* image = currency.get()) image->sprite = icon;
    // The tree and worker lines belong to farms, so the other kinds lose both.
    if (!farm) {
        SetActive(StatsTreesAmount.root, false);
        SetActive(StatsWorkersAmount.root, false);
    }
    SetActive(Tree, false);
    SetActive(Worker, false);
    SetActive(Upgrade, false);
}

void DetailStatisticsElement::SetEntityText(const std::string& text) {
    if (TextControl* t = entityText.get()) t->SetText(text);
}

// One figure feeds two widgets, the header and the production line, so the two agree.
void DetailStatisticsElement::SetPerformanceText(const GigaNumber& value) {
    const std::string text = value.ToString() + "/s";
    if (TextControl* t = performanceText.get()) t->SetText(text);
    SetLineValue(StatsProduction, text);
}

// Takes a fraction and not a percentage: 0.25 is formatted as 25 and followed by the percent sign.
void DetailStatisticsElement::SetShareText(float share) {
    SetLineValue(StatsEarnings, Calculations::ToLimitedString(share * 100.0f, 3) + "%");
}

void DetailStatisticsElement::SetTreeCount(int32_t count, int32_t max) {
    SetLineValue(StatsTreesAmount, std::to_string(count) + "/" + std::to_string(max));
}

void DetailStatisticsElement::SetWorkerCount(const std::string& count, const std::string& max) {
    SetLineValue(StatsWorkersAmount, count + "/" + max);
}

// Row and header change together. An absent image is passed over without stopping the other.
void DetailStatisticsElement::SetIsBoosted(bool isBoosted) {
    for (engine::Image* image : {background.get(), header_background.get()}) {
        if (image) image->sprite = isBoosted ? boosted : normal;
    }
}

void DetailStatisticsElement::SetLevelCounter(int32_t level) {
    const std::string text = std::to_string(level);
    if (TextControl* t = levelCountText.get()) t->SetText(text);
    SetLineValue(StatsFarmLevel, text);
}

// One flag drives the two cards in opposite directions, so while both exist exactly one is
// switched on.
void DetailStatisticsElement::ShowManagerCard(bool assigned) {
    SetActive(AssignedManagerCard, assigned);
    SetActive(UnassignedManagerCard, !assigned);
}

}  // namespace game
