/*
 * Takes the player from the start of the app to the game scene. Awake binds the saved consent,
 * Start shows the consent or the loading page and asks for analytics, and LoadData polls the data
 * loaders. Consent plus an answer from analytics runs the consent step once, which starts the
 * social SDK. CheckAndLoadScene is called whenever a condition changes and goes on only when data,
 * consent, analytics and social SDK have all reported. It then sets the ad toggles, starts the ad
 * managers and loads the scene, once.
 */
#include "world/startup/Loading.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ads/AdMobManager.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "chain/BalancingDataLoaders.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/PushMessagingService.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/attribution/TenjinHandler.h"
#include "services/events/EventHandler.h"
#include "services/player/DeepLinkHandler.h"
#include "services/player/LinkManager.h"
#include "services/social/SocialSdk.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/localisation/Translator.h"
#include "world/startup/InitialLoadedGameObjects.h"
#include "world/worlds/WorldDataLoader.h"

namespace game {

using Json = nlohmann::json;
using State = Loading::LoaderStatus::State;

namespace {

constexpr const char* REMOTE_CONFIG_ERROR = "Error when getting remote config value";

Loading::LoaderStatus Flag(bool loaded) { return {loaded ? State::Loaded : State::Loading, {}}; }

// Failure is tested before loaded, so a loader that failed is reported with its error. A loader
// that does not exist yet counts as still loading.
Loading::LoaderStatus BalancingStatus(const BalancingDataLoader* loader) {
    if (loader && loader->HasFailed()) return {State::Failed, loader->GetLoadError()};
    return Flag(loader && loader->IsLoaded());
}

// The platform's member of "AD_SUPPLIERS"; throws when the value is not readable.
Json AdSuppliers(const std::string& platform) {
    FRCHandler* frc = FRCHandler::Instance();
    // Thrown rather than returned, so that both callers handle it in the same catch as unreadable
    // JSON.
    if (!frc) throw std::runtime_error("remote configuration is gone");
    std::string error;
    std::optional<Json> doc = engine::JsonText::Parse<Json>(frc->GetConfigValue(Loading::AD_SUPPLIERS_KEY).StringValue, &error);
    if (!doc) throw std::runtime_error(error);
    // The at call throws when the platform has no entry or the document is not an object.
    return doc->at(platform);
}

// A network's member; a missing network or member reads as the fallback, a wrong type throws.
template <class T>
T NetworkValue(const Json& suppliers, const char* network, const char* member, T fallback) {
    if (!suppliers.is_object()) throw std::runtime_error("the platform entry is not an object");
    auto net = suppliers.find(network);
    if (net == suppliers.end()) return fallback;
    if (!net->is_object()) throw std::runtime_error(std::string(network) + " is not an object");
    auto value = net->find(member);
    if (value == net->end()) return fallback;
    // The conversion throws on a wrong type: for a double the JSON number 1 reads as 1.0, but the
    // string "1" throws.
    return value->template get<T>();
}

// The list lives inside the function, so a view can register a loader at any time without relying
// on static initialisation order.
std::vector<Loading::DataLoaderCheck>& ViewDataLoaders() {
    static std::vector<Loading::DataLoaderCheck> loaders;
    return loaders;
}

// Keeps a share within 0 to 1 and logs each correction: 1.5 becomes 1, -0.2 becomes 0.
double ClampShare(double share, const char* network) {
    if (std::isfinite(share) && share >= 0 && share <= 1) return share;
    // NaN needs its own case because std::clamp would return it unchanged, and it would then spoil
    // the sum of the shares.
    double clamped = std::isnan(share) ? 0.0 : std::clamp(share, 0.0, 1.0);
    engine::Log::Warning(std::string("[Loading] first_ad_probability of ") + network + " is " + std::to_string(share) +
                         ", outside 0 to 1; using " + std::to_string(clamped));
    return clamped;
}

}  // namespace

// --- the first ad network ---

Loading::FirstAdDraw Loading::ComputeFirstAdDraw(double a, double f, double i) {
    // Turns the three shares into whole-number limits for the draw. With 0.25 for AdMob, 0.25 for
    // Facebook and 0.5 for IronSource the sum is 1, so N is 100, the AdMob threshold 25 and the
    // IronSource threshold 75, which includes AdMob's part.
    a = ClampShare(a, "admob");
    f = ClampShare(f, "facebook");
    i = ClampShare(i, "ironsource");
    const double s = i + (f + a);
    // These values stand when all shares are 0, where dividing by the sum is impossible: N is then
    // 100 and both thresholds are 30.
    double A = 0.3, I = 0, R = 1;
    if (s > 0) {
        A = a / s;
        I = i / s;
        R = s;
    }
    // With the shares clamped every product below lies in [0, 300]: the conversions are exact.
    FirstAdDraw draw;
    // A tiny sum such as 0.005 truncates to 0, so N is raised to 1 to keep the range from being
    // empty.
    draw.N = std::max<int32_t>(1, static_cast<int32_t>(std::trunc(R * 100)));
    draw.adMobThreshold = static_cast<int32_t>(std::trunc(A * 100));
    draw.ironSourceThreshold = static_cast<int32_t>(std::trunc((I + A) * 100));
    return draw;
}

Loading::AdNetworkChoice Loading::DrawFirstAdNetwork(const FirstAdDraw& draw, engine::Random& random) {
    // N is bounded here too, because a draw passed in need not come from ComputeFirstAdDraw.
    const int32_t n = std::max<int32_t>(1, draw.N);
    if (random.Range(0, n) <= draw.adMobThreshold) return AdNetworkChoice::AdMob;
    if (random.Range(0, n) <= draw.ironSourceThreshold) return AdNetworkChoice::IronSource;
    return AdNetworkChoice::Facebook;
}

// --- data loaders ---

std::vector<Loading::DataLoaderCheck> Loading::DefaultDataLoaders() {
    // The boost-item loaders join this list, in their place after Style, when they exist.
    std::vector<DataLoaderCheck> loaders{
        {"EventHandler",
         [] {
             // Each check asks for the instance when it runs, not when the list is built, which
             // lets the order of the list decide when a loader is first asked for.
             EventHandler* h = EventHandler::Instance();
             return Flag(h && h->isLoaded);
         }},
        {"StatisticsTracking",
         [] {
             StatisticsTracking* t = StatisticsTracking::Instance();
             return Flag(t && t->IsLoaded());
         }},
        {"FarmDataLoader", [] { return BalancingStatus(FarmDataLoader::Instance()); }},
        {"PumpDataLoader", [] { return BalancingStatus(PumpDataLoader::Instance()); }},
        {"ProductionDataLoader", [] { return BalancingStatus(ProductionDataLoader::Instance()); }},
        {"TransportDataLoader", [] { return BalancingStatus(TransportDataLoader::Instance()); }},
        {"WorldDataLoader",
         [] {
             WorldDataLoader* w = WorldDataLoader::Instance();
             if (w && w->HasFailed()) return LoaderStatus{State::Failed, w->GetLoadError()};
             return Flag(w && w->isLoaded);
         }},
    };
    // The registered loaders are copied at this moment; one added later is not part of a list
    // already returned.
    for (const DataLoaderCheck& loader : ViewDataLoaders()) loaders.push_back(loader);
    // The scrolling gate has no data of its own: existing is being loaded.
    loaders.push_back({"ScrollingHandler", [] { return Flag(ScrollingHandler::Instance() != nullptr); }});
    return loaders;
}

void Loading::AddViewDataLoader(DataLoaderCheck loader) {
    std::vector<DataLoaderCheck>& loaders = ViewDataLoaders();
    for (const DataLoaderCheck& known : loaders) {
        // The first registration of a name wins, so a view that registers again, for instance
        // after being rebuilt, does not add a second check.
        if (known.name == loader.name) return;
    }
    loaders.push_back(std::move(loader));
}

// Maps a load progress of 0 to 0.9 onto the full bar and never lets it run backwards. A progress
// of 0.45 gives 0.5, but with 0.6 already kept the bar stays at 0.6.
float Loading::NextProgress(float kept, float loadProgress) {
    // A progress that is NaN or infinite leaves the bar where it was.
    if (!std::isfinite(loadProgress)) return kept;
    return std::max(kept, std::clamp(loadProgress / 0.9f, 0.0f, 1.0f));
}

const std::vector<std::string>& Loading::LoadingTips() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> tips = {
        "Thank you for playing Brivanta!",
        "The maximum farm number is 30. Challenge accepted?",
        "1000T equals 1aa.",
        "Check out our social media for updates, bonuses and events!",
        "Activated boost items increase the value of instant cash items.",
        "More farms will come soon ;)",
        "Hire managers! They will keep your production running even if you are offline.",
        "Managers can have multiple boost functions.",
        "The highest manager position is CEO with the best boost effect. Do you already have one?",
        "Do you have feedback? Contact us!",
        "Have you special quenchola recipes? Tell us on social media!",
        "What is your favorite quenchola? Tell us on social media!",
        "1000 equals 1k, 1000k equals 1m, 1000m equals 1b and so on.",
        "When life gives you glimberrys, make quenchola!",
        "A quenchola seller generates you additional income. Upgrade your factory to unlock him.",
    };
    return tips;
}

