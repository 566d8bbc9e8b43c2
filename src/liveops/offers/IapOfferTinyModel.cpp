/*
 * Turns one offer record between its JSON form and typed fields, and converts the time texts
 * offers use into seconds. SetJsonValue on the whole record reads its own fields first and then
 * hands a sub-node to each section, and JsonValue builds the same tree back from the fields. Table
 * and criterion lookups throw on a value they do not know, which ends the reading of that record.
 * The date parser instead reports bad text as nullopt, and the duration converter reports it as 0.
 * Small cursor helpers do the character work for the date parser, each moving the shared position
 * only when it succeeds.
 */
#include "liveops/offers/IapOfferTinyModel.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace game {
namespace {

using Json = JsonAccessor::Json;

// Keeps "no value" apart from a text: a null member gives nullopt, anything else goes through
// ToText.
std::optional<std::string> ReadOptionalText(const Json& node, const char* key) {
    const Json& member = tiny::Member(node, key);
    if (member.is_null()) return std::nullopt;
    return SavegameNode::ToText(member);
}

// A fixed text table: a missing or unknown text is an error for the whole entry.
template <class T>
T ReadTable(const Json& node, const char* key, const std::map<std::string, T>& table) {
    // The match is exact, including upper and lower case. A number or a null skips the lookup and
    // ends in the throw below, with its raw JSON in the message.
    const Json& member = tiny::Member(node, key);
    if (member.is_string()) {
        auto it = table.find(member.get<std::string>());
        if (it != table.end()) return it->second;
    }
    throw std::invalid_argument(std::string("\"") + key + "\" names no value: " + member.dump());
}

// Reverse of the table lookup, by linear search. If two names share a value, the alphabetically
// first one is returned, because std::map iterates in key order. A value without a name gives an
// empty text.
template <class T>
std::string TableName(const std::map<std::string, T>& table, T value) {
    for (const auto& [name, entry] : table) {
        if (entry == value) return name;
    }
    return "";
}

// By its exact name, or its number as text (or as a number).
OfferTerminationCriterion ReadCriterion(const Json& node, const char* key) {
    // Both forms are brought to one text first, so 2 and "2" select the same entry. Other JSON
    // types, fractions included, leave the text empty.
    const Json& member = tiny::Member(node, key);
    std::string text;
    if (member.is_string()) {
        text = member.get<std::string>();
    } else if (member.is_number_integer()) {
        text = std::to_string(member.get<int64_t>());
    }
    for (const auto& entry : EnumNames<OfferTerminationCriterion>::entries) {
        if (entry.name == text || std::to_string(static_cast<int32_t>(entry.value)) == text) return entry.value;
    }
    throw std::invalid_argument(std::string("\"") + key + "\" names no criterion: " + member.dump());
}

// A member that is not an array counts as an empty list, so a record may leave out a kind of
// benefit. An exception from an item's constructor passes through and the partly built list is
// dropped.
template <class Item>
std::vector<Item> ReadItems(const Json& node, const char* key) {
    std::vector<Item> items;
    const Json& member = tiny::Member(node, key);
    if (!member.is_array()) return items;
    for (const Json& element : member) items.emplace_back(element);
    return items;
}

template <class Item>
Json ItemTexts(const std::vector<Item>& items) {
    Json list = Json::array();
    for (const Item& item : items) list.push_back(item.ToString());
    return list;
}

// The caller must make sure that at + 1 is inside the text, since no length is checked here. The
// value stays untouched on failure.
bool TwoDigits(const std::string& text, size_t at, int64_t& value) {
    if (!std::isdigit(static_cast<unsigned char>(text[at])) || !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
        return false;
    }
    value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return true;
}

// Days since 1970-01-01 in the Gregorian calendar; the date must already be valid. Years are
// counted from March, so the leap day comes last and month lengths follow one formula. 1970-01-01
// becomes year 1969, era 4, year of era 369, day of year 306, day of era 135080; 4 * 146097 +
// 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The month is checked before it indexes the length table. 2000-02-29 passes because 2000 divides
// by 400, while 1900-02-29 fails.
bool ValidDate(int64_t y, int64_t m, int64_t d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= lengths[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Reads exactly `count` digits at `at`.
bool Digits(const std::string& text, size_t& at, size_t count, int64_t& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        // The cast matters: isdigit is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes. On this exit the value may already hold the leading digits, so
        // callers must not use it after false.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

// Consumes one required separator; at the end of the text it fails instead of reading further.
bool Expect(const std::string& text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "hh:mm[:ss[.fff]][Z|+hh:mm|-hh:mm]" from `at` to the end; the offset is returned in seconds to
// subtract.
bool ReadTimeAndZone(const std::string& text, size_t at, bool zoneAllowed, int64_t& seconds, int64_t& offset) {
    int64_t h = 0, mi = 0, s = 0;
    if (!Digits(text, at, 2, h) || !Expect(text, at, ':') || !Digits(text, at, 2, mi)) return false;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!Digits(text, at, 2, s)) return false;
        if (at < text.size() && text[at] == '.') {
            ++at;
            // Fractions are checked and dropped, not rounded: "12:30:15.999" gives 45015 seconds.
            // A dot without a digit after it is refused.
            const size_t begin = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at == begin) return false;
        }
    }
    if (h > 23 || mi > 59 || s > 59) return false;
    seconds = h * 3600 + mi * 60 + s;
    offset = 0;
    // Without a zone the offset stays 0, so the time is taken as UTC. This test also guarantees
    // that text[at] exists for the checks below.
    if (at == text.size()) return true;
    if (!zoneAllowed) return false;
    if (text[at] == 'Z' && at + 1 == text.size()) return true;
    if (text[at] != '+' && text[at] != '-') return false;
    const int64_t sign = text[at] == '-' ? -1 : 1;
    ++at;
    int64_t oh = 0, om = 0;
    if (!Digits(text, at, 2, oh) || !Expect(text, at, ':') || !Digits(text, at, 2, om)) return false;
    if (at != text.size() || oh > 14 || om > 59) return false;
    // "+02:00" gives 7200 and "-05:30" gives -19800. The caller subtracts it, because a clock
    // ahead of UTC shows a later time for the same instant.
    offset = sign * (oh * 3600 + om * 60);
    return true;
}

}  // namespace

// Fails loudly on purpose of the contract: any comparison of two records is a programming error,
// not a false result.
bool IapOfferRecord::Equals(const GenericTinyModel*) const {
    throw std::logic_error("offer records are not compared");
}

Json IapOfferTinyModel::DisplayTinyModel::JsonValue() const {
    return Json{{offerNameKey, offerName}, {offerDescriptionKey, offerDescription}};
}

void IapOfferTinyModel::DisplayTinyModel::SetJsonValue(const Json& node) {
    offerName = tiny::ReadText(node, offerNameKey);
    offerDescription = tiny::ReadText(node, offerDescriptionKey);
}

// An absent duration is written as an empty text, so its key is present in the output either way.
Json IapOfferTinyModel::ConditionsTinyModel::JsonValue() const {
    return Json{{offerConditionKey, offerConditionString},
                {offerStartKey, offerStart},
                {offerEndKey, offerEnd},
                {offerCooldownRateKey, offerCooldownRate},
                {offerCooldownValueKey, offerCooldown},
                {offerDurationKey, offerDuration.value_or("")},
                {terminationCriterionKey, EnumToString(terminationCriterion)},
                {purchaseLimitKey, purchaseLimit}};
}

void IapOfferTinyModel::ConditionsTinyModel::SetJsonValue(const Json& node) {
    offerConditionString = tiny::ReadText(node, offerConditionKey);
    offerStart = tiny::ReadText(node, offerStartKey);
    offerEnd = tiny::ReadText(node, offerEndKey);
    offerCooldownRate = tiny::ReadText(node, offerCooldownRateKey);
    offerCooldown = tiny::ReadInt(node, offerCooldownValueKey);
    offerDuration = ReadOptionalText(node, offerDurationKey);
    terminationCriterion = ReadCriterion(node, terminationCriterionKey);
    purchaseLimit = tiny::ReadInt(node, purchaseLimitKey);
}

Json IapOfferTinyModel::DiscountTinyModel::JsonValue() const {
    return Json{{discountIapProductIdKey, discountIapProductId}, {discountFactorKey, discountFactor},
                {discountConditionKey, discountCondition},       {discountDurationKey, discountDuration.value_or("")},
                {isTerminatedKey, isTerminated},                 {discountPurchaseLimitKey, discountPurchaseLimit}};
}

void IapOfferTinyModel::DiscountTinyModel::SetJsonValue(const Json& node) {
    discountIapProductId = tiny::ReadText(node, discountIapProductIdKey);
    discountFactor = tiny::ReadInt(node, discountFactorKey);
    discountCondition = tiny::ReadText(node, discountConditionKey);
    discountDuration = ReadOptionalText(node, discountDurationKey);
    isTerminated = tiny::ReadBool(node, isTerminatedKey);
    discountPurchaseLimit = tiny::ReadInt(node, discountPurchaseLimitKey);
}

Json IapOfferTinyModel::BenefitsTinyModel::JsonValue() const {
    Json boosts = Json::array();
    // Boost items need the explicit false argument, so they cannot go through ItemTexts, which
    // calls ToString without one.
    for (const auto& item : boostItems) boosts.push_back(item.ToString(false));
    Json caps = Json::array();
    for (const auto& item : bottleCapsItems) caps.push_back(item.ToString());
    Json chips = Json::array();
    for (const auto& item : chipsItems) chips.push_back(item.ToString());
    return Json{{boostItemsKey, boosts},
                {instantCashItemsKey, ItemTexts(instantCashItems)},
                {bottleCapsItemsKey, caps},
                {chipsItemsKey, chips},
                {vipItemsKey, ItemTexts(vipItems)}};
}

void IapOfferTinyModel::BenefitsTinyModel::SetJsonValue(const Json& node) {
    boostItems = ReadItems<BoostItemTinyModel>(node, boostItemsKey);
    instantCashItems = ReadItems<InstantCashItemTinyModel>(node, instantCashItemsKey);
    bottleCapsItems = ReadItems<BottleCapsItemTinyModel>(node, bottleCapsItemsKey);
    chipsItems = ReadItems<ChipsItemTinyModel>(node, chipsItemsKey);
    vipItems = ReadItems<VIPItemTinyModel>(node, vipItemsKey);
}

Json IapOfferTinyModel::OccurrenceTinyModel::JsonValue() const {
    return Json{{inShopKey, inShop},
                {popupKey, popup},
                {notificationBarKey, notificationBar},
                {notificationCooldownKey, notificationCooldown},
                {displayOrderKey, displayOrder}};
}

void IapOfferTinyModel::OccurrenceTinyModel::SetJsonValue(const Json& node) {
    inShop = tiny::ReadBool(node, inShopKey);
    popup = tiny::ReadBool(node, popupKey);
    notificationBar = tiny::ReadBool(node, notificationBarKey);
    notificationCooldown = tiny::ReadText(node, notificationCooldownKey);
    displayOrder = tiny::ReadInt(node, displayOrderKey);
}

// The names written here must be keys of the lookup tables used by SetJsonValue, or the record
// cannot be read back. The category is written through EnumToString but read through its own
// table, so those two must agree.
Json IapOfferTinyModel::JsonValue() const {
    return Json{{offerIdKey, offerId},
                {iapProductIdKey, iapProductId},
                {isEnabledKey, isEnabled},
                {isTestModeKey, isTestMode},
                {productTypeKey, TableName(IAPManager::ProductTypesLookup(), productType)},
                {productCategoryKey, EnumToString(productCategory)},
                {offerMainImageKey, offerMainImage},
                {payoutTypeKey, TableName(IAPManager::PayoutTypesLookup(), payoutType)},
                {displayKey, displayTinyModel.JsonValue()},
                {conditionsKey, conditionsTinyModel.JsonValue()},
                {discountKey, discountTinyModel.JsonValue()},
                {benefitsKey, benefitsTinyModel.JsonValue()},
                {occurrenceKey, occurrenceTinyModel.JsonValue()}};
}

// Fields are assigned one by one with no rollback. If a table or the criterion throws, the fields
// read before it keep their new values and the later ones their old values, so a record must not
// be used after a failed read.
void IapOfferTinyModel::SetJsonValue(const Json& node) {
    offerId = tiny::ReadText(node, offerIdKey);
    iapProductId = tiny::ReadText(node, iapProductIdKey);
    isEnabled = tiny::ReadBool(node, isEnabledKey);
    isTestMode = tiny::ReadBool(node, isTestModeKey);
    productType = ReadTable(node, productTypeKey, IAPManager::ProductTypesLookup());
    productCategory = ReadTable(node, productCategoryKey, IAPManager::ProductCategoryLookup());
    offerMainImage = tiny::ReadText(node, offerMainImageKey);
    payoutType = ReadTable(node, payoutTypeKey, IAPManager::PayoutTypesLookup());
    displayTinyModel.SetJsonValue(tiny::Member(node, displayKey));
    conditionsTinyModel.SetJsonValue(tiny::Member(node, conditionsKey));
    discountTinyModel.SetJsonValue(tiny::Member(node, discountKey));
    benefitsTinyModel.SetJsonValue(tiny::Member(node, benefitsKey));
    occurrenceTinyModel.SetJsonValue(tiny::Member(node, occurrenceKey));
}

// Reads "hh:mm:ss" by fixed positions: "01:30:00" gives 5400. Hours need exactly two digits;
// "1:30:00" is too short and "100:00:00" has a colon where the minutes start, so both give 0. A
// caller cannot tell such a failure from a real zero duration.
int64_t ConvertTimeStringToLong(const std::string& text) {
    if (text.size() < 8) return 0;
    int64_t hours = 0, minutes = 0, seconds = 0;
    if (!TwoDigits(text, 0, hours) || !TwoDigits(text, 3, minutes) || !TwoDigits(text, 6, seconds)) return 0;
    return hours * 3600 + minutes * 60 + seconds;
}

// Returns UTC seconds since 1970. The separator's position picks the layout: year first with
// dashes, or month first with slashes. "2024-03-01T12:00:00+02:00" is day 19783, so 1709251200 +
// 43200 - 7200 = 1709287200.
std::optional<int64_t> ParseOfferDateTime(const std::string& text) {
    size_t at = 0;
    int64_t y = 0, m = 0, d = 0, time = 0, offset = 0;
    if (text.size() >= 10 && text[4] == '-') {
        if (!Digits(text, at, 4, y) || !Expect(text, at, '-') || !Digits(text, at, 2, m) || !Expect(text, at, '-') ||
            !Digits(text, at, 2, d)) {
            return std::nullopt;
        }
        // A date alone means midnight UTC, since time and offset are still 0.
        if (at < text.size()) {
            if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
            if (!ReadTimeAndZone(text, at + 1, true, time, offset)) return std::nullopt;
        }
    } else if (text.size() >= 10 && text[2] == '/') {
        if (!Digits(text, at, 2, m) || !Expect(text, at, '/') || !Digits(text, at, 2, d) || !Expect(text, at, '/') ||
            !Digits(text, at, 4, y)) {
            return std::nullopt;
        }
        if (at < text.size()) {
            // The slash layout takes no zone, not even "Z", so its time is always UTC: "03/01/2024
            // 12:00" gives 1709294400.
            if (text[at] != ' ' || !ReadTimeAndZone(text, at + 1, false, time, offset)) return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // The digit readers accept any number, such as month 13, so the range check has to come before
    // the day calculation.
    if (!ValidDate(y, m, d)) return std::nullopt;
    return DaysFromCivil(y, m, d) * 86400 + time - offset;
}

}  // namespace game
