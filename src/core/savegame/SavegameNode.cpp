/*
 * Reads, writes and converts values in an ordered JSON tree addressed by dotted key paths. The
 * static functions work directly on a tree and a path, while a SavegameNode keeps a pointer to the
 * root and the split path and walks the tree anew on each access, so the tree must outlive it. The
 * As readers resolve the path and hand the node to the matching To conversion; when nothing is
 * there, all but AsString first store a default through Materialise and SetAt. Reading can
 * therefore change the tree.
 */
#include "core/savegame/SavegameNode.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

#include "core/values/ObservableType.h"
#include "core/values/SaturatingCast.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = SavegameNode::Json;

std::string JoinParts(const std::vector<std::string>& parts) {
    std::string path;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) path += '.';
        path += parts[i];
    }
    return path;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of a number text that is beyond the double range: an infinity when it is too large,
// zero when it is too small.
double OutOfRangeMagnitude(std::string_view text) {
    size_t exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        // The text is known to be out of range, so the exponent's sign alone tells the direction:
        // "1e400" gives infinity, "1e-400" gives 0.
        bool negativeExponent = exponent + 1 < text.size() && text[exponent + 1] == '-';
        return negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // Without an exponent only a long run of digits before the point overflows.
    size_t firstNonZero = text.find_first_not_of("0");
    // "0.000…1" has the point as its first character other than 0 and is tiny; a long "123…"
    // begins with a digit and is huge.
    bool large = firstNonZero != std::string_view::npos && text[firstNonZero] != '.';
    return large ? std::numeric_limits<double>::infinity() : 0.0;
}

// Invariant number form: optional blanks around, an optional sign, digits with an optional
// decimal point and exponent (or "Infinity" and "NaN"); anything else does not parse.
bool ParseInvariantDouble(std::string_view text, double& out) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would accept a '-' of its own, so without this check "+-5" would parse as -5.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars leaves `value` untouched in this case, so the magnitude is worked out from the
    // text.
    if (error == std::errc::result_out_of_range) {
        value = OutOfRangeMagnitude(text);
    } else if (error != std::errc()) {
        return false;
    }
    // Applies to out-of-range numbers too; text left over, as in "12abc", makes the whole input
    // invalid.
    if (ptr != end) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

// Returns at least one part: "a.b" gives "a" and "b", "" gives one empty part, and "a..b" has an
// empty part in the middle.
std::vector<std::string> SavegameNode::SplitKeyPath(std::string_view keyPath) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = keyPath.find('.', start);
        if (dot == std::string_view::npos) {
            parts.emplace_back(keyPath.substr(start));
            return parts;
        }
        parts.emplace_back(keyPath.substr(start, dot - start));
        start = dot + 1;
    }
}

// Null means that the path leads nowhere, also when it runs into a value that is not an object:
// with {"a":5}, "a.b" finds nothing. A stored null is found and returned as a node.
const Json* SavegameNode::FindAt(const Json& root, std::string_view keyPath) {
    const Json* current = &root;
    size_t start = 0;
    for (;;) {
        if (!current->is_object()) return nullptr;
        const size_t dot = keyPath.find('.', start);
        const std::string_view part =
            keyPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        auto it = current->find(part);
        if (it == current->end()) return nullptr;
        current = &*it;
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

// Stricter than ==, which treats 1 and 1.0 as equal: kinds must match, down to signed against
// unsigned integers, and object members must come in the same order.
bool SavegameNode::Identical(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            if (a.size() != b.size()) return false;
            // The sizes are equal at this point, so `y` cannot run past its end while `x` is still
            // inside.
            for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
                if (x.key() != y.key() || !Identical(x.value(), y.value())) return false;
            }
            return true;
        }
        case Json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                if (!Identical(a[i], b[i])) return false;
            }
            return true;
        }
        case Json::value_t::number_float:
            // Comparing bits tells 0.0 from -0.0 and lets a NaN match itself, both unlike ==.
            return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
        default:
            return a == b;
    }
}

SavegameNode SavegameNode::At(Json& root, std::string_view keyPath) { return SavegameNode(root, SplitKeyPath(keyPath)); }

bool SavegameNode::SetAt(Json& root, std::string_view keyPath, Json node) {
    return SetAt(root, SplitKeyPath(keyPath), std::move(node));
}

// Walks to the parent of the last part, creating objects where a key is missing or holds null.
// Storing at a.b.c in {"a":{}} adds b as an object and then c; in {"a":5} it is refused. The root
// must already be an object, as a null root is not replaced.
bool SavegameNode::SetAt(Json& root, const std::vector<std::string>& parts, Json node) {
    if (parts.empty()) return false;
    Json* current = &root;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!current->is_object()) {
            engine::Log::Error("[PersistentSavegame] Cannot store at '" + JoinParts(parts) + "': '" +
                               JoinParts({parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i)}) +
                               "' holds a value that is not an object. Nothing was changed.");
            return false;
        }
        // Once one level has been created, everything below it is new and cannot block the path. A
        // refusal therefore comes before the first change, which is what the log text promises.
        auto it = current->find(parts[i]);
        if (it == current->end()) {
            current = &(*current)[parts[i]];
            *current = Json::object();
        } else {
            if (it->is_null()) *it = Json::object();
            current = &*it;
        }
    }
    if (!current->is_object()) {
        engine::Log::Error("[PersistentSavegame] Cannot store at '" + JoinParts(parts) +
                           "': its parent holds a value that is not an object. Nothing was changed.");
        return false;
    }
    // Assignment through operator[] replaces an existing entry in its place.
    (*current)[parts.back()] = std::move(node);
    return true;
}

