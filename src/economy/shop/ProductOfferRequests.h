#pragma once

#include <optional>

#include "engine/Rx.h"
#include "liveops/store/InAppStore.h"

namespace game {

// Asks for the product offer dialog of an entitlement package; the shop's product offer manager
// opens it.
class ProductOfferRequests {
public:
    struct Request {
        InAppStore::Product product;
        std::optional<InAppStore::Product> discountProduct;
    };

    static void Open(const InAppStore::Product& product, std::optional<InAppStore::Product> discountProduct = std::nullopt);
    static engine::rx::Observable<Request> Requests();
};

}  // namespace game
