#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"

namespace game {

// What every in-game message model shares: its kind.
// Still lacks: the saved message fields (texts, links, rewards, conditions) and their loading.
class GenericInGameMessageModel {
public:
    enum class InGameMessageType : int32_t { InGameMessage = 0, InGameMessageIAP = 1 };

    explicit GenericInGameMessageModel(InGameMessageType type) : inGameMessageType(type) {}
    virtual ~GenericInGameMessageModel() = default;

    InGameMessageType inGameMessageType;
};

// An offer message: a store product offered in a message.
// Still lacks: saving iapProductId under the message's key.
class InGameMessageIAPModel : public GenericInGameMessageModel {
public:
    explicit InGameMessageIAPModel(std::string productId)
        : GenericInGameMessageModel(InGameMessageType::InGameMessageIAP), iapProductId(std::move(productId)) {}

    std::string iapProductId;
};

template <>
struct EnumNames<GenericInGameMessageModel::InGameMessageType> {
    using E = GenericInGameMessageModel::InGameMessageType;
    static constexpr EnumEntry<E> entries[] = {
        {E::InGameMessage, "InGameMessage"},
        {E::InGameMessageIAP, "InGameMessageIAP"},
    };
};

}  // namespace game