Loading::Loading() = default;
// Defined here, where BoolFromSavegame is a complete type, as the unique_ptr needs it to be when
// it deletes its object.
Loading::~Loading() = default;

// --- lifecycle ---

void Loading::Awake() {
    try {
        Translator& translator = Translator::Instance();
        // The translator is set up first because the pages, the error page included, take their
        // texts from it.
        if (!translator.IsInitialized()) translator.init();

        privacyAccepted = std::make_unique<BoolFromSavegame>(PRIVACY_KEY, false, false);

        // The pages follow the consent until the player accepts.
        privacyAccepted->ChangeAsObservable(true)
            .TakeUntil(onPrivacyAcceptedSubject.AsObservable())
            .Subscribe([this](const bool& accepted) { consentPageShown.OnNext(!accepted); })
            .AddTo(subscriptions);

        // The consent step, once both consent and analytics are there, in whichever order they come.
        privacyAccepted->ChangeAsObservable(true).Subscribe([this](const bool&) { TryConsentStep(); }).AddTo(subscriptions);
        firebaseLoaded.ChangeAsObservable(true).Subscribe([this](const bool&) { TryConsentStep(); }).AddTo(subscriptions);
    } catch (const std::exception& e) {
        // Nothing here can go on without the consent value (the savegame); the page says why.
        subscriptions.Clear();
        // A null privacyAccepted marks the failed start from here on: Start shows the error
        // instead of a page, and the pause handler, the consent step and the scene load all return
        // early on it.
        privacyAccepted.reset();
        startError = e.what();
        dataError = "the game could not start: " + startError;
        engine::Log::Error("[Loading] The game could not start: " + startError);
    }
}

