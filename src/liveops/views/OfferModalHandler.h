#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class IAPManager;
class IapOfferModel;
class IconButton;
class OfferModal;
class TextControl;

// The notification bar's entry of one offer: its button and its countdown, red from CRITICAL_TIME
// seconds left on.
struct OfferNotificationControl {
    static constexpr int64_t CRITICAL_TIME = 600;
    engine::WeakRef<IconButton> offerButton;
    engine::WeakRef<TextControl> offerTimer;
    bool critical = false;

    void SetOfferTimer(int64_t seconds);
    void SetActive(bool shown);
};

// The timed-offer dialog and the offers' entries in the notification bar. The dialog pages through
// the active bundle offers; an entry shows while its offer is active and asks for the bar, and a tap
// hides it for the offer's cooldown and opens the offer.
class OfferModalHandler : public Singleton<OfferModalHandler> {
public:
    static constexpr const char* HEADLINE = "GLIMBERRY KICK";

    void OnLoaded();

    // On the offer at that position of the active list; a position outside it opens on the first
    // bundle.
    void OpenOfferModal(int32_t position);
    void CloseModal();
    OfferModal* GetOfferModal() const;
    // The bar entry of the offer's name; null before it was first shown.
    OfferNotificationControl* GetEntry(const std::string& offerName);
    int32_t DisplayedOfferIndex() const { return displayedOfferIndex; }
    const std::vector<IapOfferModel*>& OffersToDisplay() const { return offersToDisplay; }

private:
    void RebuildOffers();
    void UpdateModalContent();
    void HandleOfferDisplay();
    void Navigate(int32_t step);
    void RefreshEntries();
    void OnEntryClick(IapOfferModel& offer);
    void OpenFor(IapOfferModel& offer);

    IAPManager* offers = nullptr;
    engine::WeakRef<OfferModal> offerModal;
    std::vector<IapOfferModel*> offersToDisplay;
    int32_t displayedOfferIndex = 0;
    std::map<std::string, OfferNotificationControl> entries;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
    engine::rx::Subscriptions offerSubscriptions;
    engine::rx::Subscriptions entrySubscriptions;
};

}  // namespace game
