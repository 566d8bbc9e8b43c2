/*
 * Connects the loading page's widgets with a Loading object in both directions. Bind subscribes to
 * the state that Loading publishes and passes taps on the two privacy buttons back to it. The
 * text, bar and container widgets are looked up again at each event, so an update for an absent
 * one is skipped. RegisterDataLoaders is independent of any view and lets Loading ask whether the
 * style sheet is ready.
 */
#include "world/views/LoadingView.h"

#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/Style.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "world/startup/Loading.h"

namespace game {

void LoadingView::Bind(Loading& loading) {
    // Binding again replaces the earlier subscriptions; otherwise one event would be handled
    // twice.
    subscriptions.Clear();
    loading.consentPageShown
        .Subscribe([this](const bool& consent) {
            if (auto* c = privacyContainer.get()) c->SetActive(consent);
            if (auto* c = loadingContainer.get()) c->SetActive(!consent);
        })
        .AddTo(subscriptions);
    loading.pageMessage
        .Subscribe([this](const std::string& message) {
            if (auto* text = loadingTextMessage.get()) text->SetText(message);
        })
        .AddTo(subscriptions);
    loading.versionLine
        .Subscribe([this](const std::string& line) {
            if (auto* v = versionText.get()) {
                v->gameObject().SetActive(true);
                v->SetText(line);
            }
        })
        .AddTo(subscriptions);
    loading.progressBar
        .Subscribe([this](const Loading::ProgressBarState& state) {
            ProgressbarControl* bar = progressbar.get();
            if (!bar) return;
            // The duration is set first so that it is in place when the value below changes. A
            // reset ignores state.value.
            bar->SetAnimationDuration(state.animationSeconds);
            if (state.reset) {
                bar->Reset(0, 1);
            } else {
                bar->SetValue(state.value);
            }
        })
        .AddTo(subscriptions);

    engine::WeakRef<Loading> rules = &loading;
    // Unlike the widgets above, the buttons are looked up once, here: one that is not set yet gets
    // no tap subscription.
    if (auto* read = readPrivacyButton.get()) {
        if (TemplateButton* button = read->GetTemplateButton()) {
            button->ButtonClickAsObservable()
                .Subscribe([rules](const ButtonType&) {
                    // Holding Loading weakly makes a tap that arrives after its end do nothing.
                    if (auto* l = rules.get()) l->OnReadPrivacyTapped();
                })
                .AddTo(subscriptions);
        }
    }
    if (auto* accept = acceptPrivacyButton.get()) {
        if (TemplateButton* button = accept->GetTemplateButton()) {
            button->ButtonClickAsObservable()
                .Subscribe([rules](const ButtonType&) {
                    if (auto* l = rules.get()) l->OnAcceptPrivacyTapped();
                })
                .AddTo(subscriptions);
        }
    }
}

void LoadingView::RegisterDataLoaders() {
    Loading::AddViewDataLoader({"Style", [] {
                                    Style* s = Style::Instance();
                                    // A missing style sheet counts as still loading, the same as
                                    // an unfinished one.
                                    return Loading::LoaderStatus{s && s->IsLoaded() ? Loading::LoaderStatus::State::Loaded
                                                                                    : Loading::LoaderStatus::State::Loading,
                                                                 {}};
                                }});
}

}  // namespace game
