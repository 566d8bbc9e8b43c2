/*
 * Runs a figure that speaks over the whole screen: a request from the model on the same object
 * shows it and types a translated text into its bubble. A tap during typing only asks for the rest
 * of the text; once allowClick is set, a tap hides the figure and goes through clickSubject back
 * to the model. Showing turns world scrolling off and hiding turns it on, so the two belong
 * together. Typing and the choice of figure run as coroutines that hold the component weakly and
 * look it up again after a wait.
 */
#include "onboarding/views/OnboardingPersonControl.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "onboarding/views/TutorialSceneView.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the character, in its canvas's reference pixels.
constexpr engine::Vector2 FIGURE_SIZE{300, 420};
// The height sets the bubble's vertical offsets in Build; the width is only a starting value,
// because the bubble is then stretched between the screen's sides.
constexpr engine::Vector2 BUBBLE_SIZE{640, 260};
constexpr float FIGURE_X = -200;
constexpr float FIGURE_Y = -500;
constexpr float BUBBLE_Y = -150;
constexpr float BUBBLE_MARGIN = 24;
constexpr float SPEECH_FONT_SIZE = 34;

// Bytes of the UTF-8 sequence that starts with lead; a stray byte counts as one, so a damaged
// text is still typed to its end.
size_t SequenceLength(unsigned char lead) {
    // For example 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. A continuation byte
    // such as 0x82 passes all three tests and gives 1; 0xF8 and above give 1 in the second test.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// DoOnClick hides the figure but leaves allowClick as it was, so the test after it still tells
// whether this tap dismissed the character. The tap is sent after the hide, so a listener that
// asks for the next text at once does not have that text hidden by the same tap.
void OnboardingPersonControl::onClick() {
    DoOnClick();
    if (allowClick) clickSubject.OnNext(ButtonType::NotDefined);
}

void OnboardingPersonControl::FollowCharacter() {
    // An existing model is reused, so requests made through it reach this view; one is added only
    // when the object has none.
    OnboardingCharacter* model = gameObject().GetComponent<OnboardingCharacter>();
    if (!model) model = gameObject().AddComponent<OnboardingCharacter>();
    // Both handlers capture weak pointers, so the subscriptions do not prolong the life of the
    // component or the model.
    std::weak_ptr<OnboardingPersonControl> weak = WeakSelf<OnboardingPersonControl>();
    characterRequests = model->Requests().Subscribe([weak](const OnboardingCharacter::Request& request) {
        auto person = weak.lock();
        if (!person) return;
        if (request.kind == OnboardingCharacter::Request::Kind::Say) {
            person->ShowAndSetSpeechText(request.text);
        } else {
            person->HidePerson();
        }
    });
    std::weak_ptr<OnboardingCharacter> weakModel = model->WeakSelf<OnboardingCharacter>();
    characterTaps = clickSubject.Subscribe([weakModel](const ButtonType& tap) {
        if (auto m = weakModel.lock()) m->taps.OnNext(tap);
    });
}

QuencholaOnboardingPersonControl* QuencholaOnboardingPersonControl::Build(engine::GameObject& root) {
    // Every chain scene has its character: the tutorial's questions to the scene are answered from
    // here on.
    TutorialSceneView::Install();
    auto* control = root.AddComponent<QuencholaOnboardingPersonControl>();
    engine::GameObject& person = widgets::AddStretched(root, "Person");
    control->personObject = &person;
    control->canvas = person.AddComponent<engine::Canvas>();
    engine::GameObject& granny = widgets::AddPlaced(person, "Granny", FIGURE_SIZE, FIGURE_X, FIGURE_Y);
    widgets::AddImage(granny, "Onboarding/granny");
    control->grannyObject = &granny;
    engine::GameObject& farmer = widgets::AddPlaced(person, "Farmer", FIGURE_SIZE, FIGURE_X, FIGURE_Y);
    widgets::AddImage(farmer, "Onboarding/farmer");
    // Both figures stand in the same place, so only one may be active. The granny is the one seen
    // until ApplyConfig has read a choice.
    farmer.SetActive(false);
    control->farmerObject = &farmer;
    engine::GameObject& bubble = widgets::AddPlaced(person, "SpeechBubble", BUBBLE_SIZE, 0, BUBBLE_Y);
    // As wide as the screen less a margin, so that no screen cuts the text off at its sides.
    auto& bubbleRect = engine::RectTransform::Of(bubble);
    bubbleRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors lie on the screen's middle line, so the offsets are measured from there: y runs
    // from -150 - 130 = -280 to -150 + 130 = -20, and x keeps 24 clear on either side.
    bubbleRect.SetOffsetMin({BUBBLE_MARGIN, BUBBLE_Y - BUBBLE_SIZE.y / 2});
    bubbleRect.SetOffsetMax({-BUBBLE_MARGIN, BUBBLE_Y + BUBBLE_SIZE.y / 2});
    widgets::AddImage(bubble, "Onboarding/speech_bubble");
    // Typed as given: the character translates the whole text before typing it.
    control->speechText =
        widgets::AddText(widgets::AddStretched(bubble, "SpeechText", 24), "", SPEECH_FONT_SIZE, true);
    // The whole screen takes the tap, as the character covers the scene while it speaks.
    engine::GameObject& tapArea = widgets::AddStretched(person, "PersonClickButton");
    auto* face = tapArea.AddComponent<engine::Image>();
    // The image is there to give the button a target graphic, not to be seen, so its colour is
    // clear.
    face->color = engine::Color::Clear();
    auto* engineButton = tapArea.AddComponent<engine::Button>();
    engineButton->targetGraphic = face;
    auto* button = tapArea.AddComponent<SimpleButton>();
    button->buttonWrapper = &tapArea;
    button->button = engineButton;
    button->buttonImage = face;
    button->buttonType = ButtonType::NotDefined;
    control->personClickButton = button;
    return control;
}

void QuencholaOnboardingPersonControl::Awake() {
    FollowCharacter();
    StartCoroutine(getRemoteData(WeakSelf<QuencholaOnboardingPersonControl>()));
    // Starts hidden with scrolling on, the same state that a dismissal leaves behind.
    HidePerson();
    if (engine::Canvas* c = canvas.get()) c->SetWorldCamera(engine::Camera::main());
}

void QuencholaOnboardingPersonControl::OnDisable() {
    // A hidden figure has already given scrolling back in HidePerson, so there is nothing to undo.
    if (!IsShown()) return;
    if (ScrollingHandler* scrolling = ScrollingHandler::InstanceIfExists()) scrolling->SetScrollingActiveOnboardingPerson(true);
}

OnboardingPersonControl* QuencholaOnboardingPersonControl::NewInstance() {
    return PrefabSource::Clone<QuencholaOnboardingPersonControl>(*this);
}

bool QuencholaOnboardingPersonControl::IsShown() const {
    const engine::GameObject* person = personObject.get();
    return person && person->activeSelf();
}

void QuencholaOnboardingPersonControl::ShowPerson() {
    if (engine::GameObject* person = personObject.get()) person->SetActive(true);
    if (SimpleButton* button = personClickButton.get()) {
        // One listener however often the character is shown.
        buttonClicks = button->ButtonClickAsObservable()
                           .TakeUntil(onCancelSubscriptions.AsObservable())
                           .Subscribe([this](const ButtonType&) { onClick(); });
    }
    if (ScrollingHandler* scrolling = ScrollingHandler::Instance()) scrolling->SetScrollingActiveOnboardingPerson(false);
}

// Does not stop a running typewriter: it goes on filling the hidden bubble until it ends or a new
// text replaces it.
void QuencholaOnboardingPersonControl::HidePerson() {
    onCancelSubscriptions.OnNext(true);
    buttonClicks.Dispose();
    if (engine::GameObject* person = personObject.get()) person->SetActive(false);
    if (ScrollingHandler* scrolling = ScrollingHandler::Instance()) scrolling->SetScrollingActiveOnboardingPerson(true);
}

// Both flags must be cleared before the typewriter starts. A showFullText left over from the last
// dismissal would complete the new text at once, and a leftover allowClick would let the first tap
// hide it.
void QuencholaOnboardingPersonControl::ShowAndSetSpeechText(const std::string& text) {
    ShowPerson();
    shownText.clear();
    ShowText("");
    allowClick = false;
    showFullText = false;
    // The number is handed to the coroutine, which stops as soon as the member no longer equals
    // it.
    const uint64_t run = ++typewriterRun;
    StartCoroutine(displayText(WeakSelf<QuencholaOnboardingPersonControl>(), Translator::Instance().T(text), run));
}

void QuencholaOnboardingPersonControl::DoOnClick() {
    showFullText = true;
    if (allowClick) HidePerson();
}

void QuencholaOnboardingPersonControl::ShowText(const std::string& text) {
    shownText = text;
    if (TextControl* t = speechText.get()) t->SetText(text);
}

// The text and the weak pointer are taken by value because the coroutine outlives the call that
// started it.
engine::Task<void> QuencholaOnboardingPersonControl::displayText(std::weak_ptr<QuencholaOnboardingPersonControl> weak,
                                                                 std::string completeText, uint64_t run) {
    // Whether this typewriter still owns the bubble.
    auto owner = [&weak, run]() -> std::shared_ptr<QuencholaOnboardingPersonControl> {
        auto self = weak.lock();
        return self && !self->IsDestroyed() && self->typewriterRun == run ? self : nullptr;
    };
    std::string typed;
    size_t at = 0;
    while (at < completeText.size()) {
        double pause = LETTER_SECONDS;
        {
            auto self = owner();
            if (!self) co_return;
            // Leaves the loop rather than the coroutine, so the code below it still shows the
            // whole text and allows the dismissal.
            if (self->showFullText) break;
            // Whole characters, never half of a multi-byte one.
            const size_t length =
                std::min(SequenceLength(static_cast<unsigned char>(completeText[at])), completeText.size() - at);
            const std::string character = completeText.substr(at, length);
            at += length;
            typed += character;
            self->ShowText(typed);
            // Only these three single-byte marks lengthen the pause. "Hi!" takes 0.02 + 0.02 + 0.7
            // = 0.74 s, as the pause after the last character also passes before a tap can
            // dismiss.
            if (character == "." || character == "!" || character == "?") pause = SENTENCE_END_SECONDS;
        }
        // The strong pointer from the block above is released before this wait, so a sleeping
        // typewriter does not keep the component alive. A tap made meanwhile takes effect when the
        // wait ends.
        co_await engine::Delay(pause);
        {
            auto self = owner();
            if (!self) co_return;
            if (self->showFullText) break;
        }
    }
    // An empty text skips the loop and comes straight here, so it can be dismissed without typing.
    auto self = owner();
    if (!self) co_return;
    self->ShowText(completeText);
    self->allowClick = true;
}

engine::Task<void> QuencholaOnboardingPersonControl::getRemoteData(std::weak_ptr<QuencholaOnboardingPersonControl> weak) {
    auto readKey = [] { return FRCHandler::Instance()->GetConfigValue(ON_BOARDING_CONFIG_KEY).StringValue; };
    std::string text = readKey();
    double fetchPause = CONFIG_CHECK_SECONDS;
    // Starting at the full pause lets the first pass fetch at once if the key is unset and there
    // is internet.
    double sinceFetch = fetchPause;
    for (;;) {
        {
            auto self = weak.lock();
            if (!self || self->IsDestroyed()) co_return;
            if (!text.empty()) {
                self->ApplyConfig(text);
                // Ends after one attempt even if ApplyConfig rejects the text; the result is not
                // looked at.
                co_return;
            }
        }
        GameState* root = GameState::InstanceIfExists();
        // Time spent offline still counts towards the pause, so a fetch that is due goes out at
        // the first check after the connection returns.
        if (root && root->internetAvailable.Value() && sinceFetch >= fetchPause) {
            co_await FRCHandler::Instance()->FetchDataAsync();
            text = readKey();
            // The pause grows 2, 4, 8 and so on to 2048 s; the next doubling, 4096, is cut to
            // 3600.
            if (text.empty()) fetchPause = std::min(fetchPause * 2, MAX_FETCH_PAUSE_SECONDS);
            sinceFetch = 0;
        }
        co_await engine::Delay(CONFIG_CHECK_SECONDS);
        sinceFetch += CONFIG_CHECK_SECONDS;
        // A fetch made elsewhere in the meantime counts too.
        if (text.empty()) text = readKey();
    }
}

// {"is_granny": false} shows the farmer and hides the granny. A string such as "true" is not a
// boolean, so it is logged and both figures stay as they are.
bool QuencholaOnboardingPersonControl::ApplyConfig(const std::string& text) {
    bool isGranny = false;
    try {
        const nlohmann::json config = nlohmann::json::parse(text);
        const auto member = config.is_object() ? config.find(OnBoardingTinyModel::IsGrannyKey) : config.end();
        if (!config.is_object() || member == config.end() || !member->is_boolean()) {
            engine::Log::Error(std::string(ON_BOARDING_CONFIG_KEY) + " holds no boolean \"is_granny\"; the figure stays");
            return false;
        }
        isGranny = member->get<bool>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string(ON_BOARDING_CONFIG_KEY) + " is not readable JSON (" + e.what() +
                           "); the figure stays");
        return false;
    }
    if (engine::GameObject* granny = grannyObject.get()) granny->SetActive(isGranny);
    if (engine::GameObject* farmer = farmerObject.get()) farmer->SetActive(!isGranny);
    engine::Log::Info(std::string("is granny value is :") + (isGranny ? "True" : "False"));
    return true;
}

}  // namespace game