void Loading::Start() {
    try {
        versionLine.OnNext("Version: " + engine::Settings::Current().appVersion);
    } catch (const std::exception&) {
        // The version line is a nicety; nothing depends on it.
    }

    // Returning here means that neither the data loaders nor the analytics check are started.
    if (!privacyAccepted) {
        ShowStartError();
        return;
    }
    // A player who accepted in an earlier session goes straight to the loading page.
    if (privacyAccepted->Value()) {
        ShowLoadingProgress();
    } else {
        showPrivacy();
    }
    // Asked for with or without consent, so the answer may already be there when the player
    // accepts. Collection is switched on later, in privacyAndFirebaseCallback.
    CheckAnalyticsDependencies();
}

void Loading::ShowStartError() {
    consentPageShown.OnNext(false);
    pageMessage.OnNext(Translator::Instance().T("The game could not start. Please restart it.") + "\n" + startError);
}

void Loading::OnApplicationPause(bool paused) {
    // Acts only on the return to the foreground, and only with consent; before that the social SDK
    // is left alone.
    if (paused || !privacyAccepted || !privacyAccepted->Value()) return;
    SocialSdk& sdk = Social::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        // The callback captures nothing of this object, so it can still run after the loading
        // scene has gone.
        sdk.Init([] { Social::Current().ActivateApp(); });
    }
}

// --- consent page ---

