#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/items/GenericTinyModel.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/guidance/OnboardingCharacter.h"
#include "services/events/ButtonType.h"

namespace game {

class SimpleButton;
class TextControl;

// The onboarding character of a chain scene, as the steps use it: it types a text, completes it at
// the first tap and hides at the next one, which it reports on its click stream.
class OnboardingPersonControl : public engine::Component {
public:
    // The whole text is shown; the next tap hides the character.
    bool allowClick = false;
    // The player asked for the whole text.
    bool showFullText = false;
    engine::WeakRef<SimpleButton> personClickButton;
    // NotDefined for each tap that dismissed the character.
    engine::rx::Subject<ButtonType> clickSubject;
    // True when the character is hidden: ends the button's click subscription.
    engine::rx::Subject<bool> onCancelSubscriptions;

    engine::rx::Observable<ButtonType> ClickAsObservable() const { return clickSubject.AsObservable(); }
    // A tap on personClickButton.
    void onClick();

    virtual OnboardingPersonControl* NewInstance() = 0;
    virtual void ShowPerson() = 0;
    virtual void HidePerson() = 0;
    // Shows the character and types the translation of text.
    virtual void ShowAndSetSpeechText(const std::string& text) = 0;
    virtual void DoOnClick() = 0;

protected:
    // Plays what the tutorial asks of the character, from the character model on this object.
    void FollowCharacter();

private:
    engine::rx::Subscription characterRequests;
    engine::rx::Subscription characterTaps;
};

// The drink world's character: a granny or a farmer, chosen by remote configuration, with a speech
// bubble. The component sits on an object that stays active, so that its routines outlive a hide; the
// figure object below it is what shows and hides.
class QuencholaOnboardingPersonControl : public OnboardingPersonControl {
public:
    static constexpr const char* ON_BOARDING_CONFIG_KEY = "ON_BOARDING_CONFIG";
    static constexpr double LETTER_SECONDS = 0.02;
    static constexpr double SENTENCE_END_SECONDS = 0.7;
    // How often the figure choice looks at the configuration again while the key is unset.
    static constexpr double CONFIG_CHECK_SECONDS = 2.0;
    // A fetch that left the key unset makes the next one wait twice as long, up to this; fetching
    // with cache age 0 every 2 s would throttle the configuration every other key depends on.
    static constexpr double MAX_FETCH_PAUSE_SECONDS = 3600.0;

    // The record of the configuration's JSON; the character reads the JSON itself.
    class OnBoardingTinyModel : public GenericTinyModel {
    public:
        static constexpr const char* IsGrannyKey = "is_granny";
        bool isGranny = false;

        Json JsonValue() const override { return Json{{IsGrannyKey, isGranny}}; }
        void SetJsonValue(const Json& node) override { isGranny = tiny::ReadBool(node, IsGrannyKey); }
        // Nothing compares these records; a comparison is a programming error.
        bool Equals(const GenericTinyModel* /*other*/) const override {
            throw std::logic_error("OnBoardingTinyModel.Equals is not implemented");
        }
    };

    engine::WeakRef<TextControl> speechText;
    engine::WeakRef<engine::Canvas> canvas;
    // Shown and hidden with the character.
    engine::WeakRef<engine::GameObject> personObject;
    // Either may be missing.
    engine::WeakRef<engine::GameObject> grannyObject;
    engine::WeakRef<engine::GameObject> farmerObject;

    // Fills root with the character: the figure object with the two figures, the bubble and the
    // tappable area.
    static QuencholaOnboardingPersonControl* Build(engine::GameObject& root);

    OnboardingPersonControl* NewInstance() override;
    void ShowPerson() override;
    void HidePerson() override;
    void ShowAndSetSpeechText(const std::string& text) override;
    void DoOnClick() override;

    bool IsShown() const;
    // The text typed so far.
    const std::string& GetShownText() const { return shownText; }

protected:
    void Awake() override;
    // A scene that goes away while the character speaks must not leave the world unscrollable.
    void OnDisable() override;

private:
    static engine::Task<void> getRemoteData(std::weak_ptr<QuencholaOnboardingPersonControl> weak);
    static engine::Task<void> displayText(std::weak_ptr<QuencholaOnboardingPersonControl> weak,
                                          std::string completeText, uint64_t run);
    // Whether the text was a readable choice.
    bool ApplyConfig(const std::string& text);
    void ShowText(const std::string& text);

    std::string shownText;
    // A new text ends the typewriter of the previous one, so two never type into one bubble.
    uint64_t typewriterRun = 0;
    engine::rx::Subscription buttonClicks;
};

}  // namespace game
