/*
 * Carries requests for the product offer dialog from the callers of Open to the subscribers of
 * Requests, through one shared subject made on first use.
 */
#include "economy/shop/ProductOfferRequests.h"

#include <memory>

#include "engine/StaticState.h"

namespace game {
namespace {

engine::rx::Subject<ProductOfferRequests::Request>& Subject() {
    static std::unique_ptr<engine::rx::Subject<ProductOfferRequests::Request>> subject;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticState::RegisterReset([] {
            subject.reset();
            // Cleared along with the subject, so the next use makes a new subject and registers
            // its reset again. Observers of the old subject have to subscribe anew.
            registered = false;
        });
    }
    if (!subject) subject = std::make_unique<engine::rx::Subject<ProductOfferRequests::Request>>();
    return *subject;
}

}  // namespace

void ProductOfferRequests::Open(const InAppStore::Product& product, std::optional<InAppStore::Product> discountProduct) {
    Subject().OnNext(Request{product, std::move(discountProduct)});
}

engine::rx::Observable<ProductOfferRequests::Request> ProductOfferRequests::Requests() {
    return Subject().AsObservable();
}

}  // namespace game
