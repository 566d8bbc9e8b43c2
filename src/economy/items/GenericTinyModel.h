#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/savegame/JsonSaver.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/EnumNames.h"

namespace game {

// The compact JSON record of an item's content, as remote configuration, offers and the inventory
// carry it. Records are values: read once, written back on save, never changed in between.
class GenericTinyModel : public JsonAccessor {
public:
    // False for none or for a record of another class; otherwise the identifying fields decide.
    virtual bool Equals(const GenericTinyModel* other) const = 0;
};

// How records read their members: a missing number reads as 0, a missing text as empty, a missing
// flag as false (other kinds convert as the document model reads them); an enumeration is its name,
// and a name that is no value of the enumeration is an error for the caller.
namespace tiny {

using Json = JsonAccessor::Json;

inline const Json& Member(const Json& node, const char* key) {
    static const Json missing;
    if (!node.is_object()) return missing;
    auto it = node.find(key);
    return it == node.end() ? missing : *it;
}
inline int64_t ReadLong(const Json& node, const char* key) { return SavegameNode::ToLong(Member(node, key)); }
inline int32_t ReadInt(const Json& node, const char* key) { return SavegameNode::ToInt(Member(node, key)); }
inline float ReadFloat(const Json& node, const char* key) { return SavegameNode::ToFloat(Member(node, key)); }
inline bool ReadBool(const Json& node, const char* key) { return SavegameNode::ToBool(Member(node, key)); }
inline std::string ReadText(const Json& node, const char* key) { return SavegameNode::ToText(Member(node, key)); }

template <class E>
E ReadEnum(const Json& node, const char* key) {
    const Json& member = Member(node, key);
    if (member.is_string()) {
        for (const auto& entry : EnumNames<E>::entries) {
            if (entry.name == member.get<std::string>()) return entry.value;
        }
    }
    throw std::invalid_argument(std::string("\"") + key + "\" names no value: " + member.dump());
}

}  // namespace tiny

}  // namespace game
