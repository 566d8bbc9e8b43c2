#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chain/ParameterLookup.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/ui/Sprite.h"

namespace game {

class BalancingHandler;
class ProductiveEntityModel;

// One published pair of a parameter without its value type.
class GenericValuePair {
public:
    virtual ~GenericValuePair() = default;
    virtual std::string ValueToString() const = 0;
    virtual std::string UpgradeValueToString() const = 0;
    virtual bool IsPositive() const = 0;
};

// How the upgrade dialog sees a parameter without knowing its value type.
class ParameterFunctions {
public:
    virtual ~ParameterFunctions() = default;
    virtual std::string GetName() const = 0;
    virtual engine::SpritePtr GetIcon() const = 0;
    virtual std::string GetUnit() const = 0;
    virtual engine::rx::Observable<std::shared_ptr<const GenericValuePair>> ChangeAsObservableGeneric(
        bool withLatestValue) const = 0;
    virtual const Bool& GetIsBoosted() const = 0;
};

namespace ParameterTexts {
// A big number's display text.
std::string ToText(const GigaNumber& value);
// An int or float written as a decimal, read back as a double and rounded to 2 decimals below 10,
// 1 below 100, else to a whole number, halves to even, trailing zeros dropped.
std::string ToText(float value);
std::string ToText(int32_t value);
}  // namespace ParameterTexts

// A number of a producing entity that follows its level, selected upgrade step and boosts.
template <class T>
class GenericParameter : public ParameterFunctions {
public:
    struct ValuePair final : GenericValuePair {
        T currentValue{};
        T upgradeValue{};
        ValuePair() = default;
        ValuePair(T currentValue, T upgradeValue) : currentValue(currentValue), upgradeValue(upgradeValue) {}
        std::string ValueToString() const override { return ParameterTexts::ToText(currentValue); }
        std::string UpgradeValueToString() const override { return ParameterTexts::ToText(upgradeValue); }
        bool IsPositive() const override { return upgradeValue > T{}; }
    };

    ProductiveEntityModel& relatedEntityModel;
    Bool isBoosted{false};
    float boostValue = 1.0f;
    engine::SpritePtr icon;
    std::string name;
    std::string unit;
    ParameterLookup::ParameterType type = ParameterLookup::ParameterType::UpgradeCosts;
    T currentValue{};
    T upgradeValue{};
    engine::rx::BehaviorSubject<ValuePair> valueBehaviorSubject{ValuePair()};
    engine::rx::BehaviorSubject<std::shared_ptr<const GenericValuePair>> valueBehaviorSubjectGeneric{
        std::make_shared<const ValuePair>()};

    std::string GetName() const override { return name; }
    engine::SpritePtr GetIcon() const override { return icon; }
    std::string GetUnit() const override { return unit; }
    const Bool& GetIsBoosted() const override { return isBoosted; }

    engine::rx::Observable<ValuePair> ChangeAsObservable(bool withLatestValue) const {
        auto stream = valueBehaviorSubject.AsObservable();
        return withLatestValue ? stream : stream.Skip(1);
    }
    engine::rx::Observable<std::shared_ptr<const GenericValuePair>> ChangeAsObservableGeneric(
        bool withLatestValue) const override {
        auto stream = valueBehaviorSubjectGeneric.AsObservable();
        return withLatestValue ? stream : stream.Skip(1);
    }

    // Recomputes both values from the tables and publishes; factor scales the big-number and float kinds.
    virtual void UpdateParameter(float factor) = 0;

    // Stores both values as they are and publishes.
    void SetParameter(T current, T upgrade) {
        currentValue = current;
        upgradeValue = upgrade;
        onParameterChange();
    }

    // Recomputes with the factor 1 when asked to and the value changed.
    void SetBoostValue(float value, bool triggerUpdate) {
        const float old = boostValue;
        boostValue = value;
        isBoosted.SetValue(value != 1.0f);
        if (triggerUpdate && value != old) UpdateParameter(1.0f);
    }

protected:
    // Named kinds: the type's texts and icon. The cost kind passes no type.
    GenericParameter(ProductiveEntityModel& model, const BalancingHandler* tables) : relatedEntityModel(model), tables(tables) {}
    GenericParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model, const BalancingHandler* tables)
        : relatedEntityModel(model),
          icon(ParameterLookup::GetIcon(type)),
          name(ParameterLookup::GetName(type)),
          unit(ParameterLookup::GetUnit(type)),
          type(type),
          tables(tables) {}

    void onParameterChange() {
        ValuePair pair(currentValue, upgradeValue);
        valueBehaviorSubject.OnNext(pair);
        valueBehaviorSubjectGeneric.OnNext(std::make_shared<const ValuePair>(pair));
    }

    // The game's balancing tables unless the creator passed others.
    const BalancingHandler& Tables() const;

    const BalancingHandler* tables;
};

// Big-number values: boost × table value × factor, and the same of the table delta.
class GigaUpgradableParameter final : public GenericParameter<GigaNumber> {
public:
    GigaUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model, bool initialize,
                            const BalancingHandler* tables = nullptr);
    void UpdateParameter(float factor) override;
};

// The price of the selected upgrade step; boostValue is the supervisor's money multiplier
// (1 − discount), kept above zero so that no discount makes a price free or negative. Never a
// dialog row: no type, name, unit or icon.
class GigaCostParameter final : public GenericParameter<GigaNumber> {
public:
    GigaCostParameter(ProductiveEntityModel& model, bool initialize, const BalancingHandler* tables = nullptr);
    void UpdateParameter(float factor) override;
};

class FloatUpgradableParameter final : public GenericParameter<float> {
public:
    FloatUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model, bool initialize,
                             const BalancingHandler* tables = nullptr);
    void UpdateParameter(float factor) override;
};

// The plain table value and delta; boosts and factors do not apply.
class IntUpgradableParameter final : public GenericParameter<int32_t> {
public:
    IntUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model, bool initialize,
                           const BalancingHandler* tables = nullptr);
    void UpdateParameter(float factor) override;
};

// The two fixed scene distances: the farm floor's walking speed is this distance ÷ its walking
// time, and the transport places its floors this far apart.
class GameParameters : public Singleton<GameParameters> {
public:
    static constexpr float DEFAULT_FARM_WALKING_DISTANCE = 30.0f;
    static constexpr float DEFAULT_BETWEEN_FLOOR_DISTANCE = 10.0f;
    FloatNumber farmWalkingDistance{DEFAULT_FARM_WALKING_DISTANCE};
    float betweenFloorDistance = DEFAULT_BETWEEN_FLOOR_DISTANCE;
};

}  // namespace game
