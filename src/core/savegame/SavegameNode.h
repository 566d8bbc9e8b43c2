#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The node at a key path of a savegame tree, or the placeholder for a position where nothing is
// stored yet. A key path is split at every "."; each part is one object key (digits included), so a
// path never indexes into an array.
//
// The placeholder reads as null, empty text, 0 or false. Converting it to a number, a boolean, an
// array or an object stores that default at its position and creates the missing objects above it;
// reading it as text or testing it for null stores nothing.
//
// A handle walks its path again on every use, so it stays right while the tree changes; it must not
// outlive the tree it points into. Pointers it hands out are valid until the tree changes.
class SavegameNode {
public:
    using Json = nlohmann::ordered_json;

    static std::vector<std::string> SplitKeyPath(std::string_view keyPath);
    // The node stored at the key path below root, or nullptr; a stored JSON null on the way counts
    // as missing. Walks the path without copying its parts.
    static const Json* FindAt(const Json& root, std::string_view keyPath);
    // The same node in every way the savegame file tells: the same kinds all the way down (an
    // integer is not the float of the same value), floats bit for bit, object keys in the same order.
    static bool Identical(const Json& a, const Json& b);

    // The node at the key path below root (an object).
    static SavegameNode At(Json& root, std::string_view keyPath);
    // Puts the node at the key path, replacing an entry in its place and creating every missing
    // object on the way (a JSON null on the way counts as missing). A path that runs into a value
    // that is neither an object nor null is refused, and false returned: nothing is overwritten.
    static bool SetAt(Json& root, std::string_view keyPath, Json node);
    static bool SetAt(Json& root, const std::vector<std::string>& parts, Json node);

    SavegameNode(Json& root, std::vector<std::string> parts) : root(&root), parts(std::move(parts)) {}

    // A node is stored here (JSON null included).
    bool Exists() const { return Find() != nullptr; }
    // A stored JSON null, or the placeholder.
    bool IsNull() const;
    // The stored node, or null for the placeholder.
    const Json* Find() const;
    // A copy of the stored node; JSON null for the placeholder.
    Json Get() const;
    // The position one key further down.
    SavegameNode operator[](const std::string& key) const;
    const std::vector<std::string>& Parts() const { return parts; }

    // The document model's conversions (ToDouble ... below) of the stored node; on the placeholder,
    // the default, stored as described above.
    std::string AsString() const;
    double AsDouble();
    float AsFloat();
    int32_t AsInt();
    int64_t AsLong();
    bool AsBool();
    // The stored array or object; null when a node of another kind is stored here.
    Json* AsArray();
    Json* AsObject();

    // Conversions of a stored node, as the document model reads one kind as another:
    // numbers from a number, a boolean (1 or 0) or a text in invariant number form (else 0);
    // integers truncated toward zero and clamped to their range; booleans from a boolean, a text
    // "true" or "false" in any case, otherwise true for any non-empty text form (so every number
    // reads as true) and false for null, objects and arrays; texts as themselves, numbers in their
    // shortest round-trip form, booleans as "true" or "false", anything else as empty text.
    static double ToDouble(const Json& node);
    static float ToFloat(const Json& node);
    static int32_t ToInt(const Json& node);
    static int64_t ToLong(const Json& node);
    static bool ToBool(const Json& node);
    static std::string ToText(const Json& node);

private:
    // The stored node, or nullptr; stored JSON null on the way counts as missing.
    Json* Resolve() const;
    // Stores the default at the missing position; null when the path is blocked by a plain value.
    Json* Materialise(Json defaultValue);

    Json* root;
    std::vector<std::string> parts;
};

}  // namespace game
