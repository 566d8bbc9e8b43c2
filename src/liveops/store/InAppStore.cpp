/*
 * Lets purchases and product lookups run without a platform store, either simulated or driven step
 * by step by a test. Callbacks go through two small helpers that post them to the current main
 * loop, so a caller has returned from its own call before its callback runs. Purchase in both
 * stores relies on GetProduct, which yields nothing until the store is ready, so a purchase made
 * too early is answered as Unavailable. The test store also queues accepted purchases until
 * CompleteNext ends them.
 */
#include "liveops/store/InAppStore.h"

#include <utility>

#include <algorithm>

#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace game {
namespace {

// Completions never run inside Purchase: the caller finishes its own step first.
void Answer(InAppStore::PurchaseCompletion completion, InAppStore::PurchaseResult result) {
    // A caller may pass no completion; nothing is posted then, because calling an empty
    // std::function would throw.
    if (!completion) return;
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) {
        loop->Post([completion = std::move(completion), result = std::move(result)] { completion(result); });
    }
}

void Post(std::function<void()> call) {
    if (!call) return;
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) loop->Post(std::move(call));
}

}  // namespace

void InAppStore::Initialize(const std::vector<std::string>&, std::function<void()> onReady) {
    // A store that is not ready here drops the callback, so one that becomes ready later has to
    // override this and keep it.
    if (IsReady()) Post(std::move(onReady));
}

// The setting is read once, at construction; changing it later does not affect this store.
OfflineInAppStore::OfflineInAppStore() : simulate(engine::Settings::Current().Get(SIMULATE_SETTING) == "true") {}

void OfflineInAppStore::Initialize(const std::vector<std::string>& productIds, std::function<void()> onReady) {
    // Only the first call counts: a repeated one changes neither the known products nor the
    // readiness, and its callback is not posted.
    if (!simulate || started) return;
    started = true;
    known = productIds;
    Post(std::move(onReady));
}

std::optional<InAppStore::Product> OfflineInAppStore::GetProduct(const std::string& productId) const {
    if (!IsReady() || std::find(known.begin(), known.end(), productId) == known.end()) return std::nullopt;
    return Product{productId, SIMULATED_PRICE, true, 0.0, "USD", productId};
}

void OfflineInAppStore::Purchase(const std::string& productId, PurchaseCompletion completion) {
    if (!GetProduct(productId)) {
        Answer(std::move(completion), {PurchaseOutcome::Unavailable, productId, ""});
        return;
    }
    // The counter is raised before it is used, so the first purchase gets "simulated-1" and the
    // next "simulated-2".
    Answer(std::move(completion), {PurchaseOutcome::Purchased, productId, "simulated-" + std::to_string(++transactions)});
}

void FakeInAppStore::AddProduct(const std::string& productId, const std::string& priceText, bool available,
                                double price, const std::string& currency, const std::string& title) {
    products[productId] = Product{productId, priceText, available, price, currency, title};
}

void FakeInAppStore::Initialize(const std::vector<std::string>& productIds, std::function<void()> ready) {
    initializedWith = productIds;
    onReady = std::move(ready);
    // The parameter hides the field of the same name, hence this->.
    if (this->ready) MakeReady();
}

void FakeInAppStore::MakeReady() {
    ready = true;
    // The exchange empties the stored callback, so a second MakeReady posts nothing.
    Post(std::exchange(onReady, nullptr));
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
    // Moved out before the erase, which destroys the front element; the oldest purchase is
    // therefore answered first.
    Pending next = std::move(pending.front());
    pending.erase(pending.begin());
    PurchaseResult result{outcome, next.productId, ""};
    if (outcome == PurchaseOutcome::Purchased) result.transactionId = "fake-" + std::to_string(++transactions);
    Answer(std::move(next.completion), std::move(result));
    return true;
}

}  // namespace game