void Loading::showPrivacy() {
    // privacyShown also opens the page's two buttons: taps before it is set, or after the consent
    // was given, do nothing.
    if (privacyShown) return;
    privacyShown = true;
    // The setting stands in for the tap and takes the same path, so the consent is saved and
    // announced as usual. Only the exact text "true" counts.
    if (engine::Settings::Current().Get(AUTO_ACCEPT_SETTING) == "true") {
        engine::Log::Info("[Loading] Privacy accepted automatically (" + std::string(AUTO_ACCEPT_SETTING) + ")");
        acceptPrivacy();
    }
}

void Loading::OnReadPrivacyTapped() {
    if (!privacyShown || privacyAccepted->Value()) return;
    LinkManager::OpenPrivacyPolicy();
}

void Loading::OnAcceptPrivacyTapped() {
    if (!privacyShown || privacyAccepted->Value()) return;
    acceptPrivacy();
}

void Loading::acceptPrivacy() {
    if (privacyAccepted->Value()) return;  // a second click before the page went away
    // Subscribers can react to the new value at once, so the consent step may run from here if
    // analytics has already answered.
    privacyAccepted->SetValue(true);
    // Into the savegame tree now: this scene (and the binding with it) ends before the next
    // before-save event, which would otherwise be the only moment the value is written.
    privacyAccepted->OnSave();
    // Ends the subscription from Awake that ties the consent page to the value.
    onPrivacyAcceptedSubject.OnNext(true);
    ShowLoadingProgress();
}

// --- loading page ---

void Loading::ShowLoadingProgress() {
    // Guards against a second LoadData, which would poll the loaders and subscribe to the scene
    // conditions twice.
    if (loadingShown) return;
    loadingShown = true;
    progressBar.OnNext({0, 0, true});
    if (!loadingTextMessages.empty()) {
        // The size is capped at INT32_MAX before the cast, so the count cannot turn negative.
        const auto count = static_cast<int32_t>(std::min<size_t>(loadingTextMessages.size(), INT32_MAX));
        const int32_t index = engine::Random::Current().Range(0, count);
        pageMessage.OnNext(Translator::Instance().T(loadingTextMessages[index]));
    }
    StartCoroutine(LoadData());
}

// Polls the loaders once per frame until all of them are loaded, then opens the data condition of
// the scene load.
engine::Task<void> Loading::LoadData() {
    const double started = engine::MainLoop::Current().Time();
    while (true) {
        LoaderStatus status = checkIfInputDataIsLoaded();
        if (status.state == State::Loaded) break;
        // After a failure dataLoaded stays false, so CheckAndLoadScene can never pass and the
        // error message stays on the page.
        if (status.state == State::Failed) co_return;
        // The wait itself has no limit. Passing the time-out only logs one warning, and polling
        // goes on.
        if (!slowLoaderWarned && engine::MainLoop::Current().Time() - started > serviceTimeoutSeconds) {
            slowLoaderWarned = true;
            engine::Log::Warning("[Loading] Still waiting for the game data after " +
                                 std::to_string(static_cast<int>(serviceTimeoutSeconds)) + " s");
        }
        co_await engine::NextFrame();
    }
    dataLoaded = true;
    // The direct call covers the case where all other conditions are already met; the
    // subscriptions below cover those that change later.
    CheckAndLoadScene();
    // Whatever is still missing may come later, in any order.
    privacyAccepted->ChangeAsObservable(false).Subscribe([this](const bool&) { CheckAndLoadScene(); }).AddTo(subscriptions);
    firebaseLoaded.ChangeAsObservable(false).Subscribe([this](const bool&) { CheckAndLoadScene(); }).AddTo(subscriptions);
    facebookLoaded.ChangeAsObservable(false).Subscribe([this](const bool&) { CheckAndLoadScene(); }).AddTo(subscriptions);
}

Loading::LoaderStatus Loading::checkIfInputDataIsLoaded() {
    // In order, stopping at the first that is not there yet: a later loader is created only once
    // every earlier one has reported.
    for (const DataLoaderCheck& loader : dataLoaders) {
        // An entry without a check function counts as loaded, so it cannot hold up the game.
        LoaderStatus status = loader.check ? loader.check() : LoaderStatus{State::Loaded, {}};
        if (status.state == State::Failed) ShowDataError(loader.name, status.error);
        if (status.state != State::Loaded) return status;
    }
    return {State::Loaded, {}};
}

