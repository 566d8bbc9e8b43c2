/*
 * Defines the value that travels over the event bus: a kind, a class, a local time stamp, optional
 * named extras and one untyped payload. A constructor fills the record, then it goes as const
 * GameEvent& through EventHandler::OnEvent, where the kind finds the listeners and the class finds
 * the handler. Extras and payload keep their exact C++ types, so a reader must ask for the same
 * type that was put in. The two name tables at the end give the enumerators their texts and have
 * to grow together with the enums.
 */
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/values/EnumNames.h"

namespace game {

// The record of one noteworthy action, raised on the event bus (EventHandler::OnEvent). The kind names
// the action; the class picks the bus handler and tells which record type carries the event.
class GameEvent {
public:
    // The numbers and names are an external interface: analytics sends the name as "event".
    enum class EventType : int32_t {
        // Each number is written out, so lines can be moved without changing a value. The values
        // run from 0 to 135 without a gap; a new kind takes the next free number, 136, and needs
        // its own row in the name table below. Zero is a real kind here, so a zeroed EventType
        // does not mean "none".
        SupercashSpendingBoostItem = 0,
        SupercashSpendingInstantCashItem = 1,
        SupercashSpendingChipItem = 2,
        SupercashSpendingResetHireManager = 3,
        SupercashSpendingHireBoostManager = 4,
        SupercashSpendingUpgradeBoostManager = 5,
        SupercashSpendingNextEntity = 6,
        SupercashSpendingRemoveBarrier = 7,
        SupercashSpendingReduceBarrierTime = 8,
        SupercashSpendingBeachUpgrade = 9,
        SupercashSpendingNewTree = 10,
        SupercashSpendingTreeGrowth = 11,
        SupercashSpendingCollectIdleCash = 12,
        SupercashSpendingIncomeBoost = 13,
        SupercashPurchase = 14,
        ObtainSupercashRewardBoostLevel = 15,
        ObtainSupercashRewardDailyReward = 16,
        ObtainSupercashRewardRating = 17,
        ObtainSupercashBeachReward = 18,
        ObtainSupercashRewardMessaging = 19,
        ObtainSupercashVoucher = 20,
        ObtainSupercashTesting = 21,
        ObtainSupercashSlotmachine = 22,
        // The shortage kinds are 23, 43 and 54, each the last of its currency's group (0 to 23, 30
        // to 43, 44 to 54). They are not neighbours, so a test for a shortage has to name all
        // three instead of comparing a range.
        NotEnoughSupercash = 23,
        FiatPurchase = 24,
        FiatPurchaseError = 25,
        BeginOnboarding = 26,
        CompleteOnboarding = 27,
        CompleteOnboardingStep = 28,
        ButtonClick = 29,
        MoneySpendingUpgradeProducingEntity = 30,
        MoneySpendingCreateNewProducingEntity = 31,
        MoneySpendingRemoveBarrier = 32,
        MoneySpendingHireManager = 33,
        MoneySpendingNewTree = 34,
        MoneySpendingPrestigeUpgrade = 35,
        ObtainMoney = 36,
        ObtainMoneySlotmachine = 37,
        ObtainMoneyInstantCash = 38,
        ObtainMoneyIdleCash = 39,
        ObtainMoneyManagerSale = 40,
        ObtainMoneyBeachReward = 41,
        ObtainMoneyRewardMessaging = 42,
        NotEnoughCash = 43,
        ChipsSpendingOneArmedBandit = 44,
        ChipsSpendingResetHireManager = 45,
        ChipsPurchaseFiat = 46,
        ChipsPurchaseBottleCaps = 47,
        ObtainChipsSlotmachine = 48,
        ObtainChipsRewardBoostLevel = 49,
        ObtainChipsBeachReward = 50,
        ObtainChipsRewardMessaging = 51,
        ObtainChipsVoucher = 52,
        ObtainChipsAdReward = 53,
        NotEnoughChips = 54,
        AssignManager = 55,
        UnassignManager = 56,
        HireManagerWithCash = 57,
        HireManagerWithSupercash = 58,
        UpgradeBoostManager = 59,
        AddManagerSkill = 60,
        ActivateManagerBoost = 61,
        SellManager = 62,
        // A kind of its own beside ObtainMoneyIdleCash (39) and SupercashSpendingCollectIdleCash
        // (12). The bus looks listeners up by the exact kind, so a listener of one of them is not
        // called for the others.
        CollectIdleCash = 63,
        ShowRatingModal = 64,
        RejectRating = 65,
        AcceptRating = 66,
        StartGame = 67,
        StartLoading = 68,
        FinishLoading = 69,
        InterruptGame = 70,
        ResumeGame = 71,
        EndGame = 72,
        ActivateCollectedBoostItem = 73,
        UseCollectedInstantCashItem = 74,
        CollectDailyReward = 75,
        // Four ad families follow with the same order of steps, but this one has an eighth kind,
        // AdMobAdPaid. The distance between families therefore differs: the click kinds are 82,
        // 90, 97 and 104, which is 8 further for the first step and 7 for the next two. Adding a
        // fixed offset to get from one family to another gives wrong kinds.
        AdMobAdLoaded = 76,
        AdMobAdFailedToLoad = 77,
        AdMobAdOpening = 78,
        AdMobAdFailedToShow = 79,
        AdMobAdUserEarnedReward = 80,
        AdMobAdClosed = 81,
        AdMobAdClick = 82,
        AdMobAdPaid = 83,
        EngineAdsAdLoaded = 84,
        EngineAdsAdFailedToLoad = 85,
        EngineAdsAdOpening = 86,
        EngineAdsAdFailedToShow = 87,
        EngineAdsAdUserEarnedReward = 88,
        EngineAdsAdClosed = 89,
        EngineAdsAdClick = 90,
        IronsourceAdsAdLoaded = 91,
        IronsourceAdsAdFailedToLoad = 92,
        IronsourceAdsAdOpening = 93,
        IronsourceAdsAdFailedToShow = 94,
        IronsourceAdsAdUserEarnedReward = 95,
        IronsourceAdsAdClosed = 96,
        IronsourceAdsAdClick = 97,
        FacebookAdLoaded = 98,
        FacebookAdFailedToLoad = 99,
        FacebookAdOpening = 100,
        FacebookAdFailedToShow = 101,
        FacebookAdUserEarnedReward = 102,
        FacebookAdClosed = 103,
        FacebookAdClick = 104,
        MessageIsShown = 105,
        MessageIsClosed = 106,
        MessageParsingError = 107,
        MessageRewardCollected = 108,
        SendMail = 109,
        SendMailReview = 110,
        OpenFacebook = 111,
        OpenInstagram = 112,
        OpenTwitter = 113,
        OpenReddit = 114,
        OpenImprint = 115,
        OpenPlaystore = 116,
        OpenAppStore = 117,
        OpenPrivacyPolicy = 118,
        OpenTerms = 119,
        VoucherModalOpen = 120,
        WrongVoucher = 121,
        VoucherAlreadyRedeemed = 122,
        VoucherRedeemed = 123,
        ArgumentError = 124,
        SlotmachinePayout = 125,
        SlotmachineBlank = 126,
        SlotmachineWheels = 127,
        SlotmachineSpin = 128,
        // Together with the next five lines this forms a run in which n stars have the number 129
        // + n: unrated is 129, three stars are 132, five stars are 134. The order must stay if a
        // star count is ever turned into a kind by adding.
        StarRatingUnrated = 129,
        StarRating1 = 130,
        StarRating2 = 131,
        StarRating3 = 132,
        StarRating4 = 133,
        StarRating5 = 134,
        BuyLand = 135,
    };