// An empty path gives the root itself. Ordered JSON keeps an object's members in a vector, so a
// returned pointer can become invalid as soon as a key is added beside it or beside one of its
// parents; use it before the next write.
Json* SavegameNode::Resolve() const {
    Json* current = root;
    for (const std::string& part : parts) {
        if (!current->is_object()) return nullptr;
        auto it = current->find(part);
        if (it == current->end()) return nullptr;
        current = &*it;
    }
    return current;
}

const Json* SavegameNode::Find() const { return Resolve(); }

// A missing node and a stored null are the same here; Find tells them apart.
bool SavegameNode::IsNull() const {
    const Json* node = Resolve();
    return node == nullptr || node->is_null();
}

Json SavegameNode::Get() const {
    const Json* node = Resolve();
    return node ? *node : Json();
}

// Only lengthens the path. The tree is not touched, so keys that do not exist yet can be chained.
SavegameNode SavegameNode::operator[](const std::string& key) const {
    std::vector<std::string> longer = parts;
    longer.push_back(key);
    return SavegameNode(*root, std::move(longer));
}

Json* SavegameNode::Materialise(Json defaultValue) {
    if (!SetAt(*root, parts, std::move(defaultValue))) return nullptr;
    // The value was moved into the tree, so the stored node is looked up again. Null is returned
    // when SetAt refused the path.
    return Resolve();
}

std::string SavegameNode::AsString() const {
    const Json* node = Resolve();
    return node ? ToText(*node) : std::string();
}

double SavegameNode::AsDouble() {
    if (const Json* node = Resolve()) return ToDouble(*node);
    // Only a missing node is filled in; a stored null reads as 0 and stays null.
    Materialise(0.0);
    return 0.0;
}

float SavegameNode::AsFloat() {
    if (const Json* node = Resolve()) return ToFloat(*node);
    Materialise(0.0);
    return 0.0f;
}

int32_t SavegameNode::AsInt() {
    if (const Json* node = Resolve()) return ToInt(*node);
    // The stored default is the floating-point 0.0 for the integer readers as well.
    Materialise(0.0);
    return 0;
}

int64_t SavegameNode::AsLong() {
    if (const Json* node = Resolve()) return ToLong(*node);
    Materialise(0.0);
    return 0;
}

bool SavegameNode::AsBool() {
    if (const Json* node = Resolve()) return ToBool(*node);
    Materialise(false);
    return false;
}

// Returns the node inside the tree, not a copy, so changes through it are changes to the savegame.
// A node of another kind, a stored null included, gives null and is left as it is.
Json* SavegameNode::AsArray() {
    if (Json* node = Resolve()) return node->is_array() ? node : nullptr;
    return Materialise(Json::array());
}

Json* SavegameNode::AsObject() {
    if (Json* node = Resolve()) return node->is_object() ? node : nullptr;
    return Materialise(Json::object());
}

// Numeric strings count: "12.5" gives 12.5. Unreadable text, null, arrays and objects give 0.
double SavegameNode::ToDouble(const Json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>() ? 1.0 : 0.0;
    if (node.is_string()) {
        double value = 0;
        if (ParseInvariantDouble(node.get_ref<const std::string&>(), value)) return value;
    }
    return 0.0;
}

float SavegameNode::ToFloat(const Json& node) { return NarrowToFloat(ToDouble(node)); }

int32_t SavegameNode::ToInt(const Json& node) {
    if (node.is_number_integer()) {
        return node.is_number_unsigned() ? SaturatingCast<int32_t>(node.get<uint64_t>())
                                         : SaturatingCast<int32_t>(node.get<int64_t>());
    }
    return SaturatingCast<int32_t>(ToDouble(node));
}

int64_t SavegameNode::ToLong(const Json& node) {
    if (node.is_number_integer()) {
        return node.is_number_unsigned() ? SaturatingCast<int64_t>(node.get<uint64_t>()) : node.get<int64_t>();
    }
    return SaturatingCast<int64_t>(ToDouble(node));
}

// A number is true whatever its value, 0 included, and so is a non-empty string other than
// "false". Null, arrays and objects are false.
bool SavegameNode::ToBool(const Json& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        return !text.empty();
    }
    return node.is_number();
}

std::string SavegameNode::ToText(const Json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return node.get<bool>() ? "true" : "false";
    if (node.is_number_integer()) {
        return node.is_number_unsigned() ? std::to_string(node.get<uint64_t>()) : std::to_string(node.get<int64_t>());
    }
    if (node.is_number()) {
        char buffer[64];
        // Writes the shortest text that reads back as the same double, so 0.1 gives "0.1" and 2.0
        // gives "2". That form needs far fewer than 64 characters, so the result's error code can
        // go unread.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, node.get<double>());
        return std::string(buffer, result.ptr);
    }
    // Null, arrays and objects have no text form here and give an empty string.
    return std::string();
}

}  // namespace game