void Loading::ShowDataError(const std::string& loader, const std::string& error) {
    // The first error wins. A failed start has filled dataError too, so its message is not
    // replaced either.
    if (!dataError.empty()) return;
    // An empty error still gives the player a text, such as "PumpDataLoader could not read its
    // data".
    dataError = error.empty() ? loader + " could not read its data" : error;
    engine::Log::Error("[Loading] The game data could not be read (" + loader + "): " + dataError);
    pageMessage.OnNext(Translator::Instance().T("The game data could not be read. Please reinstall the game.") + "\n" +
                       dataError);
}

// --- consent step ---

void Loading::TryConsentStep() {
    // Called from both subscriptions made in Awake, so whichever condition comes last triggers the
    // step.
    if (consentStepDone || !privacyAccepted) return;
    if (privacyAccepted->Value() && firebaseLoaded.Value()) privacyAndFirebaseCallback();
}

void Loading::privacyAndFirebaseCallback() {
    if (consentStepDone) return;
    // Set before anything is announced or started, so a listener that leads back here cannot run
    // the step a second time.
    consentStepDone = true;
    ++consentStepCount;
    engine::Log::Info("PRIVACY ACCEPTED && FIREBASE LOADED");
    onPrivacyChecked.OnNext(true);

    // firebaseLoaded only says that the question is settled. When the service failed or timed out,
    // collection is left off while the other services still start.
    if (analyticsUsable) Analytics::Current().SetCollectionEnabled(true);
    PushMessaging::Current().SetTokenRegistrationOnInitEnabled(true);

    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) {
        tracking->SetFirebaseEnabled(true);
        tracking->LogGameStarted();
    }
    // The social SDK starts here and not earlier, so facebookLoaded, and with it the scene load,
    // depends on this step.
    InitializeFacebook();
    if (TenjinHandler* tenjin = TenjinHandler::Instance()) tenjin->OnPrivacyAccepted();
}

void Loading::CheckAnalyticsDependencies() {
    // The answer can come after this scene has ended, so the callback holds a weak reference and
    // checks it before touching the page.
    auto self = WeakSelf<Loading>();
    Analytics::Current().CheckAndFixDependencies([self](AnalyticsService::DependencyStatus status) {
        auto loading = self.lock();
        // An answer after the time-out is dropped entirely: analytics stays unusable for this page
        // even if it reports Available.
        if (!loading || loading->IsDestroyed() || loading->analyticsAnswered) return;
        if (status == AnalyticsService::DependencyStatus::Available) {
            Analytics::Current().TouchDefaultApp();
            loading->OnAnalyticsSettled(true);
        } else {
            engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                               AnalyticsService::StatusName(status) + "; going on without analytics");
            loading->OnAnalyticsSettled(false);
        }
    });
    // Makes sure the game goes on when the service never answers. Whichever comes first, answer or
    // time-out, settles the matter.
    StartCoroutine(ServiceTimeout(
        "The analytics service", [this] { return analyticsAnswered; }, [this] { OnAnalyticsSettled(false); }));
}

void Loading::OnAnalyticsSettled(bool usable) {
    if (analyticsAnswered) return;
    analyticsAnswered = true;
    // Must be stored before firebaseLoaded is set, because setting that can run the consent step
    // at once, and the step reads analyticsUsable.
    analyticsUsable = usable;
    // True in the failed case as well, since the game has to start without analytics too.
    firebaseLoaded.SetValue(true);
}

// The parameters are taken by value because the coroutine goes on after the caller's temporaries
// are gone; references would dangle after the first wait.
engine::Task<void> Loading::ServiceTimeout(std::string service, std::function<bool()> answered,
                                           std::function<void()> goOn) {
    co_await engine::Delay(serviceTimeoutSeconds);
    // The answer is looked up after the delay, so a service that came in time makes this end
    // silently.
    if (answered()) co_return;
    engine::Log::Error("[Loading] " + service + " did not answer within " +
                       std::to_string(static_cast<int>(serviceTimeoutSeconds)) + " s; going on without it");
    goOn();
}

// --- social SDK ---

