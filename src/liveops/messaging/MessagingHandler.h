#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

template <class T>
class ListFromSavegame;
template <class K, class V>
class DictionaryFromSavegame;
class IntNumberFromSavegame;
class GenericInGameMessage;
class GenericInGameMessageModel;
class InGameMessage;
class InGameMessageIAP;

// In-game messages and product offers, saved under key + ".messagingHandler": registered from push
// messages and from the remote keys "MESSAGES" and "PRODUCT_OFFERS", stored as records, rebuilt at
// every start and removed once dealt with.
class MessagingHandler {
public:
    // A push message's data, or one remote entry turned into texts.
    using MessageMap = std::map<std::string, std::string>;

    static constexpr const char* MESSAGES = "MESSAGES";
    static constexpr const char* PRODUCT_OFFERS = "PRODUCT_OFFERS";
    // Largest bottle-cap or chip reward a message may grant: outside data must not mint currency
    // without bound.
    static constexpr int64_t MAX_CURRENCY_REWARD = 100000;

    explicit MessagingHandler(const std::string& key);
    ~MessagingHandler();
    MessagingHandler(const MessagingHandler&) = delete;
    MessagingHandler& operator=(const MessagingHandler&) = delete;

    // Binds the saved values, rebuilds the stored messages and offers (a record that cannot be
    // rebuilt is skipped with a log line) and registers the remote ones; complete when returned.
    engine::Task<void> OnLoaded();

    void InitializeMessages();
    void InitializeIapOffers();
    // Push data; a map without the required members is refused (logged and reported).
    void RegisterNewMessage(const MessageMap& message);
    void RegisterMessages();
    void RegisterNewProductOffer(const MessageMap& offer);
    void RegisterProductOffers();
    // The record deletes itself and leaves the references; the live object stays in its list.
    void RemoveMessage(GenericInGameMessageModel& model);
    void RemoveAllMessagesAndOffers();

    // One JSON object's members as texts (strings as they are, other values as their JSON text).
    static MessageMap ToMessageMap(const std::string& jsonObjectText);

    const std::string& GetBaseKey() const { return baseKey; }
    const std::vector<std::unique_ptr<InGameMessage>>& Messages() const { return inGameMessagesList; }
    const std::vector<std::unique_ptr<InGameMessageIAP>>& Offers() const { return inGameMessagesIAPList; }
    const std::map<std::string, std::string>& MessageReferences() const;
    const std::map<std::string, std::string>& OfferReferences() const;
    int32_t MessageCount() const;
    int32_t OfferCount() const;

    // A message asks for its dialog (the view shows it).
    engine::rx::Subject<InGameMessage*> modalRequests;
    // A message asks its dialog to close (its claim or link closed it).
    engine::rx::Subject<InGameMessage*> modalCloses;
    // A live message or offer has started; the bar's views follow its notificationButtonShown.
    engine::rx::Subject<GenericInGameMessage*> messageStarted;

private:
    template <class Live, class Model>
    void Rebuild(DictionaryFromSavegame<std::string, std::string>& references, const char* prefix,
                 std::vector<std::unique_ptr<Live>>& list);
    // "KEY NOT FOUND ..." with the MessageParsingError reports.
    void ReportParsingError(bool insideReward) const;
    void RegisterRemote(const char* remoteKey, const char* keyMember, bool offers);
    void DebugSaga(const MessageMap& message);

    std::string baseKey;
    std::unique_ptr<DictionaryFromSavegame<std::string, std::string>> messageSavegameReferences;
    std::unique_ptr<DictionaryFromSavegame<std::string, std::string>> iapOfferSavegameReferences;
    std::unique_ptr<ListFromSavegame<std::string>> shownMessageKeys;
    std::unique_ptr<ListFromSavegame<std::string>> shownIAPOfferKeys;
    std::unique_ptr<IntNumberFromSavegame> messageCount;
    std::unique_ptr<IntNumberFromSavegame> iapOfferCount;
    std::vector<std::unique_ptr<InGameMessage>> inGameMessagesList;
    std::vector<std::unique_ptr<InGameMessageIAP>> inGameMessagesIAPList;
    // Removed by RemoveAllMessagesAndOffers; kept because one of them may be the caller.
    std::vector<std::unique_ptr<GenericInGameMessage>> retired;
};

}  // namespace game
