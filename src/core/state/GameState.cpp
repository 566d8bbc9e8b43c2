#include "core/state/GameState.h"

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"

// The root's constructor, destructor and start-up sequence reach every subsystem: they are defined
// in startup/StartupSequence.cpp.

namespace game {

// --- start-up ---

void GameState::OnSavegameWasLoaded() {
    if (startupTask.IsValid()) {
        engine::Log::Warning("GameState: the start-up sequence already ran on this root; not started again");
        return;
    }
    startupTask = RunStartupSequence();
    engine::Forget(startupTask, "GameState start-up");
}

void GameState::BeginStep(int32_t step) { startupStep.SetValue(step); }

// --- internet check ---

void GameState::CheckInternetConnection() {
    // The device knows it is offline: say so now, the request below still goes out.
    if (engine::Network::Reachability() == engine::Network::NetworkReachability::NotReachable) {
        internetAvailable.SetValue(false);
    }
    try {
        StartCoroutine(CheckInternetConnectivity([this](bool reachable) { OnInternetChecked(reachable); }));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("POTENTIAL ERROR: the internet check ends: ") + e.what());
    } catch (...) {
        engine::Log::Error("POTENTIAL ERROR: the internet check ends");
    }
}

engine::Task<void> GameState::CheckInternetConnectivity(std::function<void(bool)> result) {
    const std::string endpoint = engine::Settings::Current().Get(STATUS_ENDPOINT_SETTING);
    bool reachable = true;
    if (!endpoint.empty()) {
        const engine::HttpResponse response =
            co_await engine::HttpClient::Current().Send(engine::HttpRequest::Head(endpoint, STATUS_TIMEOUT_SECONDS));
        reachable = !response.isNetworkError && !response.isHttpError && response.statusCode == 200;
    }
    result(reachable);
}

void GameState::OnInternetChecked(bool reachable) { StartCoroutine(ContinueInternetCheck(reachable)); }

engine::Task<void> GameState::ContinueInternetCheck(bool reachable) {
    // Every pass publishes, also an unchanged value.
    internetAvailable.SetValue(reachable);
    co_await engine::Delay(INTERNET_CHECK_PAUSE_SECONDS);
    // A root replaced by a game reset stays alive but is nobody's root any more: its check ends.
    if (ignoreSave) co_return;
    CheckInternetConnection();
}

// --- push token ---

void GameState::BindFCMToken() {
    if (!FCMToken) {
        FCMToken = std::make_unique<StringTypeFromSavegame>(std::string(BASE_KEY) + ".FCMToken", FCM_TOKEN_DEFAULT, false);
    }
}

void GameState::SetFCMToken(const std::string& token) {
    // A token that arrives before its step is kept, not lost to the binding made later.
    BindFCMToken();
    FCMToken->SetValue(token);
}

std::string GameState::GetFCMToken() const { return FCMToken ? FCMToken->Value() : FCM_TOKEN_DEFAULT; }

}  // namespace game