void Loading::InitializeFacebook() {
    SocialSdk& sdk = Social::Current();
    using Setting = SocialSdk::Setting;
    // The settings are made before the SDK is initialised or activated below.
    for (Setting s : {Setting::Cookie, Setting::Logging, Setting::Status, Setting::FrictionlessRequests,
                      Setting::AutoLogAppEvents, Setting::AdvertiserIdCollection}) {
        sdk.SetSetting(s, true);
    }
    // The SDK may already be running, for instance through OnApplicationPause. There is then no
    // answer to wait for, so no time-out is started.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        OnFacebookIsInitialized();
        return;
    }
    auto self = WeakSelf<Loading>();
    sdk.Init([self] {
        Social::Current().ActivateApp();
        // The app activation above does not need the page; only the follow-up does, and it is
        // skipped when the page has gone.
        auto loading = self.lock();
        if (loading && !loading->IsDestroyed()) loading->OnFacebookIsInitialized();
    });
    // The time-out sets only facebookLoaded, not facebookInitialized. A late answer therefore
    // still gets its full set-up in OnFacebookIsInitialized, while the scene load no longer waits
    // for it.
    StartCoroutine(ServiceTimeout(
        "The social SDK", [this] { return facebookLoaded.Value(); }, [this] { facebookLoaded.SetValue(true); }));
}

void Loading::OnFacebookIsInitialized() {
    // The set-up below, with its deep-link fetch, runs once however often initialisation is
    // reported.
    if (facebookInitialized) return;
    facebookInitialized = true;
    SocialSdk& sdk = Social::Current();
    // The deep-link handler starts its first race and takes the launch address now.
    DeepLinkHandler::Instance();
    // The handler is reached through a static call and nothing is captured, so the result may
    // arrive after this page has ended.
    sdk.FetchDeferredAppLinkData([](const SocialSdk::AppLinkResult& result) { DeepLinkHandler::HandleFacebookDeepLink(result); });
    sdk.SetSetting(SocialSdk::Setting::AutoLogAppEvents, true);
    sdk.SetSetting(SocialSdk::Setting::AdvertiserIdCollection, true);
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->SetFacebookEnabled(true);
    // A late answer after the time-out finds the flag set already; setting it again would only republish.
    if (!facebookLoaded.Value()) facebookLoaded.SetValue(true);
}

// --- scene load ---

void Loading::CheckAndLoadScene() {
    if (!dataLoaded || !privacyAccepted) return;
    if (!privacyAccepted->Value() || !firebaseLoaded.Value() || !facebookLoaded.Value()) return;
    // Sent before the check for a running load, so listeners can hear it more than once, and also
    // from the consent step.
    onPrivacyChecked.OnNext(true);
    if (isLoadingScene) return;
    // Set before the services start, so a further change of a condition cannot start the ad
    // managers or the scene load again.
    isLoadingScene = true;
    ++sceneLoadCount;

    if (FRCHandler* frc = FRCHandler::Instance()) frc->StartOnPrivacyAccepted();
    if (FCMHandler* fcm = FCMHandler::Instance()) fcm->StartOnPrivacyAccepted();
    // The toggles have to be set first, because LoadAdManagers reads them to decide whether a draw
    // is needed.
    SetFeatureToggles();
    LoadAdManagers();
    StartCoroutine(LoadAsynchronously(GAME_SCENE_INDEX));
}

void Loading::SetFeatureToggles() {
    FeatureToggles& toggles = FeatureToggles::Instance();
    toggles.Initialize();
    try {
        // Parsed inside the try block, so without a readable configuration the toggles keep what
        // Initialize gave them and the scene still loads.
        Json suppliers = AdSuppliers(platform);
        // A network missing from the configuration is switched off. If a value of the wrong type
        // throws, the toggles set before it keep their new values and the later ones stay as they
        // were.
        toggles.ENABLE_ADMOB_LOAD_AD = NetworkValue<bool>(suppliers, "admob", "is_enabled", false);
        toggles.ENABLE_ENGINE_LOAD_AD = NetworkValue<bool>(suppliers, "engine", "is_enabled", false);
        toggles.ENABLE_FACEBOOK_LOAD_AD = NetworkValue<bool>(suppliers, "facebook", "is_enabled", false);
        toggles.ENABLE_IRONSOURCE_LOAD_AD = NetworkValue<bool>(suppliers, "ironsource", "is_enabled", false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(REMOTE_CONFIG_ERROR) + ": " + e.what());
    }
}

