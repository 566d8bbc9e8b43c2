/*
 * Takes messages and product offers from push data and remote configuration, stores each accepted
 * one as a numbered savegame record, and runs a live object for it. A reference dictionary per
 * kind maps the record key to the sender's own key; it drives the rebuild at start, the duplicate
 * check and removal by remote entry. OnLoaded must run first, because it creates the saved values
 * that registration and rebuilding work on. Messages and offers follow parallel paths with
 * separate counters, references and lists, and both announce started objects through
 * messageStarted.
 */
#include "liveops/messaging/MessagingHandler.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "ads/AdManager.h"
#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "liveops/messaging/InGameMessage.h"
#include "liveops/messaging/InGameMessageIAP.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/EventHandler.h"
#include "services/player/LinkManager.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using MessageMap = MessagingHandler::MessageMap;

// A required member that is missing.
struct MissingMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Presence is what counts: an empty text passes. The result refers into the map, so it is valid
// only as long as the map's entry. The exception ends the registration and is caught there as a
// refusal.
const std::string& Require(const MessageMap& map, const char* name) {
    auto it = map.find(name);
    if (it == map.end()) throw MissingMember(std::string("no \"") + name + "\"");
    return it->second;
}

std::string Optional(const MessageMap& map, const char* name, const std::string& fallback = "") {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Upper and lower case are treated alike, so "TRUE" gives true. A missing member gives the
// fallback, but a present value such as "1" throws, which refuses the whole message instead of
// quietly using the default.
bool ParseBool(const MessageMap& map, const char* name, bool fallback) {
    auto it = map.find(name);
    if (it == map.end()) return fallback;
    std::string lower = it->second;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw MissingMember(std::string("\"") + name + "\" is neither true nor false");
}

std::string Translate(const std::string& text) { return Translator::Instance().T(text); }

// The record number of a reference key made by this handler ("<base>.msg12"), or nothing for any
// other key: a damaged savegame must not make the handler rebuild or delete other parts of the tree.
std::optional<int64_t> RecordNumber(const std::string& key, const std::string& base, const char* prefix) {
    const std::string head = base + "." + prefix;
    // A key that is no longer than the head has no digits after the prefix, so "<base>.msg" itself
    // is rejected here.
    if (key.size() <= head.size() || key.compare(0, head.size(), head) != 0) return std::nullopt;
    const std::string digits = key.substr(head.size());
    // Nine digits at most keep the number far below the int64_t limit, so stoll cannot overflow.
    // For "<base>.msg12" the rest is "12" and the result 12; for "<base>.msg12.x" the rest "12.x"
    // fails the digit test.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoll(digits);
}

// Gives an empty text while no GameState exists, so an error report can still be built early or
// late in the program's life.
std::string Token() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->GetFCMToken() : std::string();
}

}  // namespace

