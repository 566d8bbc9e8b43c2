#include "startup/ViewStartupSteps.h"

#include <map>
#include <utility>

namespace game {
namespace {

// Registered once per program, like a table of functions: a reset of the game's state keeps it.
struct Registry {
    std::vector<ViewStartupSteps::RootPart> root;
    std::map<int32_t, std::vector<ViewStartupSteps::Part>> steps;
};

Registry& Parts() {
    static Registry registry;
    return registry;
}

}  // namespace

void ViewStartupSteps::AddToRoot(RootPart part) { Parts().root.push_back(std::move(part)); }

void ViewStartupSteps::Add(int32_t step, Part part) { Parts().steps[step].push_back(std::move(part)); }

bool ViewStartupSteps::IsEmpty() { return Parts().root.empty() && Parts().steps.empty(); }

void ViewStartupSteps::Clear() { Parts() = Registry{}; }

void ViewStartupSteps::MakeRootParts(GameState& root) {
    for (const RootPart& part : Parts().root) part(root);
}

engine::Task<void> ViewStartupSteps::Run(int32_t step, GameState& root) {
    const auto found = Parts().steps.find(step);
    if (found == Parts().steps.end()) co_return;
    // A copy: a part may register or clear while the step awaits it.
    const std::vector<Part> parts = found->second;
    for (const Part& part : parts) co_await part(root);
}

}  // namespace game
