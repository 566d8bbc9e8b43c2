#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The engine maker's ad service as the game uses it: initialise once, then load and show one
// placement at a time. Every listener may be called on any thread of the service.
class EngineAdService {
public:
    enum class CompletionState : int32_t { Skipped = 0, Completed = 1, Unknown = 2 };

    struct InitializationListener {
        std::function<void()> completed;
        std::function<void(int32_t error, const std::string& message)> failed;
    };
    struct LoadListener {
        std::function<void(const std::string& placementId)> completed;
        std::function<void(const std::string& placementId, int32_t error, const std::string& message)> failed;
    };
    struct ShowListener {
        std::function<void(const std::string& placementId, int32_t error, const std::string& message)> failed;
        std::function<void(const std::string& placementId)> started;
        std::function<void(const std::string& placementId)> clicked;
        std::function<void(const std::string& placementId, CompletionState state)> completed;
    };

    virtual ~EngineAdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) = 0;
    virtual void Load(const std::string& placementId, LoadListener listener) = 0;
    virtual void Show(const std::string& placementId, ShowListener listener) = 0;
};

// Offline: the service starts but no placement ever loads. With simulate a load completes at once and
// a show plays a stand-in that completes after the simulated seconds of game time.
class LocalEngineAdService : public EngineAdService {
public:
    void SetSimulate(bool value) { simulate = value; }
    void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) override;
    void Load(const std::string& placementId, LoadListener listener) override;
    void Show(const std::string& placementId, ShowListener listener) override;

private:
    bool simulate = false;
    bool loaded = false;
};

// For tests: remembers every call and reports only when told, each report from a thread of its own.
class FakeEngineAdService : public EngineAdService {
public:
    void Initialize(const std::string& gameId, bool testMode, InitializationListener listener) override;
    void Load(const std::string& placementId, LoadListener listener) override;
    void Show(const std::string& placementId, ShowListener listener) override;

    void ReportInitialized();
    void ReportInitializationFailed();
    void ReportLoaded(const std::string& placementId);
    void ReportLoadFailed(const std::string& placementId);
    void ReportShowStarted();
    void ReportShowClicked();
    void ReportShowFailed();
    void ReportShowCompleted(CompletionState state);

    std::vector<std::string> initializations;  // "gameId/test" or "gameId/live"
    std::vector<std::string> loads;
    std::vector<std::string> shows;

private:
    static void OnServiceThread(const std::function<void()>& report);

    InitializationListener initListener;
    LoadListener loadListener;
    ShowListener showListener;
    std::string shownPlacement;
};

}  // namespace game
