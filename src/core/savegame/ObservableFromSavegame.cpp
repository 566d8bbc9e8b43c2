#include "core/savegame/ObservableFromSavegame.h"

#include <exception>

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

FiatFloatNumberFromSavegame::FiatFloatNumberFromSavegame(std::string key, float initial, bool softPersistent)
    : FiatFloatNumber(0.0f, Currency::Euro), SavegameBinding(std::move(key)) {
    val = SavegameNode::ToFloat(ReadStored(detail::NumberNode(initial)));
    triggerChangeListener(val);
    SubscribeAndRegister(softPersistent);
}

}  // namespace game
