#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class AdMobManager;
class BoolFromSavegame;
class EngineAdsManager;
class FacebookAdManager;
class IronSourceAdManager;

// The loading scene's rules: asks for the privacy consent on first start, shows the version, a tip and a
// progress bar, starts the outside services once consent is given, waits for every data loader, then
// configures remote configuration, push messaging, feature toggles and the ad networks and loads the
// game scene. The consent step and the scene load each run exactly once, whatever order the loaders
// and services report in. No outside service can hold the game here: one that does not answer within
// serviceTimeoutSeconds is logged and the game goes on without it. Its page (world/views/LoadingView)
// follows what is published here and forwards the consent taps.
class Loading : public engine::Component {
public:
    static constexpr const char* PRIVACY_KEY = "general.privacyAccepted_TEST";
    // Settings key: "true" accepts the consent by itself (headless runs, automated tests).
    static constexpr const char* AUTO_ACCEPT_SETTING = "loading.autoAcceptPrivacy";
    static constexpr const char* AD_SUPPLIERS_KEY = "AD_SUPPLIERS";
    static constexpr int GAME_SCENE_INDEX = 1;
    static constexpr double PROGRESS_SAMPLE_SECONDS = 0.3;
    static constexpr double DEFAULT_SERVICE_TIMEOUT_SECONDS = 15;
    // The shares used when "AD_SUPPLIERS" cannot be read.
    static constexpr double FALLBACK_ADMOB_SHARE = 0.3;
    static constexpr double FALLBACK_FACEBOOK_SHARE = 0.7;
    static constexpr double FALLBACK_IRONSOURCE_SHARE = 0.05;

    // --- the first ad network ---
    enum class AdNetworkChoice { AdMob, IronSource, Facebook };
    // Draw r1 in [0, N): AdMob when r1 <= adMobThreshold; else draw r2 in [0, N): IronSource when
    // r2 <= ironSourceThreshold, else Facebook.
    struct FirstAdDraw {
        int32_t N = 100;
        int32_t adMobThreshold = 0;
        int32_t ironSourceThreshold = 0;
        bool operator==(const FirstAdDraw&) const = default;
    };
    // Shares outside 0 to 1 (or not numbers) are clamped, and N is at least 1, so no remote value
    // can make the draw undefined.
    static FirstAdDraw ComputeFirstAdDraw(double adMobShare, double facebookShare, double ironSourceShare);
    static AdNetworkChoice DrawFirstAdNetwork(const FirstAdDraw& draw, engine::Random& random);

    // --- the data loaders waited for ---
    struct LoaderStatus {
        enum class State { Loading, Loaded, Failed };
        State state = State::Loading;
        std::string error;  // for Failed
    };
    struct DataLoaderCheck {
        std::string name;
        // Reads the loader's flag; the first read creates the loader.
        std::function<LoaderStatus()> check;
    };
    // Every data loader of the game, in the order they are waited for.
    static std::vector<DataLoaderCheck> DefaultDataLoaders();

    // The bar's kept value after a sample of the load progress: never lower than before.
    static float NextProgress(float kept, float loadProgress);

    static const std::vector<std::string>& LoadingTips();

    // A loader that lives on the view side (the style sheet), waited for after the data tables and
    // before the scrolling gate; the views register it once, a second registration of a name is ignored.
    static void AddViewDataLoader(DataLoaderCheck loader);

    // --- what the page shows ---
    struct ProgressBarState {
        float value = 0;
        float animationSeconds = 0;
        bool reset = false;  // back to an empty bar from 0 to 1
    };

    // --- fields ---
    engine::WeakRef<AdMobManager> adMobManager;
    engine::WeakRef<EngineAdsManager> engineAdsManager;
    engine::WeakRef<FacebookAdManager> facebookAdManager;
    engine::WeakRef<IronSourceAdManager> ironsourceAdManager;
    // Published for the page; the page binds before the scene starts, so plain subjects do.
    engine::rx::Subject<bool> consentPageShown;     // true: the consent page, false: the loading page
    engine::rx::Subject<std::string> pageMessage;   // the tip or the error, translated
    engine::rx::Subject<std::string> versionLine;
    engine::rx::Subject<ProgressBarState> progressBar;
    std::unique_ptr<BoolFromSavegame> privacyAccepted;
    Bool firebaseLoaded{false};
    Bool facebookLoaded{false};
    engine::rx::Subject<bool> onPrivacyChecked;
    engine::rx::Subject<bool> onPrivacyAcceptedSubject;
    std::string platform = "android";
    std::vector<std::string> loadingTextMessages = LoadingTips();
    bool isLoadingScene = false;

    // What is waited for; a test may replace it before the component starts.
    std::vector<DataLoaderCheck> dataLoaders = DefaultDataLoaders();
    double serviceTimeoutSeconds = DEFAULT_SERVICE_TIMEOUT_SECONDS;

    Loading();
    ~Loading() override;

    // The consent page's taps; ignored once the consent is given or while the page is not shown.
    void OnReadPrivacyTapped();
    void OnAcceptPrivacyTapped();

    // --- what happened, for tests and the runner ---
    int ConsentStepCount() const { return consentStepCount; }
    int SceneLoadCount() const { return sceneLoadCount; }
    bool IsDataLoaded() const { return dataLoaded; }
    // The data could not be read, or the scene could not even start: the loading page shows this
    // error and the game does not go on.
    const std::string& DataError() const { return dataError; }
    std::optional<AdNetworkChoice> FirstAdNetwork() const { return firstAdNetwork; }
    // Whether the analytics service answered that it is usable (false after a failure or time-out).
    bool IsAnalyticsUsable() const { return analyticsUsable; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void showPrivacy();
    void acceptPrivacy();
    void ShowLoadingProgress();
    engine::Task<void> LoadData();
    LoaderStatus checkIfInputDataIsLoaded();
    void ShowDataError(const std::string& loader, const std::string& error);
    void ShowStartError();
    void TryConsentStep();
    void privacyAndFirebaseCallback();
    void CheckAnalyticsDependencies();
    void OnAnalyticsSettled(bool usable);
    void InitializeFacebook();
    void OnFacebookIsInitialized();
    void CheckAndLoadScene();
    void SetFeatureToggles();
    void LoadAdManagers();
    engine::Task<void> LoadAsynchronously(int sceneIndex);
    engine::Task<void> ServiceTimeout(std::string service, std::function<bool()> answered,
                                      std::function<void()> goOn);

    engine::rx::Subscriptions subscriptions;
    bool loadingShown = false;
    bool privacyShown = false;
    bool consentStepDone = false;
    bool dataLoaded = false;
    bool analyticsAnswered = false;
    bool analyticsUsable = false;
    bool facebookInitialized = false;
    bool slowLoaderWarned = false;
    int consentStepCount = 0;
    int sceneLoadCount = 0;
    std::string dataError;
    std::string startError;  // why the creation step failed; the scene then only shows it
    std::optional<AdNetworkChoice> firstAdNetwork;
};

}  // namespace game
