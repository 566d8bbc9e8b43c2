/*
 * Describes one timed offer as a tree of plain records: a top record with the product fields,
 * holding five nested records for texts, conditions, discount, contents and places of display.
 * Each record has the same pair of methods, SetJsonValue to take over a JSON node and JsonValue to
 * give one back, and its constructor from a node goes through SetJsonValue. The key constants
 * beside the members are the names used in the JSON. Times and durations stay text in the records,
 * and the two free functions at the end turn such texts into numbers when they are needed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/boosts/BoostItemTinyModel.h"
#include "economy/items/GenericTinyModel.h"
#include "economy/items/InstantCashItemTinyModel.h"
#include "economy/items/QuantityTinyModels.h"
#include "economy/shop/VIPItemTinyModel.h"
#include "liveops/offers/IAPManager.h"

namespace game {

// How an offer's run is started and ended.
enum class OfferTerminationCriterion : int32_t {
    // The numbers are written out, so a new criterion belongs at the end with the next number;
    // renumbering would change the meaning of a value kept as an integer.
    Permanent = 0,
    ConditionAndDuration = 1,
    StartAndDuration = 2,
    ConditionAndStartAndDuration = 3,
    RepetitiveEvent = 4
};

// Pairs each criterion with its text. The table is separate from the enum and nothing ties the two
// together at compile time, so a criterion added above needs its own row here.
template <>
struct EnumNames<OfferTerminationCriterion> {
    static constexpr EnumEntry<OfferTerminationCriterion> entries[] = {
        {OfferTerminationCriterion::Permanent, "Permanent"},
        {OfferTerminationCriterion::ConditionAndDuration, "ConditionAndDuration"},
        {OfferTerminationCriterion::StartAndDuration, "StartAndDuration"},
        {OfferTerminationCriterion::ConditionAndStartAndDuration, "ConditionAndStartAndDuration"},
        {OfferTerminationCriterion::RepetitiveEvent, "RepetitiveEvent"},
    };
};

// Offer records are read once per start and never compared: Equals throws std::logic_error.
class IapOfferRecord : public GenericTinyModel {
public:
    // Overridden once here and inherited by the records below. Code that searches or compares
    // records must look at a field such as offerId and not go through Equals.
    bool Equals(const GenericTinyModel* other) const override;
};

// One timed offer as remote configuration defines it. A required member that is missing or names
// nothing known throws std::invalid_argument from the setter.
class IapOfferTinyModel : public IapOfferRecord {
public:
    class DisplayTinyModel : public IapOfferRecord {
    public:
        // The texts are the format that configuration has to follow: renaming a constant is
        // harmless, while changing its text makes existing configuration name a different member.
        static constexpr const char* offerNameKey = "offer_name";
        static constexpr const char* offerDescriptionKey = "offer_description";
        DisplayTinyModel() = default;
        // A virtual call inside a constructor reaches this class's own SetJsonValue, even when a
        // further derived class overrides it. The members already hold their initial values by
        // then. The same goes for the other constructors from a node below.
        explicit DisplayTinyModel(const Json& node) { SetJsonValue(node); }
        Json JsonValue() const override;
        void SetJsonValue(const Json& node) override;
        std::string offerName;
        std::string offerDescription;
    };

    // Decides when an offer runs and how often it may be bought. Start, end, cooldown rate and
    // duration are held as the configured texts, so no arithmetic is possible on them before
    // conversion.
    class ConditionsTinyModel : public IapOfferRecord {
    public:
        static constexpr const char* offerConditionKey = "offer_condition";
        static constexpr const char* offerStartKey = "offer_start";
        static constexpr const char* offerEndKey = "offer_end";
        static constexpr const char* offerCooldownRateKey = "offer_cooldown_rate";
        static constexpr const char* offerCooldownValueKey = "offer_cooldown_value";
        static constexpr const char* offerDurationKey = "offer_duration";
        static constexpr const char* terminationCriterionKey = "termination_criterion";
        static constexpr const char* purchaseLimitKey = "purchase_limit";
        ConditionsTinyModel() = default;
        explicit ConditionsTinyModel(const Json& node) { SetJsonValue(node); }
        Json JsonValue() const override;
        void SetJsonValue(const Json& node) override;
        std::string offerConditionString;
        std::string offerStart;
        std::string offerEnd;
        std::string offerCooldownRate;
        // The member's name is shorter than its key: this is the number under
        // "offer_cooldown_value", while "offer_cooldown_rate" is the separate text above.
        int32_t offerCooldown = 0;
        // None when the entry has no duration: such an offer cannot be built.
        std::optional<std::string> offerDuration;
        // Permanent is also the enumerator with the value 0, so a default-built record has no time
        // limit by its criterion.
        OfferTerminationCriterion terminationCriterion = OfferTerminationCriterion::Permanent;
        int32_t purchaseLimit = 0;
    };

    class DiscountTinyModel : public IapOfferRecord {
    public:
        static constexpr const char* discountIapProductIdKey = "discount_iap_product_id";
        static constexpr const char* discountFactorKey = "discount_factor_percent";
        static constexpr const char* discountConditionKey = "discount_condition";
        static constexpr const char* discountDurationKey = "discount_duration";
        static constexpr const char* isTerminatedKey = "is_terminated";
        // The same text as ConditionsTinyModel::purchaseLimitKey. The two limits do not collide
        // because they belong to different nodes, "discount" and "conditions" of the outer record.
        static constexpr const char* discountPurchaseLimitKey = "purchase_limit";
        DiscountTinyModel() = default;
        explicit DiscountTinyModel(const Json& node) { SetJsonValue(node); }
        Json JsonValue() const override;
        void SetJsonValue(const Json& node) override;
        std::string discountIapProductId;
        // A whole number under a key that ends in "_percent": 25 fits, but a fraction such as 0.25
        // cannot be held in an int32_t.
        int32_t discountFactor = 0;
        std::string discountCondition;
        // Being optional keeps an absent duration distinct from one that is present but empty;
        // test it before reading the text.
        std::optional<std::string> discountDuration;
        bool isTerminated = false;
        int32_t discountPurchaseLimit = 0;
    };

    // The contents of an offer, one list for each kind of item. The lists start empty and own
    // their items by value, so copying an offer copies its items too.
    class BenefitsTinyModel : public IapOfferRecord {
    public:
        static constexpr const char* boostItemsKey = "boost_items";
        static constexpr const char* instantCashItemsKey = "instant_cash_items";
        static constexpr const char* bottleCapsItemsKey = "bottlecaps_items";
        static constexpr const char* chipsItemsKey = "chips_items";
        static constexpr const char* vipItemsKey = "vip_items";
        BenefitsTinyModel() = default;
        explicit BenefitsTinyModel(const Json& node) { SetJsonValue(node); }
        Json JsonValue() const override;
        void SetJsonValue(const Json& node) override;
        std::vector<BoostItemTinyModel> boostItems;
        std::vector<InstantCashItemTinyModel> instantCashItems;
        std::vector<BottleCapsItemTinyModel> bottleCapsItems;
        std::vector<ChipsItemTinyModel> chipsItems;
        std::vector<VIPItemTinyModel> vipItems;
    };

    class OccurrenceTinyModel : public IapOfferRecord {
    public:
        static constexpr const char* inShopKey = "in_shop";
        static constexpr const char* popupKey = "popup";
        static constexpr const char* notificationBarKey = "notification_bar";
        static constexpr const char* notificationCooldownKey = "notification_cooldown";
        static constexpr const char* displayOrderKey = "display_order";
        OccurrenceTinyModel() = default;
        explicit OccurrenceTinyModel(const Json& node) { SetJsonValue(node); }
        Json JsonValue() const override;
        void SetJsonValue(const Json& node) override;
        bool inShop = false;
        bool popup = false;
        // Changed while the game runs: the bar entry is shown while it holds.
        bool notificationBar = false;
        // Text like the other times here, so it has to be converted before it can be compared with
        // a clock.
        std::string notificationCooldown;
        int32_t displayOrder = 0;
    };

    static constexpr const char* offerIdKey = "offer_id";
    static constexpr const char* iapProductIdKey = "iap_product_id";
    static constexpr const char* isEnabledKey = "is_enabled";
    static constexpr const char* isTestModeKey = "is_test_mode";
    static constexpr const char* productTypeKey = "product_type";
    static constexpr const char* productCategoryKey = "product_category";
    static constexpr const char* offerMainImageKey = "offer_main_image";
    static constexpr const char* payoutTypeKey = "payout_type";
    // The five keys from here on name nested objects, one for each of the record types above; the
    // keys before them name members of the offer itself.
    static constexpr const char* displayKey = "display";
    static constexpr const char* conditionsKey = "conditions";
    static constexpr const char* discountKey = "discount";
    static constexpr const char* benefitsKey = "benefits";
    static constexpr const char* occurrenceKey = "occurrence";

    IapOfferTinyModel() = default;
    explicit IapOfferTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;

    std::string offerId;
    std::string iapProductId;
    // Off until configuration says otherwise, so a default-built offer is a disabled one.
    bool isEnabled = false;
    bool isTestMode = false;
    // This and the other two enum members start with a valid enumerator, so a default-built offer
    // can be read, though these values say nothing about a real product.
    IAPManager::ProductType productType = IAPManager::ProductType::Consumable;
    IAPManager::ProductCategory productCategory = IAPManager::ProductCategory::BottleCaps;
    std::string offerMainImage;
    IAPManager::PayoutType payoutType = IAPManager::PayoutType::Other;
    // The nested records are held by value: they live exactly as long as the offer, and there is
    // no null part to test for.
    DisplayTinyModel displayTinyModel;
    ConditionsTinyModel conditionsTinyModel;
    DiscountTinyModel discountTinyModel;
    BenefitsTinyModel benefitsTinyModel;
    OccurrenceTinyModel occurrenceTinyModel;
};

// Durations are "hh:mm:ss": two digits each, any separator, anything after the eighth character
// ignored. Shorter or non-digit texts give 0.
int64_t ConvertTimeStringToLong(const std::string& text);

// An offer's start instant as UTC seconds. Read in one fixed culture: ISO 8601
// ("2026-12-30T10:00:00", with "T" or a blank, optional fraction, "Z" or "+hh:mm"/"-hh:mm", or the
// date alone) or the invariant form "MM/dd/yyyy HH:mm:ss" (seconds optional). Without a zone the
// text is UTC. None for anything else.
std::optional<int64_t> ParseOfferDateTime(const std::string& text);

}  // namespace game
