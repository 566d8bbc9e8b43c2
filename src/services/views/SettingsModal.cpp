/*
 * Builds the settings dialog in code and passes its two switches on as events. Template lays out
 * the rows top down through a small cursor helper and stores each widget in a field of the modal,
 * with the texts still empty. Awake then fills in the texts, mostly through the translator, and
 * attaches the toggle listeners. A player's switch leaves through a subject, while a state set
 * from outside changes the toggle silently. Widget references are tested before use in Awake and
 * the setters, so a missing element is skipped.
 */
#include "services/views/SettingsModal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels: one row per setting, top down.
constexpr engine::Vector2 PANEL_SIZE{700, 1600};
// Rows start here and move down by the two heights below. With the five headlines and fourteen
// rows that precede it in Template, the testing button lands at 600 - 5 * 56 - 14 * 76 = -744, so
// a further row has to be weighed against PANEL_SIZE.
constexpr float FIRST_ROW_Y = 600;
// Leaves 12 pixels between two controls of height 64 in consecutive rows.
constexpr float ROW_HEIGHT = 76;
constexpr float HEADLINE_HEIGHT = 56;
constexpr engine::Vector2 LABEL_SIZE{330, 64};
constexpr float LABEL_X = -165;
constexpr engine::Vector2 CONTROL_SIZE{250, 64};
constexpr float CONTROL_X = 195;
constexpr engine::Vector2 TOGGLE_SIZE{140, 62};
constexpr engine::Vector2 HEADLINE_SIZE{620, 52};
constexpr float LABEL_FONT = 30;
constexpr float HEADLINE_FONT = 34;
constexpr float BUTTON_FONT = 28;

// A cursor over the dialog's content: y is where the next element goes. Headline, ButtonRow and
// ToggleRow move it down after placing theirs, so the order of the calls is the order on screen,
// and an inserted row shifts everything after it.
struct Rows {
    engine::GameObject& parent;
    float y = FIRST_ROW_Y;

    GenericText* Headline(const char* name) {
        engine::GameObject& object = widgets::AddPlaced(parent, name, HEADLINE_SIZE, 0, y);
        y -= HEADLINE_HEIGHT;
        GenericText* text = widgets::AddText(object, "", HEADLINE_FONT, true);
        if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Left;
        return text;
    }
    // Leaves y unchanged, so that a control placed next shares the label's line; the caller has to
    // advance the cursor.
    GenericText* Label(engine::GameObject& on, const char* name) {
        GenericText* text =
            widgets::AddText(widgets::AddPlaced(on, name, LABEL_SIZE, LABEL_X, y), "", LABEL_FONT, true);
        if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Left;
        return text;
    }
    // A row with its label and a text button on the right.
    TextButton* ButtonRow(const char* label, GenericText** labelText, const char* button, engine::GameObject* on = nullptr) {
        // Only the parent changes with "on"; the height still comes from the shared cursor, so a
        // row in another container continues the same column.
        engine::GameObject& row = on ? *on : parent;
        // Without a labelText the row gets no label at all, and the label argument goes unused.
        if (labelText) *labelText = Label(row, label);
        engine::GameObject& object = widgets::AddPlaced(row, button, CONTROL_SIZE, CONTROL_X, y);
        widgets::BuildTemplateButton(object, widgets::TemplateContent::Text);
        y -= ROW_HEIGHT;
        auto* result = object.GetComponent<TextButton>();
        // A row's button is lower than the template's, so its label is smaller too.
        if (auto* label = dynamic_cast<GenericText*>(result ? result->textControl.get() : nullptr))
            if (engine::Text* t = label->TextElement()) t->fontSize = BUTTON_FONT;
        return result;
    }
    // Unlike in ButtonRow, labelText must not be null here, as it is written unconditionally.
    engine::Toggle* ToggleRow(const char* label, GenericText** labelText, const char* toggle) {
        *labelText = Label(parent, label);
        engine::GameObject& object = widgets::AddPlaced(parent, toggle, TOGGLE_SIZE, CONTROL_X, y);
        widgets::AddImage(object, "Settings/toggle_background");
        engine::GameObject& check = widgets::AddStretched(object, "Checkmark", 6);
        engine::Image* checkImage = widgets::AddImage(check, "Settings/toggle_on");
        auto* result = object.AddComponent<engine::Toggle>();
        result->graphic = checkImage;
        // The checkmark starts hidden, like a toggle that is off, until a state is set.
        checkImage->SetEnabled(false);
        y -= ROW_HEIGHT;
        return result;
    }
};

}  // namespace

