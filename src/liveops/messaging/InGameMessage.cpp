/*
 * Runs an ordinary message from dialog request to reward. OpenMessageModal asks the view to open,
 * OnClaimButton picks the action for the message type, and the paths that finish a message go
 * through OnMessageModalIsClosed, which records the closing and removes the message. Info messages
 * just close, rewards are paid by OnRewardClaim, ad rewards wait for the ad's result, and link
 * rewards put the claim off to a resume callback. The closed and claimed flags keep repeated taps
 * and late callbacks from closing or paying twice, while alive guards callbacks that hold this
 * object.
 */
#include "liveops/messaging/InGameMessage.h"

#include <charconv>
#include <exception>

#include "ads/AdManager.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/values/GigaNumber.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "liveops/messaging/MessagingHandler.h"
#include "services/events/EventHandler.h"
#include "services/player/LinkManager.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

constexpr int32_t POPUP_SECONDS = 3;

// A whole bottle-cap or chip amount above 0 and within the handler's bound; nothing otherwise.
std::optional<int64_t> CurrencyAmount(const std::string& text) {
    int64_t value = 0;
    // from_chars takes no leading space or plus sign and reports an empty or overflowing number as
    // an error. Comparing end with the end of the text also refuses trailing characters: "250"
    // gives 250, but "250x" stops at the x and gives nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value <= 0 || value > MessagingHandler::MAX_CURRENCY_REWARD) return std::nullopt;
    return value;
}

// Cash rewards go to the Quenchola world's counter, whichever world is on screen. Null when the
// root, that world or its metrics don't exist, and then no cash is paid.
MoneyCounter* FirstWorldCash() {
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->worldsHandler) return nullptr;
    const auto& worlds = root->worldsHandler->GetAllWorlds();
    auto it = worlds.find(GenericWorld::WorldTheme::Quenchola);
    if (it == worlds.end() || !it->second->worldMetrics) return nullptr;
    return it->second->worldMetrics->moneyCounter.get();
}

}  // namespace

// The base gets null first because messageModel must take its raw pointer while model still owns
// the record. Moving model into the base call would leave model.get() null, as bases are
// initialised before members. Ownership passes in the body, and messageModel stays a typed,
// non-owning view of genericMessageModel.
InGameMessage::InGameMessage(MessagingHandler& handler, std::unique_ptr<InGameMessageModel> model)
    : GenericInGameMessage(handler, nullptr), messageModel(model.get()) {
    genericMessageModel = std::move(model);
}

InGameMessage::~InGameMessage() {
    *alive = false;
    // The resume callback captures this, so it is removed under the same key, this and 0, that
    // OpenLink registered it with.
    if (waitingForResume) {
        if (PersistentSavegame* store = PersistentSavegame::CurrentOrNull())
            store->UnsubscribeOnResume(engine::CallbackList<>::KeyOf(this, 0));
    }
}

const std::map<std::string, InGameMessage::LinkAction>& InGameMessage::LinkTable() {
    // Link names with an action of their own; OpenLink passes any other text on as a link.
    static const std::map<std::string, LinkAction> table = {
        {"facebook", &LinkManager::OnOpenFacebook}, {"instagram", &LinkManager::OnOpenInstagram},
        {"twitter", &LinkManager::OnOpenTwitter},   {"reddit", &LinkManager::OnOpenReddit},
        {"send_mail", &LinkManager::OnSendMail},    {"app_store", &LinkManager::OnOpenAppstore},
    };
    return table;
}

void InGameMessage::OnLoaded() { GenericInGameMessage::OnLoaded(); }

