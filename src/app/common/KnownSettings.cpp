/*
 * Holds the one table of settings the programs accept, and answers from it whether a key is known,
 * which keys there are and what the help prints. ParseSetting refuses a key without a row here, so
 * a setting newly read by the game needs a row before --setting can set it. The table is built and
 * sorted on first use and then stays unchanged; the other functions here go through
 * KnownSettings() rather than keep lists of their own.
 */
#include "app/common/KnownSettings.h"

#include <algorithm>

#include "ads/AdMobManager.h"
#include "ads/AdNetworkComponent.h"
#include "ads/AdNetworkSdk.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/Http.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "liveops/store/InAppStore.h"
#include "services/analytics/LocalReportLog.h"
#include "services/attribution/TenjinHandler.h"
#include "services/player/DeepLinkHandler.h"
#include "services/player/LinkManager.h"
#include "ui/localisation/Translator.h"
#include "world/startup/Loading.h"

namespace app {

const std::vector<KnownSetting>& KnownSettings() {
    using game::LinkManager;
    // A function-local static is initialised once, on the first call, even when threads race for
    // it, so callers may keep the returned reference.
    static const std::vector<KnownSetting> settings = [] {
        // Rows take their key from the constant of the class that owns the setting, so a changed
        // key follows here by itself. Only pointers are stored, so each text must live as long as
        // the table. The default is just shown in the help and ApplySettings does not read it; one
        // that changes where the setting is read must be changed here as well.
        std::vector<KnownSetting> all = {
            {game::AdMobManager::APP_ID_SETTING, "", "the ad network AdMob's app id"},
            {game::AdMobManager::ANDROID_ID, "", "AdMob's rewarded ad unit on Android"},
            {game::AdMobManager::ANDROID_TEST_ID, "", "AdMob's rewarded test ad unit on Android, in test mode"},
            {game::AdMobManager::IOS_ID, "", "AdMob's rewarded ad unit on iOS"},
            {game::AdMobManager::IOS_TEST_ID, "", "AdMob's rewarded test ad unit on iOS, in test mode"},
            {game::EngineAdsManager::GAME_ID_SETTING, "", "the engine maker's ad service's game id"},
            {game::FacebookAdManager::APP_ID_SETTING, "", "the social network's ad app id"},
            {game::FacebookAdManager::PLACEMENT_SETTING, "", "the social network's rewarded ad placement"},
            {game::IronSourceAdManager::APP_ID_SETTING, "", "the ad mediator's app key"},
            {game::LocalAdNetworkSdk::SIMULATE_SETTING, "false",
             "true: every ad network serves stand-in rewarded ads (the headless runner's --autoplay turns it on)"},
            {game::LocalReportLog::SETTING, "false", "true: every analytics report is appended to analytics.jsonl in the data folder"},
            {game::LocalReportLog::MAX_BYTES_SETTING, "262144", "the size at which analytics.jsonl is moved aside and begun anew"},
            {game::DeepLinkHandler::LAUNCH_URL_SETTING, "", "the link the game is opened with (what --open-url sets)"},
            {LinkManager::PLATFORM_SETTING, "android", "android or iphone: the store page the rating prompt opens"},
            {game::TenjinHandler::API_KEY_SETTING, "", "the install attribution's key"},
            {game::DeepLinkHandler::SCHEMES_SETTING, "quenchola", "the link schemes --open-url takes, separated by commas or blanks"},
            {game::AdNetworkComponent::TEST_MODE_SETTING, "false", "true: test ads from the ad networks"},
            {game::GameState::STATUS_ENDPOINT_SETTING, "", "the address the internet check asks (HEAD, 200 is online); empty: always online"},
            {LinkManager::ALLOWED_HOSTS_SETTING, "", "further hosts the game's links may open, separated by commas or blanks"},
            {LinkManager::APP_STORE_SETTING, "", "the game's page in the iOS store"},
            {LinkManager::FACEBOOK_SETTING, "", "the game's page on Facebook"},
            {LinkManager::GAME_NAME_SETTING, "quenchola", "the game's name in the feedback mail's subject"},
            {LinkManager::IMPRINT_SETTING, "", "the imprint page (the terms button opens it too)"},
            {LinkManager::INSTAGRAM_SETTING, "", "the game's page on Instagram"},
            {LinkManager::PLAYSTORE_SETTING, "", "the game's page in the Android store"},
            {LinkManager::PRIVACY_POLICY_SETTING, "", "the privacy policy page"},
            {LinkManager::REDDIT_SETTING, "", "the game's page on Reddit"},
            {LinkManager::SUPPORT_MAIL_SETTING, "", "the support mail address"},
            {LinkManager::TWITTER_SETTING, "", "the game's page on Twitter"},
            {game::Loading::AUTO_ACCEPT_SETTING, "false",
             "true: the privacy consent is given without the dialog (the headless runner and the screenshot do)"},
            {game::Translator::LOCALE_SETTING, "",
             "a translation table forced over the device language's: en-US, de-DE, fr-FR, ... or ja-JA"},
            {engine::Network::REACHABILITY_SETTING, "ViaLocalArea", "NotReachable, ViaCarrier or ViaLocalArea: the network the device reports"},
            {game::LocalRemoteConfigService::OVERRIDE_FILE_SETTING, game::LocalRemoteConfigService::DEFAULT_OVERRIDE_FILE,
             "the file in the data folder whose values override the remote configuration"},
            {game::OfflineInAppStore::SIMULATE_SETTING, "false",
             "true: the offline store sells every product at a stand-in price of 0.00, for trying the store out"},
            {game::PersistentSavegame::SUPPORT_HOSTS_SETTING, "", "the hosts a support transfer may load a savegame from, separated by commas"},
        };
        // Rows may be added in whatever order. One side is made a std::string because comparing
        // two const char* would order addresses, not text. The order is by character code, so
        // capitals come before small letters.
        std::sort(all.begin(), all.end(), [](const KnownSetting& a, const KnownSetting& b) { return std::string(a.key) < b.key; });
        return all;
    }();
    return settings;
}

bool IsKnownSetting(const std::string& key) {
    const auto& all = KnownSettings();
    // key is a std::string, so == compares the text. The match is exact: a different case or a
    // stray blank makes a key unknown.
    return std::any_of(all.begin(), all.end(), [&](const KnownSetting& s) { return key == s.key; });
}

std::string KnownSettingKeys() {
    std::string keys;
    // The separator goes before each key but the first, so nothing trails.
    for (const KnownSetting& s : KnownSettings()) keys += (keys.empty() ? "" : ", ") + std::string(s.key);
    return keys;
}

std::string SettingsHelp() {
    std::string text;
    for (const KnownSetting& s : KnownSettings()) {
        std::string head = "  " + std::string(s.key) + " [" + s.defaultValue + "]";
        // Pads to 44 characters so that the meanings line up: a 20-character key with the default
        // "false" takes 2 + 20 + 2 + 5 + 1 = 30, so 14 blanks follow. The check is needed because
        // resize would cut a longer head; there the meaning just starts further right.
        if (head.size() < 44) head.resize(44, ' ');
        text += head + "  " + s.meaning + "\n";
    }
    return text;
}

}  // namespace app
