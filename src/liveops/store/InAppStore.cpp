#include "liveops/store/InAppStore.h"

#include <utility>

#include "engine/MainLoop.h"

namespace game {
namespace {

// Completions never run inside Purchase: the caller finishes its own step first.
void Answer(InAppStore::PurchaseCompletion completion, InAppStore::PurchaseResult result) {
    if (!completion) return;
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) {
        loop->Post([completion = std::move(completion), result = std::move(result)] { completion(result); });
    }
}

}  // namespace

void OfflineInAppStore::Purchase(const std::string& productId, PurchaseCompletion completion) {
    Answer(std::move(completion), {PurchaseOutcome::Unavailable, productId, ""});
}

void FakeInAppStore::AddProduct(const std::string& productId, const std::string& priceText, bool available) {
    products[productId] = Product{productId, priceText, available};
}

std::optional<InAppStore::Product> FakeInAppStore::GetProduct(const std::string& productId) const {
    if (!ready) return std::nullopt;
    auto it = products.find(productId);
    if (it == products.end()) return std::nullopt;
    return it->second;
}

void FakeInAppStore::Purchase(const std::string& productId, PurchaseCompletion completion) {
    requested.push_back(productId);
    const std::optional<Product> product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        Answer(std::move(completion), {PurchaseOutcome::Unavailable, productId, ""});
        return;
    }
    pending.push_back({productId, std::move(completion)});
}

bool FakeInAppStore::CompleteNext(PurchaseOutcome outcome) {
    if (pending.empty()) return false;
    Pending next = std::move(pending.front());
    pending.erase(pending.begin());
    PurchaseResult result{outcome, next.productId, ""};
    if (outcome == PurchaseOutcome::Purchased) result.transactionId = "fake-" + std::to_string(++transactions);
    Answer(std::move(next.completion), std::move(result));
    return true;
}

}  // namespace game
