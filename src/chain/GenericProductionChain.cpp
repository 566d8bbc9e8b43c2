/*
 * Runs one land through purchase, idle income, boosts and prestige. Loading credits the time away,
 * and a repeating accrual then moves elapsed time from the idle ticker into two stored figures,
 * idle seconds and collectable cash. Once the chain renders, a check of those figures may ask
 * IdleCashHandler to open its dialog, whose choice comes back to CollectIdleCash; that empties
 * both figures before it pays into the world's money counter, directly or after an ad. These paths
 * share the metrics object, which the constructor leaves null, so it has to be set before they
 * run.
 */
#include "chain/GenericProductionChain.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "chain/ChainSignals.h"
#include "core/state/InfoBanners.h"
#include "chain/EntityEnvironment.h"
#include "chain/IdleCashHandler.h"
#include "chain/actions/BoostIncomeAction.h"
#include "chain/actions/BuyLandAction.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/values/PlayTimeSingleton.h"
#include "core/values/SaturatingMath.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/RxTime.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

constexpr float BANNER_SECONDS = 1.5f;
constexpr int32_t IDLE_CASH_POPUP_SECONDS = 2;

VIPManager* Vip() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->VipManager.get() : nullptr;
}

// The permanent VIP or the permanent income boost.
bool IsEntitled() {
    VIPManager* vip = Vip();
    return vip && vip->HasIncomeBoostForever();
}

void Banner(const std::string& text) {
    InfoBanners::Show(Translator::Instance().T(text), BANNER_SECONDS);
}

BoostItem* FirstOfType(const BoostItemGroup& ledger, BoostItem::BoostItemType type) {
    const std::vector<BoostItem*> found = ledger.GetBoostsByTypes({type});
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// The number is read from the member productionChainConfig, because the parameter config has been
// moved from by then. This works because members are initialised in the order of their
// declaration, and the config is declared before pcNumber; swapping the two in the class would
// read a config that is not yet built.
GenericProductionChain::GenericProductionChain(PcId pcId, std::string baseKey,
                                               WorldConfigHandler::ProductionChainConfig config,
                                               GenericWorld* world)
    : baseKey(std::move(baseKey)),
      productionChainConfig(std::move(config)),
      pcNumber(productionChainConfig.productionChainIndex),
      pcId(pcId),
      world(world) {}

// Defined here and not in the class because the header just forward-declares GenericPCOnboarding,
// and the unique_ptr that owns it needs the full type to delete it.
GenericProductionChain::~GenericProductionChain() = default;

WorldControlTypes::Skin GenericProductionChain::TranslatePcThemeToWorldSkin(PcTheme theme) {
    const auto n = static_cast<int32_t>(theme);
    return n >= 1 && n <= 4 ? static_cast<WorldControlTypes::Skin>(n)
                            : WorldControlTypes::Skin::QuencholaGlimberry;
}

EnumType<GenericPCMetrics::PcBuildMode>& GenericProductionChain::GetPcBuildMode() {
    return *metrics->buildMode;
}

void GenericProductionChain::OnPcWasBought() {
    metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::Bought);
    if (world) world->OnPcWasBought(pcId);
}

void GenericProductionChain::OnReadyToBuy() {
    if (metrics->buildMode->Value() == GenericPCMetrics::PcBuildMode::OnlyLandscape) {
        metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::ReadyToBuy);
    }
}

void GenericProductionChain::OnAllPcLoaded() {
    metrics->OnAllPcsLoaded();
}

engine::Task<void> GenericProductionChain::OnBuyPc() {
    if (!world || !world->worldMetrics) co_return;
    // The payment comes first and a refusal ends the purchase here: no land is logged, no closing
    // of the map is requested and no chain is switched.
    if (!BuyLandAction(*this).Execute().Ok()) co_return;
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogNewLand(pcId);
    if (ChainSignals* signals = ChainSignals::Get())
        signals->worldMapCloseRequested.OnNext(ChainSignals::MapClose::LandBought);
    // The world handler may go away while the switch runs; keep what the switch needs by value.
    const PcId bought = pcId;
    if (WorldHandler* handler = world->GetWorldHandler())
        co_await handler->SwitchProductionChain(bought, false);
}

