/*
 * Compares the four current totals of one chain and turns a change of the smallest one into a new
 * pointer place and an event on the bottleneck stream. Binding subscribes to the totals, so each
 * change reruns the comparison against the stored kind, and an unchanged result publishes nothing.
 * Placing the pointer is a separate step that reads the stored kind and asks isIndicationAllowed,
 * so a hidden pointer stops neither the comparison nor the stream.
 */
#include "chain/BottleneckHandler.h"

#include <stdexcept>

#include "chain/EntityEnvironment.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/DialogTypes.h"
#include "core/state/GameState.h"
#include "services/analytics/StatisticsTracking.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {

using Type = BottleneckHandler::ProductiveType;

// The index links this order to the totals: setBottleneck fills its array in it and SlowestKind
// maps the winning index back through it.
constexpr std::array<Type, 4> KIND_ORDER = {Type::StandardFarm, Type::StandardPump, Type::StandardFactory,
                                            Type::StandardTransport};

const char* EnglishTextOf(Type type) {
    switch (type) {
        case Type::StandardFarm: return "Oh no, we are running out of fruits. Upgrade your farms";
        case Type::StandardPump: return "Oh no, we are running out of water. Upgrade your pumps";
        case Type::StandardFactory: return "Oh no, the factory is at its limit. Level it up";
        case Type::StandardTransport: return "Oh no, the carrier is at its limit. Level it up";
    }
    return "";
}

bool GameWideSwitchOn() {
    GameState* root = GameState::InstanceIfExists();
    // The switch defaults to on.
    return !root || !root->isBottleneckActive || root->isBottleneckActive->Value();
}

}  // namespace

BottleneckHandler::BottleneckHandler(const PcId& pcId, PerformanceStatistics statistics)
    : performanceStatistics(std::move(statistics)),
      pcId(pcId),
      onBottleneckChangeSubject(std::make_unique<engine::rx::BehaviorSubject<ProductiveType>>(bottleneck)) {
    // Its own stream until the chain is first shown; declared after the public fields.
    onCancelSubscriptions = ownCancel.AsObservable();
    // Evaluated at each placing rather than once, so a flipped switch or a changed reveal flag
    // counts from the next ManageBottleneckPointer on.
    isIndicationAllowed = [this] {
        return GameWideSwitchOn() &&
               EntityEnvironments::Current().IsRevealed(this->pcId,
                                                        EntityEnvironment::RevealFlag::withBottleneckIndication);
    };
}

BottleneckHandler::~BottleneckHandler() = default;

BottleneckHandler::ProductiveType BottleneckHandler::SlowestKind(const std::array<GigaNumber, 4>& totals) {
    size_t slowest = 0;
    // The strict comparison keeps the earlier kind on a tie: totals of 5, 3, 3, 9 stay at index 1
    // and give StandardPump.
    for (size_t i = 1; i < totals.size(); ++i) {
        if (totals[i] < totals[slowest]) slowest = i;
    }
    return KIND_ORDER[slowest];
}

// The smile is added after translation, so T receives the bare English sentence.
std::string BottleneckHandler::TextOf(ProductiveType type) {
    return Translator::Instance().T(EnglishTextOf(type)) + " ;)";
}

void BottleneckHandler::InitializeAfterEntities(engine::rx::Observable<bool> onCancel, const Positions& spots) {
    // The new subject starts with the kind kept from the previous binding. Streams handed out
    // before this call come from the old subject and miss later changes.
    onBottleneckChangeSubject = std::make_unique<engine::rx::BehaviorSubject<ProductiveType>>(bottleneck);
    onCancelSubscriptions = onCancel;
    bottleneckPositionLookup.clear();
    for (Type type : {Type::StandardFactory, Type::StandardTransport, Type::StandardFarm, Type::StandardPump}) {
        auto spot = spots.find(type);
        engine::Vector3 at = spot == spots.end() ? engine::Vector3{} : spot->second;
        at.y -= POINTER_Y_OFFSET;
        bottleneckPositionLookup[type] = at;
    }
    subscriptions.Clear();
    for (Type type : KIND_ORDER) {
        auto record = performanceStatistics.find(type);
        // Skipping only avoids a null dereference here; the setBottleneck call at the end still
        // throws when a kind has no total.
        if (record == performanceStatistics.end() || !record->second.currentPerformance) continue;
        subscriptions.Add(record->second.currentPerformance->ChangeAsObservable(false)
                              .TakeUntil(onCancelSubscriptions)
                              .Subscribe([this](const GigaNumber&) { setBottleneck(); }));
    }
    // Clears the place left by an earlier showing; the call below places the pointer only if the
    // slowest kind differs from the stored one.
    pointerPlaced.OnNext(PointerPlace{});
    setBottleneck();
}

void BottleneckHandler::setBottleneck() {
    std::array<GigaNumber, 4> totals;
    for (size_t i = 0; i < KIND_ORDER.size(); ++i) {
        auto record = performanceStatistics.find(KIND_ORDER[i]);
        if (record == performanceStatistics.end() || !record->second.currentPerformance)
            throw std::logic_error("BottleneckHandler: the chain has no total of every kind");
        totals[i] = record->second.currentPerformance->Value();
    }
    const ProductiveType slowest = SlowestKind(totals);
    if (slowest == bottleneck) return;
    // Stored before the next two calls, since ManageBottleneckPointer reads the member to pick its
    // spot.
    bottleneck = slowest;
    ManageBottleneckPointer();
    onBottleneckChangeSubject->OnNext(bottleneck);
}

engine::rx::Observable<BottleneckHandler::ProductiveType> BottleneckHandler::BottleneckChangeAsObservable(
    bool withLatestValue) const {
    engine::rx::Observable<ProductiveType> stream = onBottleneckChangeSubject->AsObservable();
    // A BehaviorSubject replays its current value on subscribing; Skip(1) drops that one.
    return withLatestValue ? stream : stream.Skip(1);
}

void BottleneckHandler::ManageBottleneckPointer() {
    onManageBottleNeckPointer.OnNext(true);
    if (!isIndicationAllowed || !isIndicationAllowed()) {
        pointerPlaced.OnNext(PointerPlace{});
        return;
    }
    const engine::Vector3 at = bottleneckPositionLookup.count(bottleneck) ? bottleneckPositionLookup.at(bottleneck)
                                                                           : engine::Vector3{0, -POINTER_Y_OFFSET, 0};
    pointerPlaced.OnNext(PointerPlace{true, at});
}

void BottleneckHandler::ActivateBottleNeck(bool activate) {
    if (activate) {
        // Still subject to isIndicationAllowed, so activating can also publish a hidden place.
        ManageBottleneckPointer();
    } else {
        pointerPlaced.OnNext(PointerPlace{});
    }
}

void BottleneckHandler::OpenBottleneckModal() {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject("bottleneck_click");
    dialogRequested.OnNext(true);
}

}  // namespace game
