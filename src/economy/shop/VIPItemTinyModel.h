#pragma once

#include <string>

#include "economy/items/GenericTinyModel.h"
#include "liveops/offers/IAPManager.h"
#include "ui/IconTypes.h"

namespace game {

// An entitlement in the contents of a timed offer:
// {"sub_category": entitlement name, "is_permanent": flag, "duration": text}.
class VIPItemTinyModel : public GenericTinyModel {
public:
    static constexpr const char* subCategoryKey = "sub_category";
    static constexpr const char* isPermanentKey = "is_permanent";
    static constexpr const char* durationKey = "duration";

    VIPItemTinyModel() = default;
    VIPItemTinyModel(IAPManager::VipPackage itemType, bool itemPermanent, std::string itemDuration)
        : ItemType(itemType), ItemPermanent(itemPermanent), ItemDuration(std::move(itemDuration)) {}
    // A "sub_category" that names no entitlement throws std::invalid_argument.
    explicit VIPItemTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    // Same entitlement and permanence; the duration is not compared.
    bool Equals(const GenericTinyModel* other) const override;
    // Timed: the duration and the translated "VIP"; permanent: the entitlement's translated name.
    std::string ToString() const;
    IconTypes::IconId GetIcon() const;

    IAPManager::VipPackage ItemType = IAPManager::VipPackage::PermanentVip;
    bool ItemPermanent = false;
    std::string ItemDuration;
};

}  // namespace game
