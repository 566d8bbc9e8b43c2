/*
 * Turns a supervisor's state, functions and boost value into multipliers and writes them to an
 * entity's parameters. RowsFor says which functions count for a kind, BoostSettings makes a list
 * of settings from those rows, and SupervisorBoostParameters carries the list out through one
 * setter per parameter type. The table part holds no state besides its constant rows, so the same
 * input gives the same settings.
 */
#include "supervisors/SupervisorBoostTable.h"

namespace game {

const std::vector<SupervisorBoostTable::Row>& SupervisorBoostTable::RowsFor(ProductiveType kind) {
    using B = BoostFunction;
    using P = ParameterType;
    using E = Effect;
    static const std::vector<Row> farm = {
        {B::MoneyDiscount, P::UpgradeCosts, E::Discount},
        {B::HarvestSpeed, P::HarvestSpeed, E::DividesTime},
        {B::WalkingSpeed, P::WalkingSpeed, E::DividesTime},
        {B::HarvestVolume, P::HarvestVolume, E::Multiplies},
    };
    static const std::vector<Row> pump = {
        {B::MoneyDiscount, P::UpgradeCosts, E::Discount},
        {B::PumpRotationsSpeed, P::RotationSpeed, E::DividesTime},
        {B::PumpVolume, P::PumpVolume, E::Multiplies},
    };
    // The effect is chosen per row and cannot be told from a parameter's name: at a boost value of
    // 2, Speed gets 0.5 and LoadingSpeed gets 2.
    static const std::vector<Row> transport = {
        {B::MoneyDiscount, P::UpgradeCosts, E::Discount},
        {B::TransportSpeed, P::Speed, E::DividesTime},
        {B::LoadingSpeed, P::LoadingSpeed, E::Multiplies},
        {B::LoadCapacity, P::LoadCapacity, E::Multiplies},
    };
    static const std::vector<Row> factory = {
        {B::MoneyDiscount, P::UpgradeCosts, E::Discount},
        {B::MixingTime, P::MixingSpeed, E::DividesTime},
        {B::FillingTime, P::FillingSpeed, E::DividesTime},
        {B::BatchSize, P::BatchSize, E::Multiplies},
    };
    static const std::vector<Row> none;
    switch (kind) {
        case ProductiveType::StandardFarm:
            return farm;
        case ProductiveType::StandardPump:
            return pump;
        case ProductiveType::StandardTransport:
            return transport;
        case ProductiveType::StandardFactory:
            return factory;
    }
    // A kind without rows yields no settings, so a boost check on it changes nothing.
    return none;
}

// A boost value of 0.25 as Discount gives 0.75, and 2 as DividesTime gives 0.5. DividesTime needs
// a value other than zero, and a Discount above 1 would make the multiplier negative.
float SupervisorBoostTable::Multiplier(Effect effect, float boostValue) {
    switch (effect) {
        case Effect::Discount:
            return 1.0f - boostValue;
        case Effect::DividesTime:
            return 1.0f / boostValue;
        case Effect::Multiplies:
            return boostValue;
    }
    return 1.0f;
}

std::optional<float> SupervisorBoostTable::MultiplierFor(ProductiveType kind, BoostFunction function,
                                                         float boostValue) {
    for (const Row& row : RowsFor(kind)) {
        if (row.function == function) return Multiplier(row.effect, boostValue);
    }
    return std::nullopt;
}

std::vector<SupervisorBoostTable::Setting> SupervisorBoostTable::BoostSettings(ProductiveType kind,
                                                                               ManagerState state,
                                                                               const FunctionSet* functions,
                                                                               float boostValue) {
    std::vector<Setting> settings;
    // Null functions count as not boosting, which also keeps the dereference below from being
    // reached with a null pointer.
    const bool boosting = state == ManagerState::BoostIsActive && functions;
    for (const Row& row : RowsFor(kind)) {
        if (!boosting) {
            settings.push_back({row.parameter, 1.0f});
        } else if (functions->count(row.function)) {
            // A farm supervisor with only HarvestSpeed and a boost value of 2 yields the single
            // setting HarvestSpeed 0.5, while in Cooldown the same call yields all four farm
            // parameters at 1. Since a boost leaves the other parameters alone, a previous
            // supervisor's multipliers must have been reset before this one's are applied.
            settings.push_back({row.parameter, Multiplier(row.effect, boostValue)});
        }
    }
    return settings;
}

SupervisorBoostParameters SupervisorBoostParameters::Of(ProductiveEntityModel& model) {
    SupervisorBoostParameters parameters;
    for (ParameterFunctions* parameter : model.modalParameters) {
        // A parameter matches at most the cast for its own value type; one holding another type
        // gets no setter here. The setters keep raw pointers, so the result must not outlive the
        // model.
        if (auto* p = dynamic_cast<GenericParameter<float>*>(parameter)) parameters.Add(p->type, p);
        if (auto* p = dynamic_cast<GenericParameter<GigaNumber>*>(parameter)) parameters.Add(p->type, p);
        if (auto* p = dynamic_cast<GenericParameter<int32_t>*>(parameter)) parameters.Add(p->type, p);
    }
    if (model.upgradeCosts) parameters.Add<GigaNumber>(ParameterType::UpgradeCosts, model.upgradeCosts.get());
    // This comes last because a later setter for the same type replaces the earlier one.
    model.AddBoostParameters(parameters);
    return parameters;
}

void SupervisorBoostParameters::Set(ParameterType type, float multiplier) const {
    auto found = setters.find(type);
    if (found != setters.end()) found->second(multiplier);
}

void SupervisorBoostParameters::Apply(const std::vector<SupervisorBoostTable::Setting>& settings) const {
    for (const auto& setting : settings) Set(setting.parameter, setting.multiplier);
}

}  // namespace game
