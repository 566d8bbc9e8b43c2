#pragma once

namespace game {

// The catalogue pictures that logic names; the icon catalogue turns a name into its sprite.
struct IconTypes {
    // The Vip... pictures are the entitlements' own (the catalogue's vipIconsDict); Vip is the plain
    // VIP badge of timed entitlements.
    enum class IconId {
        BronzeStar,
        Rocket,
        Cash,
        BottleCaps,
        Chips,
        Vip,
        VipIncomeBoost,
        VipIdleCashBoost,
        VipPermanent,
        VipNoWaitingTimes,
        IdleIncome,
        ManagerCash,
        ManagerSupercash,
    };
};

}  // namespace game
