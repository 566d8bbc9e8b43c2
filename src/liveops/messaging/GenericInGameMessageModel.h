#pragma once

#include <cstdint>
#include <string>

#include "core/savegame/FromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/EnumNames.h"

namespace game {

// The saved record of an in-game message or product offer, under its own base key. Every field is
// its own bound value, so the record itself writes nothing at a save.
class GenericInGameMessageModel : public FromSavegame {
public:
    enum class InGameMessageType : int32_t { InGameMessage = 0, InGameMessageIAP = 1 };

    // What both kinds are created with; the loading constructors use the empty values.
    struct Fields {
        std::string messageId;
        bool showable = false;
        bool showIcon = false;
        bool popup = false;
        std::string notificationIcon;
        std::string condition;
        std::string headline;
        std::string infoText;
    };

    ~GenericInGameMessageModel() override = default;

    void RegisterSavegameKey(bool) override {}
    void UnsubscribeOnSave() override {}
    void OnSave() override {}
    // Every field deletes its key, then the record's whole subtree goes.
    void DeleteFromSavegame() override;

    const std::string& BaseKey() const { return baseKey; }

    std::string baseKey;
    StringTypeFromSavegame messageId;
    BoolFromSavegame wasShown;
    BoolFromSavegame showableMessage;
    BoolFromSavegame showMessageNotificationIcon;
    BoolFromSavegame popupMessage;
    StringTypeFromSavegame notificationIconReference;
    InGameMessageType inGameMessageType;
    StringTypeFromSavegame savegameCondition;
    StringTypeFromSavegame headline;
    StringTypeFromSavegame infoText;

protected:
    // The two kinds keep the notification icon under different suffixes.
    GenericInGameMessageModel(std::string key, InGameMessageType type, const char* iconSuffix, const Fields& fields);

    virtual void DeleteOwnFields() {}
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