engine::Prefab SettingsModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<SettingsModal>("settingsModal", frame, [](SettingsModal& modal, ModalFrame& layout) {
        // Over the heads-up display, as the settings button that opens it.
        if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        // Falls back to the modal's own object when the frame brings no content area.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        Rows rows{*parent, FIRST_ROW_Y};
        // Shared by all the rows below: each call overwrites it, so it has to be copied into its
        // field before the next row is made.
        GenericText* text = nullptr;

        modal.soundHeadline = rows.Headline("SoundHeadline");
        modal.musicToggleButton = rows.ToggleRow("MusicText", &text, "MusicToggle");
        modal.musicText = text;
        modal.effectToggleButton = rows.ToggleRow("SoundEffectsText", &text, "EffectToggle");
        modal.soundEffectsText = text;

        modal.communityHeadline = rows.Headline("CommunityHeadline");
        modal.ratingButton = rows.ButtonRow("RatingText", &text, "RatingButton");
        modal.ratingText = text;
        modal.ideaButton = rows.ButtonRow("IdeaText", &text, "IdeaButton");
        modal.ideaText = text;
        modal.facebookButton = rows.ButtonRow("FacebookText", &text, "FacebookButton");
        modal.facebookText = text;
        modal.instagramButton = rows.ButtonRow("InstagramText", &text, "InstagramButton");
        modal.instagramText = text;
        modal.twitterButton = rows.ButtonRow("TwitterText", &text, "TwitterButton");
        modal.twitterText = text;
        modal.redditButton = rows.ButtonRow("RedditText", &text, "RedditButton");
        modal.redditText = text;

        modal.voucherHeadline = rows.Headline("VoucherHeadline");
        modal.redeemVoucherButton = rows.ButtonRow("VoucherText", &text, "RedeemVoucherButton");
        modal.voucherText = text;

        modal.legalHeadline = rows.Headline("LegalHeadline");
        modal.privacyButton = rows.ButtonRow("PrivacyText", &text, "PrivacyButton");
        modal.privacyText = text;
        modal.termsButton = rows.ButtonRow("TermsText", &text, "TermsButton");
        modal.termsText = text;
        modal.imprintButton = rows.ButtonRow("ImprintText", &text, "ImprintButton");
        modal.imprintText = text;

        // "Player ID:" above the id, the copy button beside it.
        modal.idName = rows.Headline("IdName");
        // Label keeps the cursor in place, which is what puts the copy button of the next call on
        // the same line as the id.
        modal.playerId = rows.Label(*parent, "PlayerId");
        modal.copyIdButton = rows.ButtonRow("", nullptr, "CopyIdButton");
        modal.copyVersionButton = rows.ButtonRow("", nullptr, "CopyVersionButton");

        // The testing button gets a container of its own, so it can be shown or hidden apart from
        // the other rows.
        engine::GameObject& container = widgets::AddStretched(*parent, "TestingContainer");
        modal.testingContainer = &container;
        modal.testingButton = rows.ButtonRow("", nullptr, "TestingButton", &container);
    });
}

void SettingsModal::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
    Translator& tr = Translator::Instance();
    // The English text doubles as the translation key; an element that no longer exists is passed
    // over.
    auto show = [&](const engine::WeakRef<GenericText>& element, const std::string& text) {
        if (GenericText* t = element.get()) t->SetText(tr.T(text));
    };
    show(soundHeadline, "Music");
    show(musicText, "Music");
    show(soundEffectsText, "Effects");
    show(communityHeadline, "Community");
    show(ratingText, "Like us?");
    show(ideaText, "Stunning idea?");
    show(voucherHeadline, "Voucher");
    show(voucherText, "Redeem voucher");
    show(legalHeadline, "Legal");
    show(termsText, "Terms");
    show(imprintText, "Imprint");
    // The layout's own labels of the social pages and the privacy policy.
    show(facebookText, "Facebook");
    show(instagramText, "Instagram");
    show(twitterText, "Twitter");
    show(redditText, "Reddit");
    show(privacyText, "Privacy");
    // The colon is added after translating, so the key is the bare "Player ID". The id itself
    // comes later through SetPlayerId.
    if (GenericText* t = idName.get()) t->SetText(tr.T("Player ID") + ":");
    for (const auto* button : {&ratingButton, &ideaButton, &privacyButton, &termsButton, &imprintButton}) {
        if (TextButton* b = button->get()) {
            if (TemplateButton* face = b->GetTemplateButton()) face->SetButtonType(GenericButton::ButtonType::Settings);
        }
    }
    if (TextButton* version = copyVersionButton.get()) {
        version->SetText("copy version");
        // Outside test builds the button's face is switched off, but its row keeps its space,
        // because the layout was fixed in Template.
        if (TemplateButton* face = version->GetTemplateButton()) face->gameObject().SetActive(buildInfo.testBuild);
    }
    if (TextButton* testing = testingButton.get()) testing->SetText("Testing");
    // Listeners react to changes of the toggle's value, which the handlers below forward to the
    // subjects.
    if (engine::Toggle* toggle = effectToggleButton.get()) toggle->onValueChanged.AddListener(this, &SettingsModal::OnEffectsToggle);
    if (engine::Toggle* toggle = musicToggleButton.get()) toggle->onValueChanged.AddListener(this, &SettingsModal::OnMusicToggle);
}

// Shows a state without notifying: a plain change would run OnEffectsToggle and send the value out
// through the subject as if the player had switched it.
void SettingsModal::SetEffectToggleStatus(bool isActive) {
    if (engine::Toggle* toggle = effectToggleButton.get()) toggle->SetIsOnWithoutNotify(isActive);
}

// Silent for the same reason as the effects toggle; does nothing when the toggle is gone.
void SettingsModal::SetMusicToggleStatus(bool isActive) {
    if (engine::Toggle* toggle = musicToggleButton.get()) toggle->SetIsOnWithoutNotify(isActive);
}

void SettingsModal::OnEffectsToggle(bool isOn) { onEffectToggleSubject.OnNext(isOn); }

void SettingsModal::OnMusicToggle(bool isOn) { onMusicToggleSubject.OnNext(isOn); }

// Shown exactly as given, with no translation.
void SettingsModal::SetPlayerId(const std::string& id) {
    if (GenericText* t = playerId.get()) t->SetText(id);
}

}  // namespace game
