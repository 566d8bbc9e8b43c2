/*
 * Keeps the pointers now shown in a map by step and index and publishes each change, so a late
 * subscriber can read Shown for what it missed.
 */
#include "ui/dialogs/OnboardingPointers.h"

#include <map>
#include <memory>

#include "engine/StaticState.h"

namespace game {

namespace {

struct State {
    std::map<std::string, OnboardingPointers::Request> shown;
    engine::rx::Subject<OnboardingPointers::Request> requests;
};

// Forgotten with the rest of the game's static state.
State& Pointers() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        engine::StaticState::RegisterReset([] { state.reset(); });
    }
    return *state;
}

}  // namespace

// Step "build" with index 2 gives "build_2"; Show and Hide need the same pair to meet on one
// pointer.
std::string OnboardingPointers::Key(const std::string& stepName, int32_t idx) {
    return stepName + "_" + std::to_string(idx);
}

void OnboardingPointers::Show(float x, float y, float z, const std::string& stepName, int32_t idx) {
    Request request{false, Key(stepName, idx), x, y, z};
    State& state = Pointers();
    // Stored before publishing, so a subscriber that calls Shown already finds it; a repeated key
    // replaces the former position.
    state.shown[request.key] = request;
    state.requests.OnNext(request);
}

void OnboardingPointers::Hide(const std::string& stepName, int32_t idx) {
    Request request{true, Key(stepName, idx), 0, 0, 0};
    State& state = Pointers();
    // Hiding a pointer that is not shown publishes nothing.
    if (state.shown.erase(request.key) == 0) return;
    state.requests.OnNext(request);
}

std::vector<OnboardingPointers::Request> OnboardingPointers::Shown() {
    std::vector<Request> shown;
    // The map yields them in key order, not in the order they were shown.
    for (const auto& [key, request] : Pointers().shown) shown.push_back(request);
    return shown;
}

engine::rx::Observable<OnboardingPointers::Request> OnboardingPointers::Requests() {
    return Pointers().requests.AsObservable();
}

}  // namespace game
