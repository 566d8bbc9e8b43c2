#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "chain/GenericParameter.h"
#include "chain/ParameterLookup.h"
#include "chain/ProductiveEntityModel.h"
#include "supervisors/SupervisorModel.h"

namespace game {

// Which parameter of an entity kind each boost function acts on, and how the supervisor's boost
// value b becomes that parameter's supervisor multiplier: a discount lowers a price to 1 − b, a
// faster pace divides a time by b, a larger amount multiplies by b.
class SupervisorBoostTable {
public:
    using BoostFunction = SupervisorModel::BoostFunction;
    using ManagerState = SupervisorModel::ManagerState;
    using ParameterType = ParameterLookup::ParameterType;
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using FunctionSet = std::set<BoostFunction>;

    enum class Effect { Discount, DividesTime, Multiplies };

    struct Row {
        BoostFunction function;
        ParameterType parameter;
        Effect effect;
    };

    struct Setting {
        ParameterType parameter;
        float multiplier;
        bool operator==(const Setting&) const = default;
    };

    // The kind's rows, the money discount first.
    static const std::vector<Row>& RowsFor(ProductiveType kind);
    static float Multiplier(Effect effect, float boostValue);
    // The multiplier of the function on that kind; none when the function does not act there.
    static std::optional<float> MultiplierFor(ProductiveType kind, BoostFunction function, float boostValue);

    // What a boost check sets, in row order. While a bound supervisor boosts, each of its functions
    // sets its parameter and the others are left as they are; in every other case every parameter of
    // the kind goes back to 1.
    static std::vector<Setting> BoostSettings(ProductiveType kind, ManagerState state,
                                              const FunctionSet* functions, float boostValue);
};

// The boostable parameters of one entity, by type, as its boost check reaches them.
class SupervisorBoostParameters {
public:
    using ParameterType = ParameterLookup::ParameterType;

    template <class T>
    void Add(ParameterType type, GenericParameter<T>* parameter) {
        if (!parameter) return;
        setters[type] = [parameter](float multiplier) { parameter->SetBoostValue(multiplier, true); };
    }
    // A setter of the entity's own, for a parameter that is not simply recomputed with factor 1.
    void SetSetter(ParameterType type, std::function<void(float)> setter) { setters[type] = std::move(setter); }
    // The entity's upgrade costs and its dialog parameters, by their types, then what the model
    // adds or replaces (AddBoostParameters).
    static SupervisorBoostParameters Of(ProductiveEntityModel& model);

    // Sets the multiplier with recomputation; a type the entity lacks is passed over.
    void Set(ParameterType type, float multiplier) const;
    bool Has(ParameterType type) const { return setters.count(type) != 0; }

    // Sets every setting of the check (see BoostSettings).
    void Apply(const std::vector<SupervisorBoostTable::Setting>& settings) const;

private:
    std::map<ParameterType, std::function<void(float)>> setters;
};

}  // namespace game
