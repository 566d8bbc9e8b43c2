/*
 * Declares a family of tutorial steps that derive directly from GenericOnBoardingStep and share
 * one shape: a static name, a constructor taking key, chain id and number, and overrides of the
 * same four virtual methods. Code that holds a step by its base type reaches the right class
 * through those virtual calls. IntroduceStatusButtons departs from the shape by adding a level
 * threshold, a check that takes the level and a holder for subscriptions. The order of the classes
 * here sets no order of play, since a declaration runs nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that only hold sub-steps and next steps, and the status-button step.

class IntroduceSlotMachine : public GenericOnBoardingStep {
public:
    // Static, so it can be handed to the base constructor before the object's own members exist,
    // as the constructors in IntroductionSteps.cpp do with theirs. Each class declares its own,
    // because a single one in the base would give them all the same name.
    static constexpr const char* STEP_NAME = "IntroduceSlotMachine";
    // The key and the id come in by value, so a constructor can move them on to the base, and a
    // caller passing a temporary string pays for no copy.
    IntroduceSlotMachine(std::string key, PcId pcId, int32_t number);
    // The override keyword makes a changed signature in the base a compile error here; without it
    // the method would become a new one that calls through the base never reach.
    void OnLoaded() override;
    // InitializeShopAndInventoryButtonStep shows a use of this hook: it switches both buttons off
    // here, and its ResolveStep switches them on again.
    void SetPreState() override;
    void StartStep() override;
    // In IntroductionSteps.cpp this method is the one place that reports the finish, with
    // OnFinishedStep(true) as its last act, so a step's visible effects come before it.
    void ResolveStep() override;
};

// The name starts with Intro rather than Introduce, so a search for the longer prefix misses it,
// as it misses RequestRating and ShowAllFarms.
class IntroDialogue : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroDialogue";
    IntroDialogue(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceFirstFarm";
    IntroduceFirstFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceTransport : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceTransport";
    IntroduceTransport(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceProduction : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceProduction";
    IntroduceProduction(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceFirstPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceFirstPump";
    IntroduceFirstPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

// The other three supervisor steps stand further down. A change meant for all supervisors has to
// reach four separate classes, as they share no base below GenericOnBoardingStep.
class IntroducePumpSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroducePumpSupervisor";
    IntroducePumpSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceSecondPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceSecondPump";
    IntroduceSecondPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceFirstFarmUpgrade : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceFirstFarmUpgrade";
    IntroduceFirstFarmUpgrade(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceSecondFarm";
    IntroduceSecondFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

// The rating modal itself is opened by AskForRating, a different class with its own wait; this one
// declares neither a subscription nor a delay.
class RequestRating : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "RequestRating";
    RequestRating(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowAllFarms : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowAllFarms";
    ShowAllFarms(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

// Waits for the first farm floor to pass level 9, then shows the status buttons; later chains of
// a world whose first tour has ended show them at once.
class IntroduceStatusButtons : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceStatusButtons";
    // The first farm floor's level must be above this.
    static constexpr int32_t FARM_LEVEL = 9;
    IntroduceStatusButtons(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // Takes the level as an argument and is public and non-virtual, so it can be called directly
    // with a number. With FARM_LEVEL at 9 and the level required to be above it, 9 is still too
    // low and 10 is the first that qualifies.
    void CheckFarmLevel(int32_t level);

private:
    // Holds the step's watches as a value member, so the holder is destroyed together with the
    // step. The neighbouring classes in this header declare none.
    engine::rx::Subscriptions subscriptions;
};

// Has no threshold of its own: the level constant belongs to IntroduceStatusButtons and is not
// inherited, because the two are siblings under the base.
class IntroduceFarmStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceFarmStatusButton";
    IntroduceFarmStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroducePumpStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroducePumpStatusButton";
    IntroducePumpStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceTransportStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceTransportStatusButton";
    IntroduceTransportStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceProductionStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceProductionStatusButton";
    IntroduceProductionStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceProductionSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceProductionSupervisor";
    IntroduceProductionSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceTransportSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceTransportSupervisor";
    IntroduceTransportSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceFarmSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceFarmSupervisor";
    IntroduceFarmSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceBeach : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceBeach";
    IntroduceBeach(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceBottomBar : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceBottomBar";
    IntroduceBottomBar(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceStatisticsButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceStatisticsButton";
    IntroduceStatisticsButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

// Not the same as InitializeShopAndInventoryButtonStep, which has a different STEP_NAME and
// switches both buttons off and on. Looking one up by the other's name would find the wrong step.
class IntroduceShopAndInventoryButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceShopAndInventoryButton";
    IntroduceShopAndInventoryButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class IntroduceBoostButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceBoostButton";
    IntroduceBoostButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

// A further class of this shape needs bodies for the constructor and all four overrides, since a
// virtual method declared here but left without a definition normally fails at link time.
class IntroduceWorldButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IntroduceWorldButton";
    IntroduceWorldButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