    // Coarser than the kind, and independent of it as far as the compiler knows: the constructors
    // accept any pairing of kind and class. A class that does not fit the record's real type shows
    // up at run time, when EventHandler::RecordAs returns null and writes an error line.
    enum class EventClass : int32_t {
        GameEvent = 0,
        SupercashEvent = 1,
        MoneyEvent = 2,
        OnboardingEvent = 3,
        ButtonClickGameEvent = 4,
        ChipsEvent = 5,
        BoostManagerEvent = 6,
        RewardedAdEvent = 7,
        IdleCashEvent = 8,
        MessagingEvent = 9,
        MessagingOfferEvent = 10,
        VoucherEvent = 11,
        // EventHandler declares a handler method named after each of the classes 0 to 11, but none
        // named after this class or StarRatingEvent.
        SlotmachineEvent = 12,
        StarRatingEvent = 13,
    };

    // Named extras of an event, in the order they were put in. Values keep their own type; a text
    // literal is stored as std::string so that Get<std::string> finds it.
    class Params {
    public:
        // One key with its value. The choice between the two constructors decides which type the
        // std::any holds, and with it which Get call will find the value later.
        struct Entry {
            std::string key;
            std::any value;

            // A literal fits both constructors equally well, and the language then prefers the one
            // that is not a template, so texts land here. v must not be null, because a
            // std::string is built from it.
            Entry(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
            // Keeps the deduced type: 5 is stored as int, 5.0 as double, true as bool. T has to be
            // copyable, which std::any demands. A std::any given as v is moved over as it is, not
            // wrapped in a second one. A char* that is not const matches the template better and
            // is kept as a pointer, not as a text.
            template <class T>
            Entry(std::string k, T v) : key(std::move(k)), value(std::move(v)) {}
        };

