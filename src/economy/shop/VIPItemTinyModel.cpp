/*
 * Turns an entitlement entry of an offer into JSON and back, and picks its display text and icon.
 * For text and icon ItemPermanent decides first: a timed entry gets the same icon whatever its
 * ItemType, and only a permanent one is told apart by entitlement. Writing and reading share the
 * key constants, so the two directions must change together.
 */
#include "economy/shop/VIPItemTinyModel.h"

#include "ui/localisation/Translator.h"

namespace game {

using V = IAPManager::VipPackage;

VIPItemTinyModel::Json VIPItemTinyModel::JsonValue() const {
    Json node = Json::object();
    node[subCategoryKey] = EnumToString(ItemType);
    node[isPermanentKey] = ItemPermanent;
    node[durationKey] = ItemDuration;
    return node;
}

void VIPItemTinyModel::SetJsonValue(const Json& node) {
    ItemPermanent = tiny::ReadBool(node, isPermanentKey);
    ItemType = tiny::ReadEnum<V>(node, subCategoryKey);
    ItemDuration = tiny::ReadText(node, durationKey);
}

// The cast yields null for a null pointer or another model type, and both compare as unequal.
bool VIPItemTinyModel::Equals(const GenericTinyModel* other) const {
    const auto* same = dynamic_cast<const VIPItemTinyModel*>(other);
    return same && same->ItemType == ItemType && same->ItemPermanent == ItemPermanent;
}

// A timed entry with ItemDuration "24h" gives "24h " plus the translated "VIP"; a permanent
// PermanentVip leaves the switch and takes the last return.
std::string VIPItemTinyModel::ToString() const {
    Translator& t = Translator::Instance();
    if (!ItemPermanent) return ItemDuration + " " + t.T("VIP");
    switch (ItemType) {
        case V::PermanentIncomeBoost: return t.T("Permanent Income Boost");
        case V::PermanentIdleCashBoost: return t.T("Permanent Idle Cash Boost");
        case V::PermanentNoBarrierWaitingTimes: return t.T("No More Ads");
        case V::PermanentVip: break;
    }
    return t.T("Permanent VIP");
}

IconTypes::IconId VIPItemTinyModel::GetIcon() const {
    using Id = IconTypes::IconId;
    if (!ItemPermanent) return Id::Vip;
    switch (ItemType) {
        case V::PermanentIncomeBoost: return Id::VipIncomeBoost;
        case V::PermanentIdleCashBoost: return Id::VipIdleCashBoost;
        case V::PermanentNoBarrierWaitingTimes: return Id::VipNoWaitingTimes;
        case V::PermanentVip: break;
    }
    return Id::VipPermanent;
}

}  // namespace game
