/*
 * Turns JSON text from the remote configuration into shop items: chips and instant cash as pairs
 * of model and control, boosts as visual models alone. Each list is built by a lambda that Guarded
 * runs: ReadKey parses the key's text, EntriesOf copies out the entries, Flag drops those not
 * marked for the list, and the rest are checked and built. Two kinds of failure are kept apart:
 * the reading helpers throw on malformed data, which ends the whole read, while Positive returns
 * false, which costs only the one entry.
 */
#include "economy/shop/ShopRemoteConfigHandler.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// A key without a value is normal before the remote configuration has come, or when it leaves
// the key out: nothing to read, nothing broken.
struct NoValue : std::invalid_argument {
    explicit NoValue(const std::string& key) : std::invalid_argument(key) {}
};

// Without an FRCHandler instance the text counts as empty and takes the same quiet NoValue path as
// a missing value. Text that is present but is not a JSON object throws a plain invalid_argument,
// which Guarded logs as a warning.
Json ReadKey(const std::string& key) {
    FRCHandler* frc = FRCHandler::Instance();
    const std::string text = frc ? frc->GetConfigValue(key).StringValue : std::string();
    if (text.empty()) throw NoValue(key);
    std::string error;
    std::optional<Json> doc = engine::JsonText::Parse<Json>(text, &error);
    if (!doc) throw std::invalid_argument("not JSON: " + error);
    if (!doc->is_object()) throw std::invalid_argument("not an object");
    return *doc;
}

// An array of entries, or an object whose member values are the entries.
std::vector<Json> EntriesOf(const Json& doc, const char* member) {
    // Checked first because the const operator[] of the JSON library has no defined result for a
    // missing member.
    if (!doc.contains(member)) throw std::invalid_argument(std::string("no member ") + member);
    const Json& list = doc[member];
    if (!list.is_array() && !list.is_object()) throw std::invalid_argument(std::string(member) + " is no list");
    // Copies, in document order, so the result outlives doc: callers loop over it after the
    // temporary from ReadKey is gone. For an object the member names are dropped and only the
    // values are kept.
    std::vector<Json> entries;
    for (const auto& entry : list) entries.push_back(entry);
    return entries;
}

// A missing flag counts as false. Callers test the flag before reading other members, so bad
// prices or names in an entry not meant for the list cannot end the read; a non-object entry or a
// flag of the wrong type still does.
bool Flag(const Json& entry, const std::string& key) {
    if (!entry.is_object()) throw std::invalid_argument("an entry is no object");
    if (!entry.contains(key)) return false;
    if (!entry[key].is_boolean()) throw std::invalid_argument(key + " is no boolean");
    return entry[key].get<bool>();
}

// A missing number reads as 0, which the callers' checks then turn into a skipped entry; a member
// of another type throws instead.
double Number(const Json& entry, const char* key) {
    if (!entry.contains(key)) return 0;
    if (!entry[key].is_number()) throw std::invalid_argument(std::string(key) + " is no number");
    const double value = entry[key].get<double>();
    if (!std::isfinite(value)) throw std::invalid_argument(std::string(key) + " is no finite number");
    return value;
}

// A whole number: the fraction is cut off; beyond what the wallets hold it cannot be read.
int64_t Whole(const Json& entry, const char* key) {
    // The cut comes before the callers' check for at least 1: 99.9 becomes 99 and passes, while
    // 0.5 becomes 0 and its entry is skipped.
    const double value = std::trunc(Number(entry, key));
    // The limit lies just below 2^53 (about 9.007e15), so whole values up to it are exact in a
    // double and the cast to int64_t cannot overflow.
    if (std::fabs(value) > 9.0e15) throw std::invalid_argument(std::string(key) + " is out of range");
    return static_cast<int64_t>(value);
}

// A missing or non-text name throws and so ends the read, unlike a low price; an empty string is
// accepted.
std::string Name(const Json& entry) {
    if (!entry.contains(ShopRemoteConfigHandler::NAME_KEY) || !entry[ShopRemoteConfigHandler::NAME_KEY].is_string())
        throw std::invalid_argument("no name");
    return entry[ShopRemoteConfigHandler::NAME_KEY].get<std::string>();
}

// Runs the read; a failure logs once and keeps what was read before it.
template <class List>
List Guarded(const char* what, const std::function<void(List&)>& read) {
    // Declared outside the try and filled by reference, so items added before an exception are
    // still there to return.
    List list;
    try {
        read(list);
    } catch (const NoValue& e) {
        // This handler has to stand before the one for std::exception, which would also match
        // NoValue and log a normal absence as a parsing error. Here what() is the bare key.
        engine::Log::Info(std::string("[ShopRemoteConfigHandler] No remote ") + e.what() + " value; no " + what);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PARSING ERROR - ") + what + " (" + e.what() + ")");
    }
    return list;
}

bool Positive(int64_t value, const char* key, const std::string& name) {
    if (value > 0) return true;
    engine::Log::Warning("[ShopRemoteConfigHandler] Skipped '" + name + "': " + key + " must be at least 1");
    return false;
}

}  // namespace

