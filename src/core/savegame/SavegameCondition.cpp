/*
 * Decides whether a text such as a>1&&(b<2||c==3) holds for the values bound to the savegame, and
 * decides again when they change, until it does. SolveCondition drives a round: resolveCondition
 * cuts the text into tokens, resolveSingleCondition turns each atom into 't' or 'f', and
 * resolveConditions folds these symbols, innermost brackets first. Atoms leave subscriptions in
 * the shared `watches`, whose callbacks start the next round through SolveCondition. A round
 * therefore clears `watches` before filling it again, and one that holds clears it before
 * publishing the result.
 */
#include "core/savegame/SavegameCondition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <system_error>

#include "core/savegame/FromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/values/EnumType.h"
#include "core/values/GigaNumber.h"
#include "engine/Log.h"

namespace game {
namespace {

using Comparator = SavegameCondition::ConditionComparator;

const std::string LOG_PREFIX = "[SavegameCondition] ";

// The casts are needed because std::tolower is undefined for negative values, which a plain char
// above 127 can have.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<bool> BooleanLiteral(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// Dot-separated parts of letters, digits, "_" and "-": the shape of every savegame key.
bool IsKeyPath(std::string_view path) {
    if (path.empty() || path.front() == '.' || path.back() == '.') return false;
    // `previous` finds empty parts in the middle, as in "a..b"; those at either end were refused
    // above.
    char previous = '\0';
    for (char c : path) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
        if (!word && c != '.') return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

// The condition's tokens: "(", ")", "&&", "||" and the texts between them; empty texts dropped.
std::vector<std::string> Tokens(std::string_view text) {
    // "a>1&&(b<2)" becomes "a>1", "&&", "(", "b<2", ")".
    std::vector<std::string> tokens;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        // A moved-from string has unspecified content, so it is emptied before the next text is
        // collected.
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == ')') {
            flush();
            tokens.emplace_back(1, c);
        } else if ((c == '&' || c == '|') && i + 1 < text.size() && text[i + 1] == c) {
            flush();
            tokens.emplace_back(2, c);
            // Steps over the second character of the pair, which would otherwise begin the next
            // text.
            ++i;
        } else {
            // A single '&' or '|' also lands here and stays part of the atom.
            current += c;
        }
    }
    flush();
    return tokens;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text, std::string& failure) {
    std::string_view digits = text;
    // std::from_chars accepts a leading '-' but no '+', so the plus is dropped here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const bool negative = !digits.empty() && digits.front() == '-';
    std::string_view unsigned_part = negative ? digits.substr(1) : digits;
    // Checked ahead of the conversion because from_chars would read the 12 of "12abc" and stop
    // there without an error.
    if (unsigned_part.empty() || !std::all_of(unsigned_part.begin(), unsigned_part.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        failure = "'" + std::string(text) + "' is not a whole number";
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // With int32_t, "3000000000" passes the digit check and ends here.
    if (error == std::errc::result_out_of_range) {
        failure = "'" + std::string(text) + "' is out of range";
        return std::nullopt;
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        failure = "'" + std::string(text) + "' is not a whole number";
        return std::nullopt;
    }
    return value;
}

// An optional sign, decimal digits with an optional "." and an optional exponent; no "inf" or "nan".
template <class T>
std::optional<T> ParseFloating(std::string_view text, std::string& failure) {
    std::string_view number = text;
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    size_t i = (!number.empty() && number.front() == '-') ? 1 : 0;
    size_t mantissaDigits = 0;
    while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i, ++mantissaDigits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i, ++mantissaDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    bool wellFormed = mantissaDigits > 0;
    if (wellFormed && i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < number.size() && std::isdigit(static_cast<unsigned char>(number[i]))) ++i, ++exponentDigits;
        // An exponent mark needs digits: "1e" is refused, where from_chars alone would read the 1
        // and leave the rest.
        wellFormed = exponentDigits > 0;
    }
    if (!wellFormed || i != number.size()) {
        failure = "'" + std::string(text) + "' is not a number";
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too close to zero is refused like one too large: for a double, both 1e-400 and
    // 1e400 end here.
    if (error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value))) {
        failure = "'" + std::string(text) + "' is out of range";
        return std::nullopt;
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        failure = "'" + std::string(text) + "' is not a number";
        return std::nullopt;
    }
    return value;
}

// Reduces every kind to negative, zero or positive, so that Holds needs one rule per comparator.
// Strings compare character by character, which puts "10" before "9"; false comes before true.
template <class T>
int ThreeWay(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        // NaN sorts below every number and equals NaN.
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    }
    if constexpr (std::is_same_v<T, GigaNumber>) {
        return a.CompareTo(b);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

// `c` is the value against the literal: 7 against 5 gives 1, so Greater, GreaterOrEqual and
// NotEqual hold. Undefined holds for nothing.
bool Holds(Comparator comparator, int c) {
    switch (comparator) {
        case Comparator::Equal: return c == 0;
        case Comparator::NotEqual: return c != 0;
        case Comparator::Smaller: return c < 0;
        case Comparator::SmallerOrEqual: return c <= 0;
        case Comparator::Greater: return c > 0;
        case Comparator::GreaterOrEqual: return c >= 0;
        case Comparator::Undefined: break;
    }
    return false;
}

std::string ComparatorText(Comparator comparator) {
    for (const auto& [text, c] : SavegameCondition::comparatorLookup()) {
        if (c == comparator) return text;
    }
    return {};
}

// The literal read as the value's kind, or nothing with the reason.
template <class T>
std::optional<T> ReadLiteral(const std::string& literal, std::string& failure) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Taken as it stands: quotes around a literal count as part of the text.
        return literal;
    } else if constexpr (std::is_same_v<T, bool>) {
        std::optional<bool> value = BooleanLiteral(literal);
        if (!value) failure = "'" + literal + "' is not true or false";
        return value;
    } else if constexpr (std::is_same_v<T, GigaNumber>) {
        return GigaNumber(std::string_view(literal));
    } else if constexpr (std::is_floating_point_v<T>) {
        return ParseFloating<T>(literal, failure);
    } else {
        return ParseInteger<T>(literal, failure);
    }
}

}  // namespace