// The first accrual credits the time the game was closed; the timer credits a chain kept loaded
// but not shown.
engine::Task<void> GenericProductionChain::load() {
    // Runs before handlePurchasedBoosts may change the ledger, so the time away is weighted by the
    // boosts found at load.
    calculateAvailableIdleCash();
    // Drops the timer and the entitlement stream of an earlier load, which would otherwise run
    // beside the new ones. It has to stay ahead of handlePurchasedBoosts, which adds to the same
    // set.
    loadSubscriptions.Clear();
    loadSubscriptions.Add(engine::rx::Interval(IDLE_ACCRUAL_PERIOD_SECONDS)
                              .TakeUntil(onUnloaded.AsObservable())
                              .Subscribe([this](const int64_t&) { calculateAvailableIdleCash(); }));
    handlePurchasedBoosts();
    co_return;
}

// Resumes count only once the first check, a second after the start, has run.
engine::Task<void> GenericProductionChain::startRendering(WorldControl*) {
    renderingSubscriptions.Clear();
    auto stopped = onStopRendering.AsObservable();
    renderingSubscriptions.Add(
        engine::rx::Timer(COLLECT_CHECK_DELAY_SECONDS).TakeUntil(stopped).Subscribe([this, stopped](const int64_t&) {
            checkCollectIdleCash();
            PersistentSavegame* store = PersistentSavegame::IsShuttingDown() ? nullptr : PersistentSavegame::Instance();
            if (!store) return;
            renderingSubscriptions.Add(store->OnResumeAsObservable().TakeUntil(stopped).Subscribe(
                [this](const bool&) { checkCollectIdleCash(); }));
        }));
    co_return;
}

// Works on the span since the previous call: with 5 seconds on the ticker it runs from now - 5 to
// now. Off screen the span is added whatever its length, so ten timer rounds of 5 seconds gather
// 50, and one more passes the dialog's threshold.
void GenericProductionChain::calculateAvailableIdleCash() {
    GenericPCMetrics& m = *metrics;
    const int64_t elapsed = m.idleTicker.Value();
    const int64_t now = PlayTimeSingleton::GetUTCTime();
    const int64_t start = now - elapsed;
    // Renewed every time, also on screen, so that time on screen never counts as idle.
    m.idleTicker.KeepAlive();
    // A chain already on screen gets one chance to credit time away. With 50 seconds or fewer on
    // the first run nothing is added, yet the flag is set so that later rounds leave at once; with
    // 51 the span falls through to the sums below.
    if (HasLifeTimeStateReached(LifeTimeState::IsRendered)) {
        if (firstTimeCalculated) return;
        if (elapsed <= IDLE_SECONDS_THRESHOLD) {
            firstTimeCalculated = true;
            return;
        }
    }
    // The saturating sum stays at its limit after a very long absence instead of overflowing,
    // which could turn the count negative and keep the dialog shut.
    m.idleSeconds.SetValue(SaturatingAdd(m.idleSeconds.Value(), elapsed));
    // The idle income already carries the boost factor of its last computation: the span weights
    // the unboosted income instead, so that a boost counts once.
    m.collectableIdleCash.SetValue(m.collectableIdleCash.Value() +
                                   m.boosts->CalculateBoostFactorInTimeRange(start, now, m.UnboostedIdleIncome()));
    firstTimeCalculated = true;
}

void GenericProductionChain::checkCollectIdleCash() {
    if (metrics->idleSeconds.Value() <= IDLE_SECONDS_THRESHOLD) return;
    // The negated comparison turns away NaN as well as zero and below.
    if (!(metrics->collectableIdleCash.Value().ToDouble() > 0)) return;
    if (IdleCashHandler* dialog = IdleCashHandler::IsShuttingDown() ? nullptr : IdleCashHandler::Instance())
        dialog->OpenCollectIdleCashModal(pcId);
}

namespace {

// The payout follows this test, while the dialog promises 2x Free on its own one,
// IdleCashHandler::hasIdleCashEntitlement. A change to what counts as entitled has to keep the two
// in step, or the label and the payment differ.
bool OwnsIdleCashEntitlement() {
    GameState* root = GameState::InstanceIfExists();
    VIPManager* vip = root ? root->VipManager.get() : nullptr;
    if (!vip) return false;
    return vip->HasFreeIdleCashDoubling();
}

}  // namespace

