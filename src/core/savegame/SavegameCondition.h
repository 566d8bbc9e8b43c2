#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/values/ObservableType.h"
#include "engine/Rx.h"

namespace game {

// A small boolean expression over savegame keys, such as
//   general.supercash>50||(general.supercash>10&&general.numberOfSlotmachineSpins>1)
// evaluated against the values bound to those keys. The texts come from remote messages and offers,
// so the grammar is strict and read-only: atoms are "key path, comparator, literal", key paths name
// bound savegame keys (letters, digits, "_" and "-" between dots) and nothing is ever run as code.
// Texts longer than MAX_CONDITION_LENGTH are refused.
//
// After an evaluation that does not hold, the condition watches every value it compared (and every
// key not bound yet) and evaluates itself again when one changes, until it holds. The owner holds
// the condition; its watches end with it. Main thread only.
class SavegameCondition {
public:
    enum class ConditionComparator : int32_t {
        Undefined = 0,
        Equal = 1,
        NotEqual = 2,
        Smaller = 3,
        SmallerOrEqual = 4,
        Greater = 5,
        GreaterOrEqual = 6,
    };

    // Long enough for any condition a message or offer carries, short enough that a hostile text
    // cannot make the game create watches and key flags without end.
    static constexpr std::size_t MAX_CONDITION_LENGTH = 2048;

    // The six comparators, in the order they are looked for.
    static const std::vector<std::pair<std::string, ConditionComparator>>& comparatorLookup();

    // Stores the text; does not evaluate.
    explicit SavegameCondition(std::string conditionString);
    ~SavegameCondition();
    SavegameCondition(const SavegameCondition&) = delete;
    SavegameCondition& operator=(const SavegameCondition&) = delete;

    // Evaluates now. When it holds, the watches end and the solved flag is set to true (published
    // every time, also when it was true already). Failures are logged, never thrown.
    void SolveCondition();
    // False at construction; set to true by every evaluation that holds; never set back.
    Bool& GetIsConditionSolved() { return conditionSolved; }
    const std::string& ConditionString() const { return conditionString; }
    // Values and key flags watched right now.
    std::size_t WatchCount() const { return watches.Size(); }

    // The comparator of an atom (spaces already removed): Undefined when it has none or several kinds.
    static ConditionComparator FindComparator(std::string_view atom);

private:
    // The whole text's value, or nothing with the reason in `failure`.
    std::optional<bool> resolveCondition(std::string& failure);
    // 't' or 'f'.
    char resolveSingleCondition(const std::string& token);
    // 't' or 'f' for a group of symbols, or nothing with the reason in `failure`.
    static std::optional<char> resolveConditions(const std::vector<char>& group, std::string& failure);

    std::string conditionString;
    Bool conditionSolved{false};
    // Fired at the start of every evaluation; completed when one holds.
    engine::rx::Subject<bool> onNextResolve;
    engine::rx::Subscriptions watches;
};

}  // namespace game
