#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "liveops/messaging/GenericInGameMessage.h"
#include "liveops/messaging/InGameMessageModel.h"
#include "services/events/GameEvent.h"

namespace game {

// An ordinary in-game message with its dialog. The dialog (a view) opens on the handler's
// modalRequests, shows Content() and calls OnClaimButton and OnMessageModalIsClosed.
class InGameMessage : public GenericInGameMessage {
public:
    using MessageType = InGameMessageModel::MessageType;
    using LinkAction = void (*)();

    // What the dialog shows for this message.
    struct Content {
        std::string mainImage;
        std::string headline;
        std::string infoText;
        std::string buttonText;
        // Empty when the gain line is hidden.
        std::string gainText;
        bool claimHighlighted = false;
        bool closeButtonShown = true;
        // Only rewarded-ad messages follow the ad availability.
        bool followsAdAvailability = false;
    };

    InGameMessage(MessagingHandler& handler, std::unique_ptr<InGameMessageModel> model);
    ~InGameMessage() override;

    void OnLoaded() override;
    void OpenMessageModal() override;
    void OnMessageModalIsClosed() override;

    Content GetContent() const;
    // The dialog's main button, by message type.
    void OnClaimButton();
    void OnRewardClaim();
    void OpenLink();
    void WatchRewardedAd();
    void TrackModalOpen() const;
    void TrackEvent(GameEvent::EventType type) const;

    InGameMessageModel& GetModel() const { return *messageModel; }
    // Expires with the message, for callbacks that may outlive it.
    std::weak_ptr<bool> Alive() const { return alive; }
    bool IsDialogOpen() const { return dialogOpen; }
    static const std::map<std::string, LinkAction>& LinkTable();

private:
    InGameMessageModel* messageModel;
    bool dialogOpen = false;
    bool closed = false;
    bool waitingForResume = false;
    bool claimed = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