std::vector<ShopRemoteConfigHandler::ChipItem> ShopRemoteConfigHandler::GetRemoteConfigChips() {
    return Guarded<std::vector<ChipItem>>("Chips items", [](std::vector<ChipItem>& list) {
        for (const Json& entry : EntriesOf(ReadKey(NO_FIAT_KEY), CHIPS_KEY)) {
            if (!Flag(entry, AVAILABLE_IN_SHOP_KEY)) continue;
            const std::string name = Name(entry);
            const int64_t price = Whole(entry, BOTTLE_CAPS_PRICE_KEY);
            const int64_t amount = Whole(entry, AMOUNT_KEY);
            // The || stops at the first failed check, so an entry with both values too low logs
            // only its price.
            if (!Positive(price, BOTTLE_CAPS_PRICE_KEY, name) || !Positive(amount, AMOUNT_KEY, name)) continue;
            ChipItem item;
            item.model = std::make_unique<ChipItemModel>(name, Price(Price::CurrencyType::BottleCaps, price), amount);
            // The control is built on the model's heap object, whose address stays the same when
            // the item moves into the list or the list grows.
            item.control = std::make_unique<ChipItemControl>(*item.model);
            list.push_back(std::move(item));
        }
    });
}

std::vector<ShopRemoteConfigHandler::InstantCashItem> ShopRemoteConfigHandler::GetRemoteConfigInstantCash() {
    return Guarded<std::vector<InstantCashItem>>("Instant cash items", [](std::vector<InstantCashItem>& list) {
        for (const Json& entry : EntriesOf(ReadKey(NO_FIAT_KEY), INSTANT_CASH_KEY)) {
            if (!Flag(entry, AVAILABLE_IN_SHOP_KEY)) continue;
            const std::string name = Name(entry);
            const int64_t price = Whole(entry, BOTTLE_CAPS_PRICE_KEY);
            const int64_t seconds = Whole(entry, IDLE_SECONDS_KEY);
            if (!Positive(price, BOTTLE_CAPS_PRICE_KEY, name) || !Positive(seconds, IDLE_SECONDS_KEY, name)) continue;
            InstantCashItem item;
            // Only name, price and seconds come from the entry; package size, world theme and
            // state are the same for each remote item.
            item.model = std::make_unique<InstantCashItemModel>(
                name, Price(Price::CurrencyType::BottleCaps, price), seconds, ItemCardTypes::PackageSize::M,
                GenericWorldTypes::WorldTheme::Quenchola, "", GenericItemModel::ItemState::BuyableWithBottleCaps);
            item.control = std::make_unique<InstantCashItemControl>(*item.model);
            list.push_back(std::move(item));
        }
    });
}

std::vector<std::unique_ptr<BoostItemVisualModel>> ShopRemoteConfigHandler::GetRemoteConfigBoostsForShop() {
    return getRemoteConfigBoosts(AVAILABLE_IN_SHOP_KEY);
}

std::vector<std::unique_ptr<BoostItemVisualModel>> ShopRemoteConfigHandler::GetRemoteConfigBoostsForInventory() {
    return getRemoteConfigBoosts(AVAILABLE_IN_INVENTORY_KEY);
}

std::vector<std::unique_ptr<BoostItemVisualModel>> ShopRemoteConfigHandler::getRemoteConfigBoosts(
    const std::string& flagKey) {
    using List = std::vector<std::unique_ptr<BoostItemVisualModel>>;
    // Capturing flagKey by reference works because Guarded runs the lambda before it returns.
    return Guarded<List>("Boost items", [&flagKey](List& list) {
        for (const Json& entry : EntriesOf(ReadKey(BOOSTS_CONFIG_KEY), BOOSTS_KEY)) {
            if (!Flag(entry, flagKey)) continue;
            const std::string name = Name(entry);
            const int64_t price = Whole(entry, BOTTLE_CAPS_PRICE_KEY);
            // Read with Number rather than Whole so that a fraction survives: 1.5 stays 1.5.
            const double factor = Number(entry, BOOST_FACTOR_KEY);
            const int64_t seconds = Whole(entry, BOOST_SECONDS_KEY);
            if (!Positive(price, BOTTLE_CAPS_PRICE_KEY, name) || !Positive(seconds, BOOST_SECONDS_KEY, name)) continue;
            // Accepts factors above 0 up to and including 1,000,000. A missing boost_factor reads
            // as 0 and is skipped here.
            if (!(factor > 0) || factor > 1.0e6) {
                engine::Log::Warning("[ShopRemoteConfigHandler] Skipped '" + name + "': boost_factor must be above 0");
                continue;
            }
            // The type is InventoryItem for the shop list as well as the inventory list; flagKey
            // only selects entries.
            list.push_back(createBoostItemCard(static_cast<float>(factor), seconds, name, price,
                                               BoostItem::BoostItemType::InventoryItem));
        }
    });
}

std::unique_ptr<BoostItemVisualModel> ShopRemoteConfigHandler::createBoostItemCard(float boostFactor,
                                                                                   int64_t boostSeconds,
                                                                                   const std::string& title,
                                                                                   int64_t bottleCapsPrice,
                                                                                   BoostItem::BoostItemType type) {
    return std::make_unique<BoostItemVisualModel>(BoostItemTinyModel(boostFactor, boostSeconds, type, 1),
                                                  Price(Price::CurrencyType::BottleCaps, bottleCapsPrice), title,
                                                  BoostItemVisualModel::DEFAULT_STRING);
}

}  // namespace game
