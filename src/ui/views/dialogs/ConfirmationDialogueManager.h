#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/state/GameEntity.h"
#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

class ConfirmationDialogueModal;

// The game's one yes/no question service: fills its single dialog with the texts of a context, opens
// it and answers the listener once, after the dialog has closed. Closing by the X button or the
// backdrop answers nobody.
class ConfirmationDialogueManager : public GameEntity {
public:
    enum class ConfirmationContext : int32_t { SellManager = 0, DeleteSavegame = 1, UpgradePrestige = 2 };
    using ResponseEvent = std::function<void(bool confirmed)>;
    using ResponseEventWithObject = std::function<void(bool confirmed, const std::any& relatedObject)>;
    using Kwargs = std::map<std::string, GigaNumber>;

    ConfirmationDialogueManager();
    ~ConfirmationDialogueManager() override;

    // Creates the one confirmation dialog (before any request).
    void OnLoaded();

    void RequestUserConfirmation(ConfirmationContext context, ResponseEvent listener);
    void RequestUserConfirmation(ConfirmationContext context, ResponseEventWithObject listener,
                                 std::any relatedObject, const std::optional<Kwargs>& kwargs);

    void OnRemoveModalSubscribtion() override;
    void OnModalIsClosed(ModalControl::CloseType closeType) override;

    ConfirmationDialogueModal* GetModal() const;

private:
    void prepareAndOpen(ConfirmationContext context, const std::optional<Kwargs>& kwargs);
    void answer(bool confirmed);

    engine::WeakRef<ConfirmationDialogueModal> confirmationDialogueModal;
    ResponseEvent confirmationListener;
    ResponseEventWithObject confirmationListenerWithObject;
    std::any relatedObject;
    engine::rx::Subscriptions requestSubscriptions;
    engine::rx::Subscriptions saleQuestions;
};

template <>
struct EnumNames<ConfirmationDialogueManager::ConfirmationContext> {
    using E = ConfirmationDialogueManager::ConfirmationContext;
    static constexpr EnumEntry<E> entries[] = {{E::SellManager, "SellManager"},
                                               {E::DeleteSavegame, "DeleteSavegame"},
                                               {E::UpgradePrestige, "UpgradePrestige"}};
};

}  // namespace game
