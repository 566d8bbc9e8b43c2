#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <variant>

#include "core/state/GameState.h"
#include "core/values/TotalPlaytime.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/social/SocialSdk.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldTableFixture.h"

namespace game {

// Readable failures for the recorded reports: name=value, texts quoted, doubles marked with 'd'.
inline std::ostream& operator<<(std::ostream& out, const ReportParameter& p) {
    out << p.name << "=";
    if (const auto* text = std::get_if<std::string>(&p.value)) return out << '"' << *text << '"';
    if (const auto* number = std::get_if<int64_t>(&p.value)) return out << *number;
    return out << std::get<double>(p.value) << "d";
}
inline void PrintTo(const FakeAnalyticsService::Report& r, std::ostream* out) {
    *out << r.name << " [";
    for (const ReportParameter& p : r.parameters) *out << p << " ";
    *out << "]";
}
inline void PrintTo(const FakeSocialSdk::AppEvent& e, std::ostream* out) {
    *out << e.name << " " << e.valueToSum << " {";
    for (const ReportParameter& p : e.parameters) *out << p << " ";
    *out << "}";
}

}  // namespace game

namespace game::testing {

// A started game with the first chain on screen, both reporting switches on, and recording fakes of
// the analytics service and the social network (cleared after the start-up's own reports). Without
// fakes the offline services are used, with collection on from the start. beforeStart runs just
// before the game starts (to place parts of the game scene there).
class RunningGameTest : public WorldTableTest {
protected:
    explicit RunningGameTest(bool withFakes = true, const std::function<void()>& beforeStart = {}) {
        RegisterViewStartup();
        engine::Settings::Current().persistentDataPath = (dir / "data").string();
        std::filesystem::create_directories(dir / "data");
        WriteTable(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola", "1") + "\n" +
                   Row("Quenchola", "CherryQuenchola", "2") + "\n");
        if (withFakes) {
            Analytics::SetCurrent(analytics);
            Social::SetCurrent(social);
        } else {
            Analytics::Current().SetCollectionEnabled(true);
        }
        tracking = StatisticsTracking::Instance();
        tracking->SetFirebaseEnabled(true);
        tracking->SetFacebookEnabled(true);
        if (beforeStart) beforeStart();
        Start();
        LoadingModalHandler::Instance()->OnLoaded().Result();
        // On a screen canvas as the game scene has it, so its buttons are drawn and take taps.
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        auto* overlay = engine::GameObject::Create("UIOverlay", canvas)->AddComponent<UIOverlay>();
        LoadedGameObject::Instance()->uiOverlay = overlay;
        root = GameState::Instance();
        GameState::LoadFromSavegame();
        runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
        EXPECT_TRUE(root->IsLoaded());
        root->SetFCMToken("abcde");
        analytics->reports.clear();
        analytics->events.clear();
    }

    int64_t Playtime() const { return root->trackedPlaytime->GetTotalPlayedTime().Value(); }

    std::shared_ptr<FakeAnalyticsService> analytics = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<FakeSocialSdk> social = std::make_shared<FakeSocialSdk>();
    GameState* root = nullptr;
    StatisticsTracking* tracking = nullptr;
};

}  // namespace game::testing