InGameMessage::Content InGameMessage::GetContent() const {
    Translator& t = Translator::Instance();
    Content c;
    c.mainImage = messageModel->mainImageReference.Value();
    // The three texts pass through the translator, while the image reference and the gain text are
    // used as stored.
    c.headline = t.T(messageModel->headline.Value());
    c.infoText = t.T(messageModel->infoText.Value());
    c.buttonText = t.T(messageModel->buttonText.Value());
    switch (messageModel->messageType.Value()) {
        case MessageType::InfoMessage:
        case MessageType::LinkMessage: break;
        case MessageType::RewardMessage:
            c.gainText = messageModel->rewardAmount.Value();
            c.claimHighlighted = true;
            // Only this type hides the close button, which leaves the claim button as the way out
            // of the dialog.
            c.closeButtonShown = false;
            break;
        case MessageType::RewardedAdMessage:
            c.gainText = messageModel->rewardAmount.Value();
            c.claimHighlighted = true;
            c.followsAdAvailability = true;
            break;
        case MessageType::LinkRewardMessage:
            c.gainText = messageModel->rewardAmount.Value();
            c.claimHighlighted = true;
            break;
    }
    return c;
}

void InGameMessage::OpenMessageModal() {
    // An open or finished dialog isn't requested again, so repeated clicks on the bar button send
    // a single request.
    if (closed || dialogOpen) return;
    dialogOpen = true;
    messagingHandler.modalRequests.OnNext(this);
}

void InGameMessage::TrackEvent(GameEvent::EventType type) const {
    // Shutdown is checked before the instance is asked for; without a bus the event is dropped.
    EventHandler* bus = EventHandler::IsShuttingDown() ? nullptr : EventHandler::Instance();
    if (!bus) return;
    GameState* root = GameState::InstanceIfExists();
    bus->OnEvent(GameEvent(type, GameEvent::EventClass::MessagingEvent,
                           GameEvent::Params{{"token", root ? root->GetFCMToken() : std::string()},
                                             {"messageType", EnumToString(messageModel->messageType.Value())}}));
}

void InGameMessage::TrackModalOpen() const { TrackEvent(GameEvent::EventType::MessageIsShown); }

void InGameMessage::OnClaimButton() {
    switch (messageModel->messageType.Value()) {
        case MessageType::InfoMessage: OnMessageModalIsClosed(); break;
        case MessageType::RewardMessage: OnRewardClaim(); break;
        case MessageType::RewardedAdMessage: WatchRewardedAd(); break;
        case MessageType::LinkMessage:
        case MessageType::LinkRewardMessage: OpenLink(); break;
    }
}

void InGameMessage::OnMessageModalIsClosed() {
    if (closed) return;
    // Set before modalCloses fires, because a view that closes in response may call this method
    // again.
    closed = true;
    if (dialogOpen) {
        dialogOpen = false;
        messagingHandler.modalCloses.OnNext(this);
    }
    TrackEvent(GameEvent::EventType::MessageIsClosed);
    // Written before RemoveMessage, which hands the record to the handler for removal.
    messageModel->wasShown.SetValue(true);
    RemoveMessage();
}