const std::vector<std::pair<std::string, Comparator>>& SavegameCondition::comparatorLookup() {
    static const std::vector<std::pair<std::string, Comparator>> lookup = {
        {"==", Comparator::Equal},   {"!=", Comparator::NotEqual},      {"<", Comparator::Smaller},
        {"<=", Comparator::SmallerOrEqual}, {">", Comparator::Greater}, {">=", Comparator::GreaterOrEqual},
    };
    return lookup;
}

SavegameCondition::SavegameCondition(std::string conditionString) : conditionString(std::move(conditionString)) {}

// The subscribers in `watches` call back into this object through a raw pointer, so they must end
// before it does.
SavegameCondition::~SavegameCondition() { watches.Clear(); }

// Looks for all six comparators, so that a mix is noticed: "a<=5" gives SmallerOrEqual, while
// "a<5>3" contains two kinds and gives Undefined. One kind used twice, as in "a==1==2", is still
// returned as Equal; resolveSingleCondition refuses it when it splits the atom.
SavegameCondition::ConditionComparator SavegameCondition::FindComparator(std::string_view atom) {
    Comparator found = Comparator::Undefined;
    for (const auto& [text, comparator] : comparatorLookup()) {
        bool present = false;
        for (size_t at = atom.find(text); at != std::string_view::npos; at = atom.find(text, at + 1)) {
            // "<" and ">" do not count where they begin "<=" or ">=".
            if (text.size() == 1 && at + 1 < atom.size() && atom[at + 1] == '=') continue;
            present = true;
            break;
        }
        if (!present) continue;
        if (found != Comparator::Undefined) return Comparator::Undefined;
        found = comparator;
    }
    return found;
}

// A round has three outcomes. No value means the text could not be evaluated, which is logged;
// false ends the round quietly; true publishes the solved flag. The first two leave the flag as it
// was, so a condition that once held stays solved.
void SavegameCondition::SolveCondition() {
    std::string failure;
    std::optional<bool> holds;
    try {
        holds = resolveCondition(failure);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!holds) {
        engine::Log::Warning(LOG_PREFIX + "Condition '" + conditionString + "' could not be evaluated: " + failure);
        return;
    }
    // The watches made during this round stay in place and start the next one.
    if (!*holds) return;
    onNextResolve.OnCompleted();
    watches.Clear();
    // The owner may let go of the condition in its subscriber: nothing touches this afterwards.
    conditionSolved.SetValue(true);
}

