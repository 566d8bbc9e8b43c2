#include "chain/BottleneckHandler.h"

#include <stdexcept>

#include "chain/views/BottleneckModal.h"
#include "chain/EntityEnvironment.h"
#include "chain/views/StatisticsModalHandler.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/DialogTypes.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {

namespace {

using Type = BottleneckHandler::ProductiveType;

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

AnimationManager* Animations() { return AnimationManager::IsShuttingDown() ? nullptr : AnimationManager::Instance(); }

}  // namespace

BottleneckHandler::BottleneckHandler(const PcId& pcId, PerformanceStatistics statistics)
    : performanceStatistics(std::move(statistics)),
      pcId(pcId),
      onBottleneckChangeSubject(std::make_unique<engine::rx::BehaviorSubject<ProductiveType>>(bottleneck)) {
    // Its own stream until the chain is first shown; declared after the public fields.
    onCancelSubscriptions = ownCancel.AsObservable();
    isIndicationAllowed = [this] {
        return GameWideSwitchOn() &&
               EntityEnvironments::Current().IsRevealed(this->pcId,
                                                        EntityEnvironment::RevealFlag::withBottleneckIndication);
    };
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // A scene without dialogs (the headless tests) keeps no dialog; the rest works without it.
    if (collection) {
        BottleneckModal* modal = collection->Create<BottleneckModal>(&ModalCollection::bottleneckModal);
        bottleneckModal = modal;
        if (modal) modal->SetHeadline("Current Bottleneck");
    }
}

BottleneckHandler::~BottleneckHandler() {
    // The copy of the dialog belongs to this chain.
    if (BottleneckModal* modal = bottleneckModal.get()) engine::GameObject::Destroy(&modal->gameObject());
}

BottleneckHandler::ProductiveType BottleneckHandler::SlowestKind(const std::array<GigaNumber, 4>& totals) {
    size_t slowest = 0;
    for (size_t i = 1; i < totals.size(); ++i) {
        if (totals[i] < totals[slowest]) slowest = i;
    }
    return KIND_ORDER[slowest];
}

std::string BottleneckHandler::TextOf(ProductiveType type) {
    return Translator::Instance().T(EnglishTextOf(type)) + " ;)";
}

void BottleneckHandler::InitializeAfterEntities(engine::rx::Observable<bool> onCancel, const Positions& spots) {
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
        if (record == performanceStatistics.end() || !record->second.currentPerformance) continue;
        subscriptions.Add(record->second.currentPerformance->ChangeAsObservable(false)
                              .TakeUntil(onCancelSubscriptions)
                              .Subscribe([this](const GigaNumber&) { setBottleneck(); }));
    }
    if (AnimationManager* animations = Animations()) animations->HideBottleneckPointer();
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
    bottleneck = slowest;
    ManageBottleneckPointer();
    onBottleneckChangeSubject->OnNext(bottleneck);
}

engine::rx::Observable<BottleneckHandler::ProductiveType> BottleneckHandler::BottleneckChangeAsObservable(
    bool withLatestValue) const {
    engine::rx::Observable<ProductiveType> stream = onBottleneckChangeSubject->AsObservable();
    return withLatestValue ? stream : stream.Skip(1);
}

void BottleneckHandler::ManageBottleneckPointer() {
    onManageBottleNeckPointer.OnNext(true);
    pointerSubscriptions.Clear();
    AnimationManager* animations = Animations();
    if (!animations) return;
    if (!isIndicationAllowed || !isIndicationAllowed()) {
        animations->HideBottleneckPointer();
        return;
    }
    const engine::Vector3 at = bottleneckPositionLookup.count(bottleneck) ? bottleneckPositionLookup.at(bottleneck)
                                                                           : engine::Vector3{0, -POINTER_Y_OFFSET, 0};
    animations->SetBottleneckPointerPosition(at.x, at.y, at.z);
    Pointer* pointer = animations->GetBottleneckPointer();
    SimpleButton* button = pointer ? pointer->GetPointerButton() : nullptr;
    if (!button) return;
    pointerSubscriptions.Add(button->ButtonClickAsObservable()
                                 .TakeUntil(onCancelSubscriptions)
                                 .TakeUntil(onManageBottleNeckPointer.AsObservable())
                                 .Subscribe([this](const ButtonType&) { OpenBottleneckModal(); }));
}

void BottleneckHandler::ActivateBottleNeck(bool activate) {
    if (activate) {
        ManageBottleneckPointer();
    } else if (AnimationManager* animations = Animations()) {
        animations->HideBottleneckPointer();
    }
}

void BottleneckHandler::showInModal(ProductiveType type) {
    BottleneckModal* modal = bottleneckModal.get();
    if (!modal) return;
    engine::SpritePtr icon;
    switch (type) {
        case Type::StandardFarm:
            if (!WorldAssetHandler::IsShuttingDown()) {
                try {
                    icon = WorldAssetHandler::Instance()->GetPcAssetsCollection(pcId).mainIcon;
                } catch (const std::out_of_range&) {
                    engine::Log::Error("[BottleneckHandler] the chain has no assets for its main icon");
                }
            }
            break;
        case Type::StandardPump: icon = modal->pumpIcon; break;
        case Type::StandardFactory: icon = modal->factoryIcon; break;
        case Type::StandardTransport: icon = modal->transportIcon; break;
    }
    modal->SetBottleneckIcon(icon);
    modal->SetBottleneckText(TextOf(type));
}

void BottleneckHandler::OpenBottleneckModal() {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject("bottleneck_click");
    BottleneckModal* modal = bottleneckModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) return;
    modalSubscriptions.Clear();
    ModalHandler::Instance()->OpenModal(
        modal,
        [this, modal] {
            const engine::rx::Observable<DialogTypes::CloseType> closed = modal->CloseAsObservable();
            modalSubscriptions.Add(BottleneckChangeAsObservable(true)
                                       .TakeUntil(onCancelSubscriptions)
                                       .TakeUntil(closed)
                                       .Subscribe([this](const ProductiveType& type) { showInModal(type); }));
            if (TemplateButton* button = modal->GetOkButton()) {
                modalSubscriptions.Add(button->ButtonClickAsObservable()
                                           .TakeUntil(onCancelSubscriptions)
                                           .TakeUntil(closed)
                                           .Subscribe([modal](const ButtonType&) { modal->Close(); }));
            }
            if (TemplateButton* button = modal->GetStatisticsButton()) {
                modalSubscriptions.Add(button->ButtonClickAsObservable()
                                           .TakeUntil(onCancelSubscriptions)
                                           .TakeUntil(closed)
                                           .Subscribe([this, modal](const ButtonType&) {
                                               modal->Close();
                                               if (!statisticsModalHandler) return;
                                               statisticsModalHandler->selectedDetails = bottleneck;
                                               statisticsModalHandler->OpenStatisticsModal();
                                           }));
            }
        },
        [modal](DialogTypes::CloseType) { modal->Close(); }, onCancelSubscriptions);
}

}  // namespace game