        Params() = default;
        // A key given twice keeps its first place and its last value.
        Params(std::initializer_list<Entry> init);

        // Without this overload a literal would convert to a std::any holding const char*, and
        // Get<std::string> would return null for it. The std::any built in the call selects the
        // overload below.
        void Set(std::string key, const char* value) { Set(std::move(key), std::any(std::string(value))); }
        // Looks through the entries from the front and replaces the value of an equal key in
        // place, even by another type; otherwise it appends. Setting n to 1, m to 2 and then n to
        // 2.5 leaves n first, now a double, and m second.
        void Set(std::string key, std::any value);

        // Returns a pointer into the stored entries, or null when no key is equal; upper and lower
        // case differ. The pointer must not be kept across a Set that adds a key, since the vector
        // may then move its entries.
        const std::any* Find(std::string_view key) const;
        // Also true for a key whose std::any is empty, where Get returns null whatever type is
        // asked for.
        bool Contains(std::string_view key) const { return Find(key) != nullptr; }
        // The value under key when it holds exactly a T, else null.
        template <class T>
        const T* Get(std::string_view key) const {
            // Null stands for two cases, a missing key and a value of another type; Contains tells
            // them apart. Nothing is converted: with count stored as int 3, Get<int> points at the
            // 3, while Get<int64_t> and Get<double> return null. The result points inside the
            // std::any, so replacing the value under the same key ends its life too.
            const std::any* value = Find(key);
            return value ? std::any_cast<T>(value) : nullptr;
        }

        size_t Size() const { return entries.size(); }
        bool Empty() const { return entries.empty(); }
        // Hands out const iterators, so a loop can read the entries but cannot rename a key and
        // create a duplicate. A Set that adds a key during the loop may invalidate them.
        auto begin() const { return entries.begin(); }
        auto end() const { return entries.end(); }

    private:
        // A vector instead of a map, because the order of insertion has to survive; the price is a
        // linear search on each lookup. Keys stay unique because entries are added through Set.
        std::vector<Entry> entries;
    };

    // The constructor the other two delegate to, and the one that reads the clock. With params
    // left out or given as {}, the record has no Params at all.
    GameEvent(EventType type, EventClass cls, std::optional<Params> params = std::nullopt);
    // The same record with the arguments in another order. The two enums are distinct scoped types
    // that do not convert into each other, so the compiler can tell this call from the one above.
    GameEvent(EventType type, std::optional<Params> params, EventClass cls);
    // params has no default here for a reason: with one, a three-argument call passing a Params or
    // std::nullopt in second place could convert it to std::optional or to std::any equally well,
    // and would be ambiguous with the constructor above.
    GameEvent(EventType type, std::any payload, EventClass cls, std::optional<Params> params);

    // Records are read through the base on the bus; the derived ones add fields.
    virtual ~GameEvent() = default;
    // Written out because the declared destructor would otherwise suppress the implicit moves, and
    // declaring just the moves would delete the copies. Copying a derived record into a plain
    // GameEvent drops the derived fields, so code that needs them must work on the reference it
    // was given. Copies keep the original time stamp.
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    GameEvent(GameEvent&&) = default;
    GameEvent& operator=(GameEvent&&) = default;

