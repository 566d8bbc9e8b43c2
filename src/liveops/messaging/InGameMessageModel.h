#pragma once

#include <cstdint>
#include <string>

#include "liveops/messaging/GenericInGameMessageModel.h"

namespace game {

// The saved record of an ordinary message: its dialog's texts, picture, link and reward.
class InGameMessageModel : public GenericInGameMessageModel {
public:
    enum class MessageType : int32_t {
        InfoMessage = 0,
        RewardMessage = 1,
        RewardedAdMessage = 2,
        LinkMessage = 3,
        LinkRewardMessage = 4,
    };

    struct MessageFields {
        MessageType type = MessageType::InfoMessage;
        std::string buttonText;
        std::string mainImage;
        std::string linkTo;
        std::string rewardType;
        std::string rewardAmount;
    };

    // Rebuilds the record stored under key.
    explicit InGameMessageModel(const std::string& key);
    // A new record; values already stored under key win over the given ones.
    InGameMessageModel(const std::string& key, const Fields& fields, const MessageFields& messageFields);

    EnumFromSavegame<MessageType> messageType;
    StringTypeFromSavegame buttonText;
    StringTypeFromSavegame mainImageReference;
    StringTypeFromSavegame linkTo;
    StringTypeFromSavegame rewardType;
    StringTypeFromSavegame rewardAmount;

protected:
    void DeleteOwnFields() override;
};

template <>
struct EnumNames<InGameMessageModel::MessageType> {
    using E = InGameMessageModel::MessageType;
    static constexpr EnumEntry<E> entries[] = {
        {E::InfoMessage, "InfoMessage"},
        {E::RewardMessage, "RewardMessage"},
        {E::RewardedAdMessage, "RewardedAdMessage"},
        {E::LinkMessage, "LinkMessage"},
        {E::LinkRewardMessage, "LinkRewardMessage"},
    };
};

}  // namespace game