std::optional<bool> SavegameCondition::resolveCondition(std::string& failure) {
    onNextResolve.OnNext(true);
    // Every atom subscribes anew below. Without this, each round would add another set of watches
    // and one change would set off several evaluations.
    watches.Clear();

    const std::string_view text = conditionString;
    // The early results from here to the literal check return before any atom is read. They leave
    // no watches, so such a condition is evaluated again only when SolveCondition is called from
    // outside.
    if (text.empty()) return true;
    if (text.size() > MAX_CONDITION_LENGTH) {
        failure = "the text is " + std::to_string(text.size()) + " characters long, more than the " +
                  std::to_string(MAX_CONDITION_LENGTH) + " a condition may have";
        return std::nullopt;
    }
    // Only a text that is a literal as a whole counts: " TRUE " holds, but in "true&&a>1" the
    // first part is an atom without a comparator and therefore false.
    if (std::optional<bool> literal = BooleanLiteral(Trimmed(text))) return *literal;

    // Every atom is evaluated (and watched), also where it cannot change the result.
    std::vector<char> symbols;
    for (const std::string& token : Tokens(text)) {
        if (token == "&&") {
            symbols.push_back('&');
        } else if (token == "||") {
            symbols.push_back('|');
        } else if (token == "(" || token == ")") {
            symbols.push_back(token[0]);
        } else {
            symbols.push_back(resolveSingleCondition(token));
        }
    }

    // Brackets are folded as they close. For f|(t&t) the stack holds f | ( t & t when ')' arrives;
    // the symbols back to '(' come off, fold to t, and the stack goes on as f | t. Nested groups
    // work the same way, since the inner result is an ordinary operand by the time the outer
    // bracket closes.
    std::vector<char> stack;
    for (char symbol : symbols) {
        if (symbol != ')') {
            stack.push_back(symbol);
            continue;
        }
        std::vector<char> group;
        for (;;) {
            if (stack.empty()) {
                failure = "a ')' has no matching '('";
                return std::nullopt;
            }
            const char popped = stack.back();
            stack.pop_back();
            if (popped == '(') break;
            group.push_back(popped);
        }
        // Popping delivered the group back to front; this restores the order of the text.
        std::reverse(group.begin(), group.end());
        std::optional<char> result = resolveConditions(group, failure);
        if (!result) return std::nullopt;
        stack.push_back(*result);
    }
    // What is left is read from the top of the stack down.
    std::reverse(stack.begin(), stack.end());
    // Where operands and operators alternate, the reading direction makes no difference, as && and
    // || are both symmetric: f|t&t reads backwards as t&t|f, true either way.
    std::optional<char> result = resolveConditions(stack, failure);
    if (!result) return std::nullopt;
    return *result == 't';
}

// Expects operands at even positions and operators at odd ones. && binds tighter than ||:
// `current` gathers one run of && operands, each '|' files it in `orTerms`, and one true term is
// enough. For t|f&t the first term t is filed, f starts the second, the & leaves it false, and the
// result is 't'.
std::optional<char> SavegameCondition::resolveConditions(const std::vector<char>& group, std::string& failure) {
    if (group.empty()) {
        failure = "an empty group '()'";
        return std::nullopt;
    }
    bool current = group[0] == 't';
    std::vector<bool> orTerms;
    for (size_t i = 1; i < group.size(); i += 2) {
        // After a false term an && cannot change anything, so its operand is not looked at; a
        // missing operand is reported only after '|' or a true term.
        const bool needsOperand = group[i] == '|' || current;
        if (needsOperand && i + 1 >= group.size()) {
            failure = "an operator has no operand after it";
            return std::nullopt;
        }
        if (group[i] == '|') {
            orTerms.push_back(current);
            current = group[i + 1] == 't';
        } else if (current) {
            current = group[i + 1] == 't';
        }
    }
    orTerms.push_back(current);
    return std::any_of(orTerms.begin(), orTerms.end(), [](bool b) { return b; }) ? 't' : 'f';
}