    // Key of the listener table in EventHandler.
    EventType eventType;
    // A promise about the record's dynamic type that nothing here checks.
    EventClass eventClass;
    // Device local time at construction, in 100-ns ticks since 0001-01-01 (engine::Clock).
    int64_t timeStamp;
    // No value means that no extras were given, which is not the same as an empty set: passing
    // Params{} gives a value whose Size() is 0. Test it before reading through it.
    std::optional<Params> paramsDict;
    // Filled by the constructor with a payload and empty otherwise. Reading it takes std::any_cast
    // with the exact stored type. Unlike in Params, a literal passed as payload stays a const
    // char*.
    std::any obj;
};

// Has to be visible before anything uses the names of this enum, since a specialisation may not
// follow the first implicit use of the template; standing beside the enum ensures that for whoever
// includes the header.
template <>
struct EnumNames<GameEvent::EventType> {
    using E = GameEvent::EventType;
    // One row for each of the 136 kinds, in number order, so the row index equals the kind:
    // entries[29] is ButtonClick. The compiler does not report an enumerator without a row. As a
    // static constexpr member the array is implicitly inline and can live in a header.
    static constexpr EnumEntry<E> entries[] = {
        {E::SupercashSpendingBoostItem, "SupercashSpendingBoostItem"},
        {E::SupercashSpendingInstantCashItem, "SupercashSpendingInstantCashItem"},
        {E::SupercashSpendingChipItem, "SupercashSpendingChipItem"},
        {E::SupercashSpendingResetHireManager, "SupercashSpendingResetHireManager"},
        {E::SupercashSpendingHireBoostManager, "SupercashSpendingHireBoostManager"},
        {E::SupercashSpendingUpgradeBoostManager, "SupercashSpendingUpgradeBoostManager"},
        {E::SupercashSpendingNextEntity, "SupercashSpendingNextEntity"},
        {E::SupercashSpendingRemoveBarrier, "SupercashSpendingRemoveBarrier"},
        {E::SupercashSpendingReduceBarrierTime, "SupercashSpendingReduceBarrierTime"},
        {E::SupercashSpendingBeachUpgrade, "SupercashSpendingBeachUpgrade"},
        {E::SupercashSpendingNewTree, "SupercashSpendingNewTree"},
        {E::SupercashSpendingTreeGrowth, "SupercashSpendingTreeGrowth"},
        {E::SupercashSpendingCollectIdleCash, "SupercashSpendingCollectIdleCash"},
        {E::SupercashSpendingIncomeBoost, "SupercashSpendingIncomeBoost"},
        {E::SupercashPurchase, "SupercashPurchase"},
        {E::ObtainSupercashRewardBoostLevel, "ObtainSupercashRewardBoostLevel"},
        {E::ObtainSupercashRewardDailyReward, "ObtainSupercashRewardDailyReward"},
        {E::ObtainSupercashRewardRating, "ObtainSupercashRewardRating"},
        {E::ObtainSupercashBeachReward, "ObtainSupercashBeachReward"},
        {E::ObtainSupercashRewardMessaging, "ObtainSupercashRewardMessaging"},
        {E::ObtainSupercashVoucher, "ObtainSupercashVoucher"},
        {E::ObtainSupercashTesting, "ObtainSupercashTesting"},
        {E::ObtainSupercashSlotmachine, "ObtainSupercashSlotmachine"},
        {E::NotEnoughSupercash, "NotEnoughSupercash"},
        {E::FiatPurchase, "FiatPurchase"},
        {E::FiatPurchaseError, "FiatPurchaseError"},
        {E::BeginOnboarding, "BeginOnboarding"},
        {E::CompleteOnboarding, "CompleteOnboarding"},
        {E::CompleteOnboardingStep, "CompleteOnboardingStep"},
        {E::ButtonClick, "ButtonClick"},
        {E::MoneySpendingUpgradeProducingEntity, "MoneySpendingUpgradeProducingEntity"},
        {E::MoneySpendingCreateNewProducingEntity, "MoneySpendingCreateNewProducingEntity"},
        {E::MoneySpendingRemoveBarrier, "MoneySpendingRemoveBarrier"},
        {E::MoneySpendingHireManager, "MoneySpendingHireManager"},
        {E::MoneySpendingNewTree, "MoneySpendingNewTree"},
        {E::MoneySpendingPrestigeUpgrade, "MoneySpendingPrestigeUpgrade"},
        {E::ObtainMoney, "ObtainMoney"},
        {E::ObtainMoneySlotmachine, "ObtainMoneySlotmachine"},
        {E::ObtainMoneyInstantCash, "ObtainMoneyInstantCash"},
        {E::ObtainMoneyIdleCash, "ObtainMoneyIdleCash"},
        {E::ObtainMoneyManagerSale, "ObtainMoneyManagerSale"},
        {E::ObtainMoneyBeachReward, "ObtainMoneyBeachReward"},
        {E::ObtainMoneyRewardMessaging, "ObtainMoneyRewardMessaging"},
        {E::NotEnoughCash, "NotEnoughCash"},
        {E::ChipsSpendingOneArmedBandit, "ChipsSpendingOneArmedBandit"},
        {E::ChipsSpendingResetHireManager, "ChipsSpendingResetHireManager"},
        {E::ChipsPurchaseFiat, "ChipsPurchaseFiat"},
        {E::ChipsPurchaseBottleCaps, "ChipsPurchaseBottleCaps"},
        {E::ObtainChipsSlotmachine, "ObtainChipsSlotmachine"},
        {E::ObtainChipsRewardBoostLevel, "ObtainChipsRewardBoostLevel"},
        {E::ObtainChipsBeachReward, "ObtainChipsBeachReward"},
        {E::ObtainChipsRewardMessaging, "ObtainChipsRewardMessaging"},
        {E::ObtainChipsVoucher, "ObtainChipsVoucher"},
        {E::ObtainChipsAdReward, "ObtainChipsAdReward"},
        {E::NotEnoughChips, "NotEnoughChips"},
        {E::AssignManager, "AssignManager"},
        {E::UnassignManager, "UnassignManager"},
        {E::HireManagerWithCash, "HireManagerWithCash"},
        {E::HireManagerWithSupercash, "HireManagerWithSupercash"},
        {E::UpgradeBoostManager, "UpgradeBoostManager"},
        {E::AddManagerSkill, "AddManagerSkill"},
        {E::ActivateManagerBoost, "ActivateManagerBoost"},
        {E::SellManager, "SellManager"},
        {E::CollectIdleCash, "CollectIdleCash"},
        {E::ShowRatingModal, "ShowRatingModal"},
        {E::RejectRating, "RejectRating"},
        {E::AcceptRating, "AcceptRating"},
        {E::StartGame, "StartGame"},
        {E::StartLoading, "StartLoading"},
        {E::FinishLoading, "FinishLoading"},
        {E::InterruptGame, "InterruptGame"},
        {E::ResumeGame, "ResumeGame"},
        {E::EndGame, "EndGame"},
        {E::ActivateCollectedBoostItem, "ActivateCollectedBoostItem"},
        {E::UseCollectedInstantCashItem, "UseCollectedInstantCashItem"},
        {E::CollectDailyReward, "CollectDailyReward"},
        {E::AdMobAdLoaded, "AdMobAdLoaded"},
        {E::AdMobAdFailedToLoad, "AdMobAdFailedToLoad"},
        {E::AdMobAdOpening, "AdMobAdOpening"},
        {E::AdMobAdFailedToShow, "AdMobAdFailedToShow"},
        {E::AdMobAdUserEarnedReward, "AdMobAdUserEarnedReward"},
        {E::AdMobAdClosed, "AdMobAdClosed"},
        {E::AdMobAdClick, "AdMobAdClick"},
        {E::AdMobAdPaid, "AdMobAdPaid"},
        {E::EngineAdsAdLoaded, "EngineAdsAdLoaded"},
        {E::EngineAdsAdFailedToLoad, "EngineAdsAdFailedToLoad"},
        {E::EngineAdsAdOpening, "EngineAdsAdOpening"},
        {E::EngineAdsAdFailedToShow, "EngineAdsAdFailedToShow"},
        {E::EngineAdsAdUserEarnedReward, "EngineAdsAdUserEarnedReward"},
        {E::EngineAdsAdClosed, "EngineAdsAdClosed"},
        {E::EngineAdsAdClick, "EngineAdsAdClick"},
        {E::IronsourceAdsAdLoaded, "IronsourceAdsAdLoaded"},
        {E::IronsourceAdsAdFailedToLoad, "IronsourceAdsAdFailedToLoad"},
        {E::IronsourceAdsAdOpening, "IronsourceAdsAdOpening"},
        {E::IronsourceAdsAdFailedToShow, "IronsourceAdsAdFailedToShow"},
        {E::IronsourceAdsAdUserEarnedReward, "IronsourceAdsAdUserEarnedReward"},
        {E::IronsourceAdsAdClosed, "IronsourceAdsAdClosed"},
        {E::IronsourceAdsAdClick, "IronsourceAdsAdClick"},
        {E::FacebookAdLoaded, "FacebookAdLoaded"},
        {E::FacebookAdFailedToLoad, "FacebookAdFailedToLoad"},
        {E::FacebookAdOpening, "FacebookAdOpening"},
        {E::FacebookAdFailedToShow, "FacebookAdFailedToShow"},
        {E::FacebookAdUserEarnedReward, "FacebookAdUserEarnedReward"},
        {E::FacebookAdClosed, "FacebookAdClosed"},
        {E::FacebookAdClick, "FacebookAdClick"},
        {E::MessageIsShown, "MessageIsShown"},
        {E::MessageIsClosed, "MessageIsClosed"},
        {E::MessageParsingError, "MessageParsingError"},
        {E::MessageRewardCollected, "MessageRewardCollected"},
        {E::SendMail, "SendMail"},
        {E::SendMailReview, "SendMailReview"},
        {E::OpenFacebook, "OpenFacebook"},
        {E::OpenInstagram, "OpenInstagram"},
        {E::OpenTwitter, "OpenTwitter"},
        {E::OpenReddit, "OpenReddit"},
        {E::OpenImprint, "OpenImprint"},
        {E::OpenPlaystore, "OpenPlaystore"},
        {E::OpenAppStore, "OpenAppStore"},
        {E::OpenPrivacyPolicy, "OpenPrivacyPolicy"},
        {E::OpenTerms, "OpenTerms"},
        {E::VoucherModalOpen, "VoucherModalOpen"},
        {E::WrongVoucher, "WrongVoucher"},
        {E::VoucherAlreadyRedeemed, "VoucherAlreadyRedeemed"},
        {E::VoucherRedeemed, "VoucherRedeemed"},
        {E::ArgumentError, "ArgumentError"},
        {E::SlotmachinePayout, "SlotmachinePayout"},
        {E::SlotmachineBlank, "SlotmachineBlank"},
        {E::SlotmachineWheels, "SlotmachineWheels"},
        {E::SlotmachineSpin, "SlotmachineSpin"},
        {E::StarRatingUnrated, "StarRatingUnrated"},
        {E::StarRating1, "StarRating1"},
        {E::StarRating2, "StarRating2"},
        {E::StarRating3, "StarRating3"},
        {E::StarRating4, "StarRating4"},
        {E::StarRating5, "StarRating5"},
        {E::BuyLand, "BuyLand"},
    };
};

// The texts repeat the enumerator names letter by letter, as in the table above, so renaming a
// class means changing both places.
template <>
struct EnumNames<GameEvent::EventClass> {
    using E = GameEvent::EventClass;
    // 14 rows for the classes 0 to 13, again with index equal to number: entries[12] is
    // SlotmachineEvent.
    static constexpr EnumEntry<E> entries[] = {
        {E::GameEvent, "GameEvent"},
        {E::SupercashEvent, "SupercashEvent"},
        {E::MoneyEvent, "MoneyEvent"},
        {E::OnboardingEvent, "OnboardingEvent"},
        {E::ButtonClickGameEvent, "ButtonClickGameEvent"},
        {E::ChipsEvent, "ChipsEvent"},
        {E::BoostManagerEvent, "BoostManagerEvent"},
        {E::RewardedAdEvent, "RewardedAdEvent"},
        {E::IdleCashEvent, "IdleCashEvent"},
        {E::MessagingEvent, "MessagingEvent"},
        {E::MessagingOfferEvent, "MessagingOfferEvent"},
        {E::VoucherEvent, "VoucherEvent"},
        {E::SlotmachineEvent, "SlotmachineEvent"},
        {E::StarRatingEvent, "StarRatingEvent"},
    };
};

}  // namespace game
