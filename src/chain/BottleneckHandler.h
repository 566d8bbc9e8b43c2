#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "chain/PerformanceStatisticRecord.h"
#include "chain/ProductiveEntityModel.h"
#include "core/values/GigaNumber.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace game {

// Names the slowest kind of a chain from its four current totals, publishes it, says where the
// game's one bottleneck pointer belongs while the player may see it, and asks for the dialog that
// says what to upgrade. Bound each time the chain is shown, until it is hidden.
class BottleneckHandler {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using PerformanceStatistics = std::map<ProductiveType, PerformanceStatisticRecord>;
    using Positions = std::map<ProductiveType, engine::Vector3>;

    // The pointer sits this far below each spot.
    static constexpr float POINTER_Y_OFFSET = 0.25f;

    // Where the pointer should be; not shown: hidden.
    struct PointerPlace {
        bool shown = false;
        engine::Vector3 at{};
    };

    BottleneckHandler(const PcId& pcId, PerformanceStatistics performanceStatistics);
    ~BottleneckHandler();

    ProductiveType bottleneck = ProductiveType::StandardFarm;
    PerformanceStatistics performanceStatistics;
    PcId pcId;
    std::unique_ptr<engine::rx::BehaviorSubject<ProductiveType>> onBottleneckChangeSubject;
    engine::rx::Observable<bool> onCancelSubscriptions;
    Positions bottleneckPositionLookup;
    engine::rx::Subject<bool> onManageBottleNeckPointer;
    // Whether the pointer may show: the game-wide switch and the chain's reveal flag. Tests replace it.
    std::function<bool()> isIndicationAllowed;
    // Every placing or hiding of the pointer, even at the same spot: the screen may have moved it.
    engine::rx::Subject<PointerPlace> pointerPlaced;
    // The bottleneck dialog should open (the pointer was clicked).
    engine::rx::Subject<bool> dialogRequested;

    // The kind with the smallest total in the order farms, pumps, factory, transport; a later kind
    // wins only when strictly smaller.
    static ProductiveType SlowestKind(const std::array<GigaNumber, 4>& totals);

    // Binds to the built chain until onCancel; the spots are the pointer's places before lowering.
    // Still lacks: reading the spots from the themed factory view (mixer, fruit and water feeders)
    // and the transport view; the chain passes none yet, and a kind without a spot points at the origin.
    void InitializeAfterEntities(engine::rx::Observable<bool> onCancel, const Positions& spots = {});
    void setBottleneck();
    // The current kind first (withLatestValue), then every change.
    engine::rx::Observable<ProductiveType> BottleneckChangeAsObservable(bool withLatestValue) const;
    void ManageBottleneckPointer();
    // The statistics screen's switch, after it wrote the game-wide value.
    void ActivateBottleNeck(bool activate);
    void OpenBottleneckModal();
    ProductiveType GetBottleNeckType() const { return bottleneck; }

    // The dialog's text of a kind, translated and with its smile.
    static std::string TextOf(ProductiveType type);

private:
    engine::rx::Subject<bool> ownCancel;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
