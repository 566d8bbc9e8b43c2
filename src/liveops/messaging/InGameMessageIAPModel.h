#pragma once

#include <string>

#include "liveops/messaging/GenericInGameMessageModel.h"
#include "liveops/offers/IAPManager.h"

namespace game {

// The saved record of a product offer: a message that sells one catalogue product.
class InGameMessageIAPModel : public GenericInGameMessageModel {
public:
    // Rebuilds the record stored under key.
    explicit InGameMessageIAPModel(const std::string& key);
    // A new record; values already stored under key win over the given ones.
    InGameMessageIAPModel(const std::string& key, const Fields& fields, const std::string& productId);

    StringTypeFromSavegame iapProductId;
    // The catalogue's record of the product; empty when the catalogue has none. Not saved.
    IAPManager::IapProductConfig iapProductConfig;

protected:
    void DeleteOwnFields() override;

private:
    void LookUpProduct();
};

}  // namespace game
