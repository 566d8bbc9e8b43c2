#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WeakRef.h"
#include "services/player/BuildInfo.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

// The settings dialog: the music and effects switches, the community, voucher and legal links, the
// player id with its copy button, the version copy of test builds and, in test mode, the way to the
// testing tools. Its presenter is SettingsPresenter.
class SettingsModal : public StandardModal {
public:
    engine::WeakRef<GenericText> soundHeadline, musicText, soundEffectsText, communityHeadline, ratingText, ideaText,
        facebookText, instagramText, twitterText, redditText, voucherHeadline, voucherText, legalHeadline, privacyText,
        termsText, imprintText, idName, playerId;
    engine::WeakRef<engine::Toggle> effectToggleButton, musicToggleButton;
    engine::WeakRef<TextButton> ratingButton, ideaButton, facebookButton, instagramButton, twitterButton, redditButton,
        redeemVoucherButton, privacyButton, termsButton, imprintButton, copyIdButton, copyVersionButton, testingButton;
    engine::WeakRef<engine::GameObject> testingContainer;
    BuildInfo buildInfo = BuildInfo::Current();

    static engine::Prefab Template();

    void SetEffectToggleStatus(bool isActive);
    void SetMusicToggleStatus(bool isActive);
    // Bound to the toggles' changes: each pushes the toggle's state into its stream.
    void OnEffectsToggle(bool isOn);
    void OnMusicToggle(bool isOn);
    engine::rx::Observable<bool> EffectToggleAsObservable() const { return onEffectToggleSubject.AsObservable(); }
    engine::rx::Observable<bool> MusicToggleAsObservable() const { return onMusicToggleSubject.AsObservable(); }

    // Shown as it is, untranslated.
    void SetPlayerId(const std::string& id);

    TextButton* GetRatingButton() const { return ratingButton.get(); }
    TextButton* GetIdeaButton() const { return ideaButton.get(); }
    TextButton* GetFacebookButton() const { return facebookButton.get(); }
    TextButton* GetInstagramButton() const { return instagramButton.get(); }
    TextButton* GetTwitterButton() const { return twitterButton.get(); }
    TextButton* GetRedditButton() const { return redditButton.get(); }
    TextButton* GetRedeemVoucherButton() const { return redeemVoucherButton.get(); }
    TextButton* GetPrivacyButton() const { return privacyButton.get(); }
    TextButton* GetTermsButton() const { return termsButton.get(); }
    TextButton* GetImprintButton() const { return imprintButton.get(); }
    TextButton* GetCopyIdButton() const { return copyIdButton.get(); }
    // May be absent from the layout.
    TextButton* GetVersionButton() const { return copyVersionButton.get(); }
    TextButton* GetTestingButton() const { return testingButton.get(); }

protected:
    void Awake() override;

private:
    engine::rx::Subject<bool> onEffectToggleSubject;
    engine::rx::Subject<bool> onMusicToggleSubject;
};

}  // namespace game
