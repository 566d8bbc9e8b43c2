#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"

namespace game {

// An enumeration value seen through its enumerator name, for readers that do not know the type (the
// savegame conditions compare and watch any enumeration this way).
class EnumUnifier {
public:
    virtual ~EnumUnifier() = default;
    virtual std::string GetUnifiedValue() const = 0;
    virtual engine::rx::Observable<std::string> UnifiedChangeAsObservable(bool withLatestValue) const = 0;
    virtual engine::rx::Subject<bool>& GetCancelSubscriptions() = 0;
};

// Fails with the argument error of an enumeration holder over a type that is no enumeration. Holders
// whose type is fixed at compile time check it here too, so that the failure is the same everywhere.
template <class T>
void RequireEnumeratedType() {
    if constexpr (!std::is_enum_v<T>) {
        throw std::invalid_argument("T must be an enumerated type");
    }
}

template <class T>
class EnumType : public ObservableType<T>, public EnumUnifier {
public:
    explicit EnumType(T initial) : ObservableType<T>(initial) { RequireEnumeratedType<T>(); }

    std::string ToString() const override { return NameOf(this->Value()); }

    // The enumerator's name, or its number when no enumerator has the value.
    std::string GetUnifiedValue() const override { return NameOf(this->Value()); }

    engine::rx::Observable<std::string> UnifiedChangeAsObservable(bool withLatestValue) const override {
        return this->ChangeAsObservable(withLatestValue).Select([](const T& v) { return NameOf(v); });
    }

    engine::rx::Subject<bool>& GetCancelSubscriptions() override { return this->cancelSubscriptions; }

private:
    static std::string NameOf(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return EnumToString(value);
        } else {
            // Never reached by a constructed holder; keeps the class instantiable for the check.
            return detail::DefaultValueText(value);
        }
    }
};

}  // namespace game