// The amount leaves the saved figures at once and belongs to this collect alone, so that a
// second collect, or a save, while an ad plays can neither take it nor double it.
void GenericProductionChain::CollectIdleCash(CollectMode collectMode) {
    // Taken as a copy because the stored value is zeroed next and the payout paths below still
    // need it. A second call before new cash gathers reads zero and ends at the test.
    const GigaNumber amount = metrics->collectableIdleCash.Value();
    if (!(amount > GigaNumber())) return;
    metrics->collectableIdleCash.SetValue(GigaNumber());
    metrics->idleSeconds.SetValue(0);
    switch (collectMode) {
        case CollectMode::Default:
            collectIdleCash(amount, false);
            return;
        case CollectMode::WithBottlecaps:
            // The dialog took the bottle caps before it chose this mode.
            onCollectIdleCashWithBottlecaps(amount);
            return;
        case CollectMode::WithAd:
            // Leaves the switch: the ad mode is settled below, in the order entitlement, available
            // ad, plain amount. With 100 waiting, that pays 200 at once, 200 or 100 after the ad's
            // answer, or 100 at once.
            break;
    }
    if (OwnsIdleCashEntitlement()) {
        collectIdleCash(amount * GigaNumber(IdleCashHandler::AD_FACTOR), true);
        return;
    }
    GameState* root = GameState::InstanceIfExists();
    if (root && root->AdManager && root->AdManager->GetIsAdAvailable().Value()) {
        collectIdleCashWithAd(amount);
        return;
    }
    collectIdleCash(amount, false);
}

// Lets the ad's answer and a time-out compete for one payout: both callbacks share the Waiting
// record, and the first to set settled pays while the other returns. For 100 waiting, a watched ad
// pays 200; silence for 180 seconds pays 100, and an answer after that pays nothing more. The
// caller must have checked the game state and its AdManager, which are used here without a test.
void GenericProductionChain::collectIdleCashWithAd(const GigaNumber& amount) {
    struct Waiting {
        GigaNumber amount;
        bool settled = false;
        engine::MainLoop::Id timeout = 0;
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->amount = amount;
    // Held weakly, since a strong copy in the callbacks would keep the token valid after the chain
    // is destroyed. Once it has expired, the captured this may not be used.
    std::weak_ptr<const bool> living = alive;
    // An ad network that has nothing to show never answers.
    waiting->timeout = engine::MainLoop::Current().After(AD_ANSWER_TIMEOUT_SECONDS, [this, living, waiting] {
        if (waiting->settled || living.expired()) return;
        waiting->settled = true;
        engine::Log::Warning("[GenericProductionChain] The idle-cash ad of " + pcId.GetShortId() +
                             " did not answer; the plain amount is paid");
        collectIdleCash(waiting->amount, false);
    });
    // Asked after the timer is set, so that waiting->timeout holds the id to cancel even if the
    // answer comes within this call.
    GameState::InstanceIfExists()->AdManager->UserChoseToWatchAd(
        [this, living, waiting](bool adWatched) {
            if (waiting->settled || living.expired()) return;
            waiting->settled = true;
            if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) loop->Cancel(waiting->timeout);
            onCollectIdleCash(waiting->amount, adWatched);
        },
        AdManager::AdContext::AdBoostCollectIdleCash);
}

void GenericProductionChain::onCollectIdleCash(const GigaNumber& amount, bool adWatched) {
    if (adWatched) {
        collectIdleCash(amount * GigaNumber(IdleCashHandler::AD_FACTOR), true);
    } else {
        collectIdleCash(amount, false);
    }
}

void GenericProductionChain::onCollectIdleCashWithBottlecaps(const GigaNumber& amount) {
    collectIdleCash(amount * GigaNumber(IdleCashHandler::BOTTLECAPS_FACTOR), true);
}

// The saved figures were emptied when the collect began; emptying them again here would drop
// what gathered while an ad played.
void GenericProductionChain::collectIdleCash(const GigaNumber& amount, bool showMilestone) {
    if (showMilestone) {
        const std::string headline = Translator::Instance().T("Congrats");
        engine::Log::Info("[GenericProductionChain] Congratulation pop-up (2 s): " + headline + " " + amount.ToString());
        MilestonePopups::Show(headline, amount.ToString(), IconTypes::IconId::Cash, IDLE_CASH_POPUP_SECONDS);
    }
    if (!world || !world->worldMetrics) {
        engine::Log::Error("[GenericProductionChain] no wallet for the idle cash of " + pcId.GetShortId());
        return;
    }
    world->worldMetrics->moneyCounter->ObtainMoney(GameEvent::EventType::ObtainMoneyIdleCash, amount, pcId, true);
}

