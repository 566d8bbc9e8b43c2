/*
 * Completes the observable savegame bindings that need more than the shared template: reading big
 * numbers, limiting an integer to a range, and binding a euro amount.
 */
#include "core/savegame/ObservableFromSavegame.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace game {

std::optional<GigaNumber> detail::LargeNumberTraits::FromNode(const SavegameNode::Json& n) {
    if (!n.is_object()) return std::nullopt;
    try {
        return GigaNumber::FromJson(n);
    } catch (const std::exception&) {
        // A member of the wrong kind ("value" as text, say): unreadable like any other shape.
        return std::nullopt;
    }
}

IntNumberFromSavegame::IntNumberFromSavegame(std::string key, int32_t initial, bool softPersistent, int32_t min,
                                             int32_t max)
    : ObservableFromSavegame(std::move(key), std::clamp(initial, min, std::max(min, max)), softPersistent) {
    // The base constructor has already read, published and registered the value. The upper bound
    // is at least min because std::clamp needs ordered bounds: min 5 with max 3 gives 5.
    const int32_t read = val;
    const int32_t clamped = std::clamp(read, min, std::max(min, max));
    if (clamped == read) return;
    engine::Log::Warning("[FromSavegame] '" + SavegameBinding::key + "' holds " + std::to_string(read) + ", outside " +
                         std::to_string(min) + " to " + std::to_string(max) + "; using " + std::to_string(clamped) + ".");
    val = clamped;
    // The base published the unclamped number, so subscribers need the corrected one as well.
    triggerChangeListener(val);
}

FiatFloatNumberFromSavegame::FiatFloatNumberFromSavegame(std::string key, float initial, bool softPersistent)
    : FiatFloatNumber(0.0f, Currency::Euro), SavegameBinding(std::move(key)) {
    // Read before registering, so a save writes the stored amount, not the neutral 0.
    val = SavegameNode::ToFloat(ReadStored(detail::NumberNode(initial)));
    triggerChangeListener(val);
    SubscribeAndRegister(softPersistent);
}

}  // namespace game