void Loading::LoadAdManagers() {
    const FeatureToggles& toggles = FeatureToggles::Instance();
    // With at least one of the three networks switched off no draw takes place and all three
    // managers are started with true.
    bool adMob = true, facebook = true, ironSource = true;
    if (toggles.ENABLE_ADMOB_LOAD_AD && toggles.ENABLE_FACEBOOK_LOAD_AD && toggles.ENABLE_IRONSOURCE_LOAD_AD) {
        // These shares apply when the configuration cannot be read. Each one is replaced as it is
        // read, so a failure at the second keeps the first as read and the other two as set here.
        double a = FALLBACK_ADMOB_SHARE, f = FALLBACK_FACEBOOK_SHARE, i = FALLBACK_IRONSOURCE_SHARE;
        try {
            Json suppliers = AdSuppliers(platform);
            a = NetworkValue<double>(suppliers, "admob", "first_ad_probability", 0.0);
            f = NetworkValue<double>(suppliers, "facebook", "first_ad_probability", 0.0);
            i = NetworkValue<double>(suppliers, "ironsource", "first_ad_probability", 0.0);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(REMOTE_CONFIG_ERROR) + ": " + e.what());
        }
        AdNetworkChoice choice = DrawFirstAdNetwork(ComputeFirstAdDraw(a, f, i), engine::Random::Current());
        // Recorded only when a draw took place.
        firstAdNetwork = choice;
        switch (choice) {
            case AdNetworkChoice::AdMob: engine::Log::Info("ADMOB IS CHOSEN"); break;
            case AdNetworkChoice::IronSource: engine::Log::Info("IRONSOURCE IS CHOSEN"); break;
            case AdNetworkChoice::Facebook: engine::Log::Info("FACEBOOK IS CHOSEN"); break;
        }
        // Exactly one of the three flags remains true after a draw.
        adMob = choice == AdNetworkChoice::AdMob;
        facebook = choice == AdNetworkChoice::Facebook;
        ironSource = choice == AdNetworkChoice::IronSource;
    }
    // Each manager is started only if its object still exists. The fourth one, below, takes no
    // flag because it has no part in the draw.
    if (auto* m = adMobManager.get()) m->StartAfterPrivacyAccepted(adMob);
    if (auto* m = facebookAdManager.get()) m->StartAfterPrivacyAccepted(facebook);
    if (auto* m = ironsourceAdManager.get()) m->StartAfterPrivacyAccepted(ironSource);
    if (auto* m = engineAdsManager.get()) m->StartAfterPrivacyAccepted();

    // Handed over before the scene load starts, as the game scene finds the managers through this
    // object. A manager that is gone is passed on as null.
    if (InitialLoadedGameObjects* handOver = InitialLoadedGameObjects::Instance()) {
        handOver->facebookAdManager = facebookAdManager.get();
        handOver->adMobManager = adMobManager.get();
        handOver->engineAdsManager = engineAdsManager.get();
        handOver->ironsourceAdManager = ironsourceAdManager.get();
    }
}

// Samples the scene load at a fixed interval and moves the bar until the load is done or has
// failed.
engine::Task<void> Loading::LoadAsynchronously(int sceneIndex) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::Current().LoadSceneAsync(sceneIndex);
    float kept = 0;
    while (!operation->isDone) {
        // Tested in every round, because a failed load may never report itself done and the loop
        // would then not end.
        if (operation->completed.IsFaulted()) {
            try {
                // Rethrowing is the way to get at the message inside the stored exception.
                std::rethrow_exception(operation->completed.Error());
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("[Loading] The game scene could not be loaded: ") + e.what());
            }
            co_return;
        }
        kept = NextProgress(kept, operation->progress);
        // The bar is given the sampling interval as its time, so one movement lasts until the next
        // sample arrives.
        progressBar.OnNext({kept, static_cast<float>(PROGRESS_SAMPLE_SECONDS), false});
        co_await engine::Delay(PROGRESS_SAMPLE_SECONDS);
    }
}

}  // namespace game