void GenericProductionChain::BoostIncome(BoostMode boostMode) {
    switch (boostMode) {
        case BoostMode::WithBottleCaps: {
            BoostIncomeAction(*this).Execute();
            return;
        }
        case BoostMode::WithAd: {
            // Tested before the ad is requested, so that an entitled player is not made to watch
            // one.
            if (IsEntitled()) {
                Banner("Boosted permanently");
                return;
            }
            GameState* root = GameState::InstanceIfExists();
            if (!root || !root->AdManager) {
                engine::Log::Error("[GenericProductionChain] no ad mediator for the income boost");
                return;
            }
            const std::weak_ptr<const bool> token = alive;
            root->AdManager->UserChoseToWatchAd(
                [this, token](bool watched) {
                    if (!token.expired()) onActivateBoost(watched);
                },
                AdManager::AdContext::AdBoostIncome);
            return;
        }
    }
}

// Asks for the entitlement again because it may have been gained while the ad ran: BoostIncome
// sends entitled players away before the ad starts.
void GenericProductionChain::onActivateBoost(bool adWatched) {
    if (!adWatched || !metrics || !metrics->boosts) return;
    Banner("Boosted for +2h");
    // Equal boosts merge: a second one while the first runs adds its 2 hours to it.
    metrics->boosts->AddBoostItem(IsEntitled() ? BoostItemFactory::NewAdditionalPermanentBoostItem()
                                               : BoostItemFactory::NewAdBoostItem());
}

void GenericProductionChain::OnAdBoostButtonClick() {
    if (ChainSignals* signals = ChainSignals::Get()) signals->adBoostDialogRequested.OnNext(pcId);
}

// Follows the entitlement stream and brings the ledger in line with each value. Owned adds the
// endless boost unless the first income boost found is endless already; a timed one does not count
// as that. Not owned removes the endless boost and the additional permanent one, but leaves a
// timed income boost to run out.
void GenericProductionChain::handlePurchasedBoosts() {
    if (!metrics || !metrics->boosts) return;
    VIPManager* vip = Vip();
    auto entitled = vip ? vip->IncomeBoostForeverAsObservable() : engine::rx::Observable<bool>::Return(false);
    loadSubscriptions.Add(entitled.TakeUntil(onUnloaded.AsObservable()).Subscribe([this](const bool& owned) {
        BoostItemGroup& ledger = *metrics->boosts;
        BoostItem* income = FirstOfType(ledger, BoostItem::BoostItemType::IncomeBoost);
        if (owned) {
            if (!income || !income->isInfinite) ledger.AddBoostItem(BoostItemFactory::NewInfiniteIncomeBoostItem());
            return;
        }
        if (income && income->isInfinite) ledger.DeleteBoostItem(*income);
        if (BoostItem* extra = FirstOfType(ledger, BoostItem::BoostItemType::PermanentBooster))
            ledger.DeleteBoostItem(*extra);
    }));
}

void GenericProductionChain::UpdatePrestigeLevel() {
    if (!FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value()) return;
    if (metrics->isMaxPrestige.Value()) {
        Banner("You already have the maximum prestige level!");
        return;
    }
    engine::Forget(onConfirmPrestigeUpdate(true), "GenericProductionChain.UpdatePrestigeLevel");
}

engine::Task<void> GenericProductionChain::onConfirmPrestigeUpdate(bool confirmed) {
    if (!confirmed) co_return;
    if (ChainSignals* signals = ChainSignals::Get())
        signals->worldMapCloseRequested.OnNext(ChainSignals::MapClose::PrestigeStarted);
    // Kept to see whether the upgrade took effect: a level going from 3 to 4 leads on to the
    // reset, while 3 staying 3 ends the task.
    const int32_t before = metrics->prestigeLevel->Value();
    metrics->UpgradePrestigeLevel();
    // At the maximum the level stays; a reset then would only take the player's chain away.
    if (metrics->prestigeLevel->Value() == before) {
        engine::Log::Info("[GenericProductionChain] prestige at its maximum, the chain is not reset");
        co_return;
    }
    // Logged before the reset, because the metrics passed here belong to the chain that the reset
    // replaces.
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogPrestigeUpgrade(*metrics);
    // The reset replaces this chain: only copies are used from here on.
    GenericWorld* owner = world;
    const PcId reset = pcId;
    if (owner) co_await owner->ResetPc(reset);
}

WorldControl* GenericProductionChain::GetWorldControl() const {
    return worldControl.get();
}

}  // namespace game
