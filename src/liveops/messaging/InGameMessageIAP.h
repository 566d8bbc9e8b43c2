#pragma once

#include <memory>

#include "liveops/messaging/GenericInGameMessage.h"
#include "liveops/messaging/InGameMessageIAPModel.h"

namespace game {

// A product offer: its dialog is the buy-more prompt's product offer.
class InGameMessageIAP : public GenericInGameMessage {
public:
    InGameMessageIAP(MessagingHandler& handler, std::unique_ptr<InGameMessageIAPModel> model);

    // An entitlement offer stays hidden (and stored) while the player already has what it sells.
    void OnLoaded() override;
    void OpenMessageModal() override;
    void OnMessageModalIsClosed() override;

    ~InGameMessageIAP() override { *alive = false; }

    InGameMessageIAPModel& GetModel() const { return *messageModel; }

private:
    InGameMessageIAPModel* messageModel;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