// An atom never makes the whole condition fail. Whatever cannot be read or compared counts as 'f',
// and the other atoms are still evaluated and watched.
char SavegameCondition::resolveSingleCondition(const std::string& token) {
    std::string atom;
    atom.reserve(token.size());
    // Spaces go from the literal as well as from the key, so a stored text that contains a space
    // never equals a literal.
    for (char c : token) {
        if (c != ' ') atom += c;
    }
    const Comparator comparator = FindComparator(atom);
    // Must come before the split: Undefined has the empty text, and searching for that would match
    // at the same position forever.
    if (comparator == Comparator::Undefined) return 'f';
    const std::string op = ComparatorText(comparator);
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t at = atom.find(op, start);
        pieces.push_back(atom.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + op.size();
    }
    // The comparator was found in the atom, so there are at least two pieces; a third means it was
    // used twice.
    if (pieces.size() > 2) return 'f';
    const std::string& keyPath = pieces[0];
    const std::string& literal = pieces[1];
    // Keeps malformed paths away from the store, where GetOnKeyExists would otherwise be asked for
    // a flag under that name. An atom without a key, such as ">5", ends here too.
    if (!IsKeyPath(keyPath)) {
        engine::Log::Warning(LOG_PREFIX + "'" + atom + "' does not start with a savegame key; it is false.");
        return 'f';
    }

    PersistentSavegame* store = PersistentSavegame::Instance();
    // Without a store there is nothing to watch either, so this atom starts no further round.
    if (!store) return 'f';
    auto endOfStore = store->shutdown.AsObservable();
    FromSavegame* bound = store->GetInstanceFromKey(keyPath);
    // An unbound key is false under every comparator: even "a!=5" does not hold until a value is
    // bound to a.
    if (!bound) {
        // Evaluated again as soon as a value is bound to the key.
        store->GetOnKeyExists(keyPath)
            .ChangeAsObservable(false)
            .TakeUntil(endOfStore)
            .Subscribe([this](const bool&) { SolveCondition(); })
            .AddTo(watches);
        return 'f';
    }

    std::string failure;
    // Shared by all kinds that carry a typed value. It subscribes before reading the literal, so
    // an atom with an unreadable literal is watched as well. The watch ends with the value's own
    // cancel signal or the store's shutdown, whichever comes first.
    auto compareWith = [&](auto& value) -> char {
        using T = std::decay_t<decltype(value.Value())>;
        value.ChangeAsObservable(false)
            .TakeUntil(value.cancelSubscriptions.AsObservable())
            .TakeUntil(endOfStore)
            .Subscribe([this](const T&) { SolveCondition(); })
            .AddTo(watches);
        const T current = value.Value();
        std::optional<T> read = ReadLiteral<T>(literal, failure);
        // Also false for NotEqual: for a whole-number value, "a!=x" does not hold, because "x" is
        // no number.
        if (!read) return 'f';
        return Holds(comparator, ThreeWay(current, *read)) ? 't' : 'f';
    };

    char result = 'f';
    // The value's runtime type decides how the literal is read: "a>1.5" is fine for a double but
    // fails as a whole number for an int32_t. A kind that matches none of the casts stays 'f',
    // with neither a watch nor a log line.
    try {
        if (auto* text = dynamic_cast<ObservableType<std::string>*>(bound)) {
            result = compareWith(*text);
        } else if (auto* i32 = dynamic_cast<ObservableType<int32_t>*>(bound)) {
            result = compareWith(*i32);
        } else if (auto* i64 = dynamic_cast<ObservableType<int64_t>*>(bound)) {
            result = compareWith(*i64);
        } else if (auto* f32 = dynamic_cast<ObservableType<float>*>(bound)) {
            result = compareWith(*f32);
        } else if (auto* f64 = dynamic_cast<ObservableType<double>*>(bound)) {
            result = compareWith(*f64);
        } else if (auto* big = dynamic_cast<ObservableType<GigaNumber>*>(bound)) {
            result = compareWith(*big);
        } else if (auto* flag = dynamic_cast<ObservableType<bool>*>(bound)) {
            result = compareWith(*flag);
        } else if (auto* named = dynamic_cast<EnumUnifier*>(bound)) {
            named->UnifiedChangeAsObservable(false)
                .TakeUntil(named->GetCancelSubscriptions().AsObservable())
                .TakeUntil(endOfStore)
                .Subscribe([this](const std::string&) { SolveCondition(); })
                .AddTo(watches);
            // Enums compare by their unified text, with case, so '<' and '>' follow character
            // order and not the numeric enum values.
            result = Holds(comparator, ThreeWay(named->GetUnifiedValue(), literal)) ? 't' : 'f';
        }
        // Timers, date-times, lists and JSON values are never compared.
    } catch (const std::exception& e) {
        // Caught here so that one atom turns false; left to SolveCondition, the exception would
        // end the round before the remaining atoms were watched.
        failure = e.what();
        result = 'f';
    }
    if (!failure.empty()) engine::Log::Warning(LOG_PREFIX + "'" + atom + "' is false: " + failure);
    return result;
}

}  // namespace game