// Only the key is set here; the saved values stay null until OnLoaded, which is why the accessors
// and registration methods test them.
MessagingHandler::MessagingHandler(const std::string& key) : baseKey(key + ".messagingHandler") {
    ServiceCalls::Record("new MessagingHandler");
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
MessagingHandler::~MessagingHandler() = default;

engine::Task<void> MessagingHandler::OnLoaded() {
    ServiceCalls::Record("MessagingHandler.OnLoaded");
    messageSavegameReferences =
        std::make_unique<DictionaryFromSavegame<std::string, std::string>>(baseKey + ".messageSavegameReferences", false);
    iapOfferSavegameReferences =
        std::make_unique<DictionaryFromSavegame<std::string, std::string>>(baseKey + ".iapOfferSavegameReferences", false);
    shownMessageKeys = std::make_unique<ListFromSavegame<std::string>>(baseKey + ".shownMessageKeys", false);
    shownIAPOfferKeys = std::make_unique<ListFromSavegame<std::string>>(baseKey + ".shownIAPOfferKeys", false);
    messageCount = std::make_unique<IntNumberFromSavegame>(baseKey + ".messageCount", 0, false);
    iapOfferCount = std::make_unique<IntNumberFromSavegame>(baseKey + ".iapOfferCount", 0, false);
    // Rebuilding comes before registration for each kind. In the other order, a message registered
    // a moment ago would already be in the references, and Rebuild would start a second live
    // object for the same record.
    InitializeMessages();
    RegisterMessages();
    InitializeIapOffers();
    RegisterProductOffers();
    return engine::Task<void>::CompletedTask();
}

// Before OnLoaded there is no dictionary, so callers get a shared empty map. Afterwards the
// reference is to the dictionary itself, and later registrations and removals show through it.
const std::map<std::string, std::string>& MessagingHandler::MessageReferences() const {
    static const std::map<std::string, std::string> none;
    return messageSavegameReferences ? messageSavegameReferences->Dictionary() : none;
}

const std::map<std::string, std::string>& MessagingHandler::OfferReferences() const {
    static const std::map<std::string, std::string> none;
    return iapOfferSavegameReferences ? iapOfferSavegameReferences->Dictionary() : none;
}

int32_t MessagingHandler::MessageCount() const { return messageCount ? messageCount->Value() : 0; }
int32_t MessagingHandler::OfferCount() const { return iapOfferCount ? iapOfferCount->Value() : 0; }

// Turns the stored references of one kind back into live objects. It first collects and sorts the
// keys, then builds model and live object for each, lists it, starts it and announces it. Live and
// Model are the matching pair for the kind, and prefix must be the one used when the record was
// registered.
template <class Live, class Model>
void MessagingHandler::Rebuild(DictionaryFromSavegame<std::string, std::string>& references, const char* prefix,
                               std::vector<std::unique_ptr<Live>>& list) {
    // In the order they were made: the map's own order would put msg10 before msg2.
    std::vector<std::pair<int64_t, std::string>> keys;
    // Keys are copied out first, so the second loop does not walk the dictionary while a starting
    // message might change it.
    for (const auto& [key, messageKey] : references.Dictionary()) {
        const std::optional<int64_t> number = RecordNumber(key, baseKey, prefix);
        if (!number) {
            engine::Log::Error("[MessagingHandler] Skipped the stored record \"" + key + "\": not a record of this handler");
            continue;
        }
        keys.emplace_back(*number, key);
    }
    // Pairs sort by number first, so 2 comes before 10 although the text "msg10" sorts before
    // "msg2".
    std::sort(keys.begin(), keys.end());
    for (const auto& [number, key] : keys) {
        // One record that cannot be rebuilt must not stop the others, nor the rest of the start-up;
        // it stays stored, so nothing is lost.
        try {
            auto live = std::make_unique<Live>(*this, std::make_unique<Model>(key));
            // The list takes ownership on the next line. The raw pointer stays good even if the
            // vector grows, since only the unique_ptrs move and not the objects.
            Live* started = live.get();
            list.push_back(std::move(live));
            started->OnLoaded();
            messageStarted.OnNext(started);
        } catch (const std::exception& e) {
            engine::Log::Error("[MessagingHandler] Skipped the stored record \"" + key + "\": " + e.what());
        }
    }
}

void MessagingHandler::InitializeMessages() {
    // The prefix must match the id built in RegisterNewMessage; otherwise RecordNumber rejects the
    // stored keys and no message is rebuilt.
    Rebuild<InGameMessage, InGameMessageModel>(*messageSavegameReferences, "msg", inGameMessagesList);
}

void MessagingHandler::InitializeIapOffers() {
    Rebuild<InGameMessageIAP, InGameMessageIAPModel>(*iapOfferSavegameReferences, "iapOffer", inGameMessagesIAPList);
}

// The flag picks the route: failures inside a reward, and those of offers, go to the event bus,
// the others straight to statistics tracking. Both services are asked whether they are shutting
// down before Instance is called, and the report is dropped if so.
void MessagingHandler::ReportParsingError(bool insideReward) const {
    GameEvent::Params params{{"token", Token()}, {"messageType", "x"}};
    if (insideReward) {
        engine::Log::Error("KEY NOT FOUND WHEN PARSING REWARD MESSAGE");
        if (EventHandler* bus = EventHandler::IsShuttingDown() ? nullptr : EventHandler::Instance())
            bus->OnEvent(GameEvent(GameEvent::EventType::MessageParsingError, GameEvent::EventClass::MessagingEvent, params));
    } else {
        engine::Log::Error("KEY NOT FOUND WHEN PARSING MESSAGE");
        if (StatisticsTracking* tracking = StatisticsTracking::IsShuttingDown() ? nullptr : StatisticsTracking::Instance())
            tracking->LogMessagingEvent(GameEvent(GameEvent::EventType::MessageParsingError, GameEvent::EventClass::GameEvent, params));
    }
}

// Checks the message, writes its record and reference, then starts it. Until OnLoaded has bound
// the counter, the call does nothing. A missing msg_type ends it without a report, while another
// missing required member throws and is reported below.
void MessagingHandler::RegisterNewMessage(const MessageMap& message) {
    if (!messageCount) return;
    // The number is used up before any check, so a refused message leaves a gap. With a count of
    // 11, the new id is "msg12" and the record key "<base>.msg12". Numbers must not be reused: the
    // model lets values already stored under its key win over the new ones.
    messageCount->SetValue(messageCount->Value() + 1);
    const std::string id = "msg" + std::to_string(messageCount->Value());
    const std::string recordKey = baseKey + "." + id;
    auto type = message.find("msg_type");
    if (type == message.end()) return;
    // Kept outside the try block so that the handler at the end knows whether reward members were
    // being read when a member was missing.
    bool insideReward = false;
    try {
        GenericInGameMessageModel::Fields fields;
        fields.messageId = id;
        fields.showable = true;
        fields.headline = Translate(Require(message, "message_title"));
        InGameMessageModel::MessageFields own;
        own.buttonText = Translate(Require(message, "button_text"));
        fields.infoText = Translate(Require(message, "info_text"));
        own.mainImage = Require(message, "main_image_reference");
        fields.notificationIcon = Require(message, "notification_icon_reference");
        // The optional switches are read before the key is taken, so a bad one does not burn it.
        fields.popup = ParseBool(message, "popup_message", false);
        fields.showIcon = ParseBool(message, "show_notification_icon", true);
        const bool removeOthers = ParseBool(message, "remove_all_other_messages", false);
        const std::string messageKey = Optional(message, "message_key");
        // A keyed message is accepted once: it is refused while a record with the same key is
        // stored, and also afterwards, because the key stays in the shown list. This keeps a
        // remote entry that is still active from coming back at every start. Messages without a
        // key skip both tests and can be registered repeatedly.
        if (!messageKey.empty()) {
            for (const auto& [key, storedKey] : messageSavegameReferences->Dictionary()) {
                if (storedKey == messageKey) return;
            }
            const auto& shown = shownMessageKeys->List();
            if (std::find(shown.begin(), shown.end(), messageKey) != shown.end()) return;
            shownMessageKeys->AddToList(messageKey);
        }
        // Clearing comes after the duplicate test, so a repeated message does not wipe the others,
        // and before the new record is written, so the new message survives its own clearing.
        if (removeOthers) RemoveAllMessagesAndOffers();
        fields.condition = Optional(message, "savegame_condition");

        const std::string& kind = type->second;
        using M = InGameMessageModel::MessageType;
        // Types without a reward keep this amount; the reward types replace it below.
        own.rewardAmount = "0";
        if (kind == "info_message") {
            own.type = M::InfoMessage;
        } else if (kind == "reward_message" || kind == "rewarded_ad_message" || kind == "link_reward_message") {
            // Set before the members are read, so a missing link_to, reward_type or reward_amount
            // of these three types is reported as a reward failure.
            insideReward = true;
            own.type = kind == "reward_message" ? M::RewardMessage
                       : kind == "rewarded_ad_message" ? M::RewardedAdMessage
                                                       : M::LinkRewardMessage;
            if (own.type == M::LinkRewardMessage) own.linkTo = Require(message, "link_to");
            own.rewardType = Require(message, "reward_type");
            own.rewardAmount = Require(message, "reward_amount");
        } else if (kind == "link_message") {
            own.type = M::LinkMessage;
            own.linkTo = Require(message, "link_to");
        } else if (kind == "debug_saga") {
            // This type stores no record and starts no live object. It still had to carry the
            // title, texts and image members required above, and with a message_key it runs once,
            // like any other keyed message.
            DebugSaga(message);
            return;
        } else {
            return;
        }

        auto model = std::make_unique<InGameMessageModel>(recordKey, fields, own);
        // The reference is what lets the next start find the record. Its value is the sender's
        // key, possibly empty, which the duplicate test and the removal by remote entry compare
        // against.
        messageSavegameReferences->Dictionary()[recordKey] = messageKey;
        if (own.type == M::RewardedAdMessage) {
            // Stored at once; shown only while an ad can be watched, else from the next start.
            GameState* root = GameState::InstanceIfExists();
            if (!(root && root->AdManager && root->AdManager->GetIsAdAvailable().Value())) return;
        }
        auto live = std::make_unique<InGameMessage>(*this, std::move(model));
        InGameMessage* started = live.get();
        inGameMessagesList.push_back(std::move(live));
        started->OnLoaded();
        messageStarted.OnNext(started);
    } catch (const MissingMember& e) {
        engine::Log::Info(std::string("[MessagingHandler] Message refused: ") + e.what());
        ReportParsingError(insideReward);
    }
}

void MessagingHandler::DebugSaga(const MessageMap& message) {
    // Replacing or sending the player's savegame on an outside word: only the testing tools may, and
    // only with an address the link manager would open.
    const std::string sagaType = Optional(message, "saga_type");
    const std::string url = Optional(message, "saga_url");
    // Both members are needed; a message lacking either one is dropped without a log line.
    if (sagaType.empty() || url.empty()) return;
    // All three conditions must hold: test mode on, the scheme exactly "https" and an address that
    // the link manager allows.
    if (!FeatureToggles::Instance().ENABLE_TEST_MODE || UrlOpener::SchemeOf(url) != "https" ||
        !LinkManager::IsAllowedLink(url)) {
        engine::Log::Warning("[MessagingHandler] Savegame transfer refused for " + url);
        return;
    }
    PersistentSavegame* store = PersistentSavegame::CurrentOrNull();
    if (!store) return;
    // Any other saga_type passes the checks but transfers nothing.
    if (sagaType == "upload") store->UploadSavegame(url);
    else if (sagaType == "download") store->DownloadSavegame(url);
}

// Follows the same steps as RegisterNewMessage with the offers' own counter, references and shown
// keys. Offers have no ad condition, so an accepted one is started at once.
void MessagingHandler::RegisterNewProductOffer(const MessageMap& offer) {
    if (!iapOfferCount) return;
    iapOfferCount->SetValue(iapOfferCount->Value() + 1);
    // The "iapOffer" prefix must stay the same as in InitializeIapOffers, or stored offers would
    // not be rebuilt.
    const std::string id = "iapOffer" + std::to_string(iapOfferCount->Value());
    const std::string recordKey = baseKey + "." + id;
    // Only the presence of offer_type matters here; its value is not read. Either member missing
    // ends the call without a report.
    if (!offer.count("offer_type") || !offer.count("product_id")) return;
    try {
        GenericInGameMessageModel::Fields fields;
        fields.messageId = id;
        fields.showable = true;
        fields.headline = Translate(Require(offer, "offer_title"));
        fields.infoText = Translate(Require(offer, "info_text"));
        fields.notificationIcon = Require(offer, "notification_icon_reference");
        const std::string productId = Require(offer, "product_id");
        fields.popup = ParseBool(offer, "popup_message", false);
        fields.showIcon = ParseBool(offer, "show_notification_icon", true);
        const bool removeOthers = ParseBool(offer, "remove_all_other_messages", false);
        const std::string offerKey = Optional(offer, "offer_key");
        // The same once-only rule as for messages, but against the offer lists, so a message and
        // an offer may carry the same key without blocking each other.
        if (!offerKey.empty()) {
            for (const auto& [key, storedKey] : iapOfferSavegameReferences->Dictionary()) {
                if (storedKey == offerKey) return;
            }
            const auto& shown = shownIAPOfferKeys->List();
            if (std::find(shown.begin(), shown.end(), offerKey) != shown.end()) return;
            shownIAPOfferKeys->AddToList(offerKey);
        }
        if (removeOthers) RemoveAllMessagesAndOffers();
        fields.condition = Optional(offer, "savegame_condition");
        auto live = std::make_unique<InGameMessageIAP>(*this, std::make_unique<InGameMessageIAPModel>(recordKey, fields, productId));
        // Written after the model and live object exist, so an exception from building them leaves
        // no reference for the next start to follow.
        iapOfferSavegameReferences->Dictionary()[recordKey] = offerKey;
        InGameMessageIAP* started = live.get();
        inGameMessagesIAPList.push_back(std::move(live));
        started->OnLoaded();
        messageStarted.OnNext(started);
    } catch (const MissingMember& e) {
        engine::Log::Info(std::string("[MessagingHandler] Offer refused: ") + e.what());
        ReportParsingError(true);
    }
}

// Flattens one level: {"a":"x","n":5,"b":true} becomes "x", "5" and "true", and a nested object
// becomes its JSON text. A switch may therefore be sent as true or as "true" with the same effect.
// Text that is not a JSON object throws.
MessageMap MessagingHandler::ToMessageMap(const std::string& jsonObjectText) {
    std::optional<Json> parsed = engine::JsonText::Parse(jsonObjectText);
    if (!parsed || !parsed->is_object()) throw std::runtime_error("not a JSON object");
    MessageMap map;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        map[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    }
    return map;
}

// Reads one remote key as a JSON array and handles its entries in order: active ones are
// registered, inactive ones withdraw the stored record with the same sender key. The offers flag
// selects the lists, the references and the model type, and keyMember names the member that holds
// the sender key.
void MessagingHandler::RegisterRemote(const char* remoteKey, const char* keyMember, bool offers) {
    const char* entryFailure = offers ? "OFFER PARSING NOT POSSIBLE" : "MESSAGE PARSING NOT POSSIBLE";
    try {
        const std::string text = FRCHandler::Instance()->GetConfigValue(remoteKey).StringValue;
        if (text.empty()) return;
        std::optional<Json> entries = engine::JsonText::Parse(text);
        if (!entries || !entries->is_array()) return;
        const bool testMode = FeatureToggles::Instance().ENABLE_TEST_MODE;
        for (const Json& entry : *entries) {
            // The inner try covers a single entry, so a bad one, such as a number in place of an
            // object, is logged and the next is still handled. The outer try catches failures in
            // fetching or reading the configuration.
            try {
                const MessageMap map = ToMessageMap(entry.dump());
                if (Optional(map, "testing_only") == "true" && !testMode) continue;
                // An entry without is_active, or with a value other than exactly "true" or
                // "false", changes nothing.
                auto active = map.find("is_active");
                if (active == map.end()) continue;
                if (active->second == "true") {
                    if (offers) RegisterNewProductOffer(map);
                    else RegisterNewMessage(map);
                } else if (active->second == "false") {
                    const std::string key = Optional(map, keyMember);
                    // Records without a sender key are stored with an empty value, so searching
                    // for an empty key would withdraw all of them.
                    if (key.empty()) continue;
                    auto& references = offers ? iapOfferSavegameReferences->Dictionary() : messageSavegameReferences->Dictionary();
                    // Matching keys are gathered first because removal erases from the dictionary,
                    // which would invalidate the iterator of a loop still running over it.
                    std::vector<std::string> recordKeys;
                    for (const auto& [recordKey, storedKey] : references) {
                        if (storedKey == key) recordKeys.push_back(recordKey);
                    }
                    for (const std::string& recordKey : recordKeys) {
                        GenericInGameMessage* live = nullptr;
                        if (offers) {
                            for (auto& m : inGameMessagesIAPList) if (m->Model().BaseKey() == recordKey) live = m.get();
                        } else {
                            for (auto& m : inGameMessagesList) if (m->Model().BaseKey() == recordKey) live = m.get();
                        }
                        if (live && !live->IsRemoved()) {
                            live->RemoveMessage();
                        } else if (!live) {
                            // Stored but never started (a rewarded-ad message without an ad).
                            if (offers) {
                                // The model is rebuilt from the savegame just to delete its stored
                                // fields; RemoveMessage then drops the reference as well.
                                InGameMessageIAPModel model(recordKey);
                                RemoveMessage(model);
                            } else {
                                InGameMessageModel model(recordKey);
                                RemoveMessage(model);
                            }
                        }
                    }
                }
            } catch (const std::exception& e) {
                engine::Log::Error(std::string(entryFailure) + ": " + e.what());
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FRC ERROR: ") + e.what());
    }
}

void MessagingHandler::RegisterMessages() { RegisterRemote(MESSAGES, "message_key", false); }

void MessagingHandler::RegisterProductOffers() { RegisterRemote(PRODUCT_OFFERS, "offer_key", true); }

// Deletes the stored fields and drops the reference from the dictionary of the model's kind. The
// key is copied first, so the erase does not rely on the model after deletion. Erasing a key that
// is no longer there does nothing.
void MessagingHandler::RemoveMessage(GenericInGameMessageModel& model) {
    const std::string key = model.BaseKey();
    model.DeleteFromSavegame();
    auto* references = model.inGameMessageType == GenericInGameMessageModel::InGameMessageType::InGameMessageIAP
                           ? iapOfferSavegameReferences.get()
                           : messageSavegameReferences.get();
    if (references) references->Dictionary().erase(key);
}

void MessagingHandler::RemoveAllMessagesAndOffers() {
    // The loop depends on removal leaving the live object in its list; erasing it there would
    // invalidate the iteration.
    for (auto& m : inGameMessagesList) {
        if (!m->IsRemoved()) m->RemoveMessage();
    }
    for (auto& m : inGameMessagesIAPList) {
        if (!m->IsRemoved()) m->RemoveMessage();
    }
    // The live objects may still be on the call stack (a message registered from a dialog's
    // button): they are kept alive but no longer listed as messages.
    for (auto& m : inGameMessagesList) retired.push_back(std::move(m));
    for (auto& m : inGameMessagesIAPList) retired.push_back(std::move(m));
    inGameMessagesList.clear();
    inGameMessagesIAPList.clear();
    if (messageSavegameReferences) {
        // Records of messages that never started (rewarded ads without an ad) go as well.
        for (const auto& [key, messageKey] : std::map<std::string, std::string>(messageSavegameReferences->Dictionary())) {
            // A key that is not of this handler's form is not used to delete stored data; only its
            // reference goes, with the clear below.
            if (!RecordNumber(key, baseKey, "msg")) continue;
            InGameMessageModel model(key);
            RemoveMessage(model);
        }
        messageSavegameReferences->Dictionary().clear();
    }
    if (iapOfferSavegameReferences) iapOfferSavegameReferences->Dictionary().clear();
}

}  // namespace game
