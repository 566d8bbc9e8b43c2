/*
 * Shows a product offer through the buy-more prompt and retires it once that prompt closes.
 * OnLoaded decides whether the offer appears at all, OpenMessageModal hands the product and texts
 * to the prompt, and the prompt's close callback leads to OnMessageModalIsClosed, which removes
 * the offer. The shared alive flag ties that callback to the object's lifetime.
 */
#include "liveops/messaging/InGameMessageIAP.h"

#include <exception>

#include "core/state/GameState.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"

namespace game {

InGameMessageIAP::InGameMessageIAP(MessagingHandler& handler, std::unique_ptr<InGameMessageIAPModel> model)
    : GenericInGameMessage(handler, nullptr), messageModel(model.get()) {
    // The raw pointer was taken before this move; it stays valid because moving a unique_ptr
    // leaves the model at its address.
    genericMessageModel = std::move(model);
}

void InGameMessageIAP::OnLoaded() {
    if (!messageModel->showableMessage.Value() || messageModel->wasShown.Value()) return;
    const IAPManager::IapProductConfig& product = messageModel->iapProductConfig;
    if (product.productCategory == IAPManager::ProductCategory::Vip && !product.id.empty()) {
        GameState* root = GameState::InstanceIfExists();
        VIPManager* vip = root ? root->VipManager.get() : nullptr;
        const auto& lookup = IAPManager::VipPackagesLookup();
        auto package = lookup.find(product.name);
        if (!vip || package == lookup.end()) {
            // Without a VIP manager or a known package, ownership cannot be judged, so the icon is
            // shown and CheckIfMessageCanBeShown is skipped.
            ShowMessageIcon();
            return;
        }
        const bool permanent = vip->GetHasPermanentVIP() && vip->GetHasPermanentVIP()->Value();
        if (permanent || vip->AlreadyPossesses(package->second)) return;
    }
    CheckIfMessageCanBeShown();
}

void InGameMessageIAP::OpenMessageModal() {
    try {
        GameState* root = GameState::InstanceIfExists();
        BuyItemHandler* prompt = root && root->IapManager ? root->IapManager->GetBuyItemHandler() : nullptr;
        if (!prompt) return;
        // The prompt may outlive this offer, so the callback holds a weak guard and does nothing
        // after destruction.
        std::weak_ptr<bool> guard = alive;
        prompt->ShowInGameMessageProductOffer(messageModel->iapProductConfig, messageModel->headline.Value(),
                                              messageModel->infoText.Value(), [this, guard] {
                                                  if (auto a = guard.lock(); a && *a) OnMessageModalIsClosed();
                                              });
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[MessagingHandler] The product offer cannot be shown: ") + e.what());
    }
}

void InGameMessageIAP::OnMessageModalIsClosed() {
    // A retired offer still exists, so the alive guard lets its late close through; this check
    // stops it.
    if (IsRemoved()) return;
    messageModel->wasShown.SetValue(true);
    RemoveMessage();
}

}  // namespace game
