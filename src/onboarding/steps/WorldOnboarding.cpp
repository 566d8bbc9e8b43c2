/*
 * Binds six saved booleans to keys made from the world's key, so a world with the key farm1 keeps
 * one flag under farm1.WorldOnboarding.showIdleCash.
 */
#include "onboarding/steps/WorldOnboarding.h"

namespace game {

WorldOnboarding::WorldOnboarding(const std::string& worldKey) : baseKey(worldKey + ".WorldOnboarding") {
    // Initialize never suspends, so the flags are bound here and now.
    engine::Task<void> initialized = Initialize();
    (void)initialized;
}

engine::Task<void> WorldOnboarding::Initialize() {
    // The setters dereference the pointers made here without a check, so a flag must be bound
    // before its setter runs.
    auto bind = [this](const char* name) {
        return std::make_unique<BoolFromSavegame>(baseKey + "." + name, false, false);
    };
    showSupercash = bind("showSupercash");
    showSupercashAddButton = bind("showSupercashAddButton");
    showCashAddButton = bind("showCashAddButton");
    showIdleCashAddButton = bind("showIdleCashAddButton");
    showIdleCash = bind("showIdleCash");
    firstPcOnboardingCompleted = bind("firstPcOnboardingCompleted");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