void InGameMessage::OnRewardClaim() {
    // The first arrival here ends the wait for a resume, so a later resume doesn't call again.
    if (waitingForResume) {
        waitingForResume = false;
        if (PersistentSavegame* store = PersistentSavegame::CurrentOrNull())
            store->UnsubscribeOnResume(engine::CallbackList<>::KeyOf(this, 0));
    }
    // One claim per message, however many taps or callbacks reach here.
    if (claimed) return;
    // Set before anything is paid, so a refused amount, a missing counter or an exception uses up
    // the claim as well; there is no second attempt.
    claimed = true;
    Translator& t = Translator::Instance();
    const std::string& type = messageModel->rewardType.Value();
    const std::string& amount = messageModel->rewardAmount.Value();
    GameState* root = GameState::InstanceIfExists();
    try {
        // Caps and chips share the whole-number check, so "2500" is accepted if it is within the
        // bound, while "2.5" is refused with a warning. A type that matches no branch pays
        // nothing, and the message still closes.
        if (type == "bottle_caps" || type == "chips") {
            const std::optional<int64_t> value = CurrencyAmount(amount);
            if (!value) {
                engine::Log::Warning("[MessagingHandler] Reward amount refused: \"" + amount + "\"");
            } else if (type == "bottle_caps" && root && root->SuperCashCounter) {
                root->SuperCashCounter->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashRewardMessaging, *value);
                TrackEvent(GameEvent::EventType::MessageRewardCollected);
                MilestonePopups::Show(t.T("Congratulations"), amount + " " + t.T("bottle caps"),
                                      IconTypes::IconId::BottleCaps, POPUP_SECONDS);
            } else if (type == "chips" && root && root->ChipsCounter) {
                root->ChipsCounter->ObtainChips(GameEvent::EventType::ObtainChipsRewardMessaging, *value,
                                                WalletEnvironments::Current().ChainOnScreen());
                TrackEvent(GameEvent::EventType::MessageRewardCollected);
                MilestonePopups::Show(t.T("Congratulations"), amount + " " + t.T("chips"), IconTypes::IconId::Chips,
                                      POPUP_SECONDS);
            }
        } else if (type == "cash") {
            // Cash is read as a GigaNumber rather than a whole number, so it doesn't go through
            // CurrencyAmount; only amounts above zero are paid.
            const GigaNumber value(amount);
            MoneyCounter* cash = FirstWorldCash();
            if (!(value > GigaNumber(0.0))) {
                engine::Log::Warning("[MessagingHandler] Reward amount refused: \"" + amount + "\"");
            } else if (cash) {
                cash->ObtainMoney(GameEvent::EventType::ObtainMoneyRewardMessaging, value, true);
                TrackEvent(GameEvent::EventType::MessageRewardCollected);
                MilestonePopups::Show(t.T("Congratulations"), amount, IconTypes::IconId::Cash, POPUP_SECONDS);
            }
        }
    } catch (const std::exception& e) {
        // The exception stops here so that the close below still runs after a failed reward.
        engine::Log::Error(std::string("[MessagingHandler] The reward of a message failed: ") + e.what());
    }
    // Does nothing when the dialog was closed before the claim, as on the ad and link paths.
    OnMessageModalIsClosed();
}

void InGameMessage::OpenLink() {
    // The link is copied and the type read before the close, which removes the record they come
    // from.
    const std::string link = messageModel->linkTo.Value();
    const bool withReward = messageModel->messageType.Value() == MessageType::LinkRewardMessage;
    OnMessageModalIsClosed();
    if (withReward && !claimed && !waitingForResume) {
        // Registered before the link opens, so that the wait is already in place when the player
        // leaves the game. Without a savegame there is no resume to wait for and the link simply
        // opens.
        if (PersistentSavegame* store = PersistentSavegame::CurrentOrNull()) {
            waitingForResume = true;
            std::weak_ptr<bool> guard = alive;
            store->SubscribeOnResume(engine::CallbackList<>::KeyOf(this, 0), [this, guard] {
                // Runs only while alive can still be locked and holds true; the destructor sets it
                // to false.
                if (auto a = guard.lock(); a && *a) OnRewardClaim();
            });
        }
    }
    const auto& table = LinkTable();
    // For example, "reddit" runs LinkManager::OnOpenReddit, while text that isn't in the table
    // goes to LinkManager::OpenLink unchanged.
    if (auto it = table.find(link); it != table.end()) it->second();
    else LinkManager::OpenLink(link);
}

void InGameMessage::WatchRewardedAd() {
    GameState* root = GameState::InstanceIfExists();
    VIPManager* vip = root ? root->VipManager.get() : nullptr;
    // Permanent VIPs get the reward without watching an ad.
    if (vip && vip->GetHasPermanentVIP() && vip->GetHasPermanentVIP()->Value()) {
        OnMessageModalIsClosed();
        OnRewardClaim();
        return;
    }
    // With no ad manager the tap has no effect and the dialog stays open.
    if (!root || !root->AdManager) return;
    std::weak_ptr<bool> guard = alive;
    root->AdManager->UserChoseToWatchAd(
        [this, guard](bool wasSuccessful) {
            auto a = guard.lock();
            // An unsuccessful ad neither closes nor claims, so the player can press the button
            // again.
            if (!a || !*a || !wasSuccessful) return;
            OnMessageModalIsClosed();
            OnRewardClaim();
        },
        AdManager::AdContext::AdRewardMessaging);
}

}  // namespace game
