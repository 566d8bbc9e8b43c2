#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TextButton.h"
#include "core/values/GenericWorldTypes.h"
#include "core/values/PcIdCore.h"

namespace game {

class WorldHandler;
class WorldSwitchModal;

// The map's zoomable view: two fingers or the mouse wheel zoom around the pinch midpoint (the pointer
// for the wheel) between minZoom and maxZoom; zoom targets glide into place. While scrollingActive is
// off (the overview lies on top) nothing zooms or glides; zoomed in past maxZoom the view does not scroll.
class PinchableScrollRect : public engine::ScrollRect {
public:
    float minZoom = 0.5f;
    float maxZoom = 1.5f;
    float focusZoom = 2.4f;
    float _zoomLerpSpeed = 10;
    float _currentZoom = 1;
    bool _isPinching = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 0;
    engine::Vector2 _startPinchCenterPosition{};
    engine::Vector2 _startPinchScreenPosition{};
    float _mouseWheelSensitivity = 1;
    bool blockPan = false;
    bool scrollingActive = true;
    engine::Vector3 _targetPosition{};
    bool _isMovingToTargetPosition = false;

    void ZoomTo(engine::Vector3 position, float zoom);
    void ZoomInDetail(engine::Vector3 position) { ZoomTo(position, focusZoom); }
    void ZoomOutDetail(engine::Vector3 position) { ZoomTo(position, maxZoom); }
    void SetScrollingActive(bool active) { scrollingActive = active; }
    // Moves the pivot without moving the rectangle.
    static void SetPivot(engine::RectTransform& rect, engine::Vector2 pivot);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void SetContentAnchoredPosition(engine::Vector2 position) override;

private:
    // The content-local point under the screen point, or none when the content has no size.
    bool ContentPoint(engine::Vector2 screen, engine::Vector2& local) const;
    void StartPinch(engine::Vector2 a, engine::Vector2 b);
    void UpdatePinch(engine::Vector2 a, engine::Vector2 b);
    void MovePivotUnder(engine::Vector2 screen);
};

// Marks one wave pack of the sea.
class WorldSwitchWavePackAnimation : public engine::Component {};

// The sea's wave packs, started together with their phases spread evenly.
class WorldSwitchWavesAnimationControl : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::Animator>> wavePacks;

    // "letsgo" on every wave pack, in list order.
    void StartWaveAnimation();
    // Wave pack i gets the offset i / n.
    void SetAnimationOffset();
};

// The pop-up of a bought land: enter, boost and collect.
class LandPopUp : public engine::Component {
public:
    engine::WeakRef<SimpleButton> closeButton;
    engine::WeakRef<engine::Image> landImage;
    engine::WeakRef<GenericText> landName;
    engine::WeakRef<TextButton> enterButton;
    engine::WeakRef<GenericText> boostText;
    engine::WeakRef<IconTextButton> boostButton;
    engine::WeakRef<DynamicIconText> collectableCashText;
    engine::WeakRef<IconTextButton> collectButton;
    engine::Color32 BoostTextColorInfinite{240, 180, 15, 255};
    engine::Color32 BoostTextColorActive{26, 136, 55, 255};
    engine::Color32 BoostTextColorInactive{40, 40, 40, 255};

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void xButtonClick() { Hide(); }
    bool IsShown() const { return gameObject().activeSelf(); }
    void SetLandIcon(engine::SpritePtr sprite);
    void SetLandHeadline(const std::string& text);
    SimpleButton* GetEnterTemplateButton() const;
    SimpleButton* GetBoostTemplateButton() const;
    SimpleButton* GetCollectTemplateButton() const;
};

// The pop-up of a land for sale.
class LandUnlockPopUp : public engine::Component {
public:
    engine::WeakRef<engine::Image> landImage;
    engine::WeakRef<GenericText> forSale;

    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void SetLandIcon(engine::SpritePtr sprite);
    GenericText* GetForSaleText() const { return forSale.get(); }
};

// One land slot of an island.
class LandUI : public engine::Component {
public:
    engine::WeakRef<IconButton> landButton;
    engine::WeakRef<IconButton> landButtonInactive;
    engine::WeakRef<DynamicIconText> landCounter;
    engine::WeakRef<LandPopUp> landPopUp;
    engine::WeakRef<LandUnlockPopUp> landUnlockPopUp;
    engine::WeakRef<IconTextButton> buyButton;
    engine::WeakRef<engine::GameObject> landCover;

    // The clickable buttons behind the icon companions.
    SimpleButton* GetLandTemplateButton() const;
    SimpleButton* GetLandInactiveTemplateButton() const;
    SimpleButton* GetBuyTemplateButton() const;

    // A slot with its pop-ups hidden and its buy button typed.
    static LandUI* Build(engine::GameObject& parent, const std::string& name);
};

// One island: a world with its land slots.
class IslandUI : public engine::Component {
public:
    struct Land {
        GenericProductionChainTypes::PcTheme productionChainTheme;
        engine::WeakRef<LandUI> landUi;
    };

    std::vector<Land> lands;
    GenericWorldTypes::WorldTheme worldTheme = GenericWorldTypes::WorldTheme::Quenchola;
    engine::WeakRef<GenericText> islandName;

    void InitializeLandUIs(GenericWorldTypes::WorldTheme theme, WorldHandler& worlds);
    // The land states of one opening; every subscription ends when the map closes.
    void HandleSubscriptions(WorldSwitchModal& map, WorldHandler& worlds);
    GenericText* GetIslandName() const { return islandName.get(); }
    LandUI* GetLand(GenericProductionChainTypes::PcTheme theme) const;
    void EndSubscriptions() { openingSubscriptions.Clear(); }

private:
    void applyMode(WorldSwitchModal& map, WorldHandler& worlds, const Land& land, bool isCurrent);
    engine::rx::Subscriptions openingSubscriptions;
};

// The world map: every world an island, every chain a land on it.
// Still lacks: the passive top bar holder WorldSwitchTopBar (super cash, Quenchola and Milkshake cash
// counter buttons).
class WorldSwitchModal : public StandardModal {
public:
    struct Island {
        GenericWorldTypes::WorldTheme worldTheme;
        engine::WeakRef<IslandUI> islandUI;
    };

    engine::WeakRef<WorldSwitchWavesAnimationControl> waveControl;
    engine::WeakRef<PinchableScrollRect> pinchableScrollRect;
    engine::WeakRef<engine::GameObject> nullPoint;
    std::vector<Island> islands;
    engine::rx::Subject<PcId> boostPcSubject;
    engine::rx::Subject<PcId> collectPcCashSubject;
    engine::rx::Subject<PcId> enterPcSubject;

    static engine::Prefab Template();

    // Lays out an island per world and a land per chain, then initialises them.
    void Initialize(WorldHandler& worlds);
    void HandleSubscriptions(WorldHandler& worlds);
    void CloseAllPopUps();
    // Ends every land binding at once (the worlds are going away).
    void EndSubscriptions();
    void SetScrollingActive(bool active);
    // The sea's zoom handling and waves run only while the map is open.
    void SetSeaRunning(bool running);
    // A theme without an island or land throws std::out_of_range.
    void ZoomToIsland(GenericWorldTypes::WorldTheme world);
    void ZoomToLand(GenericWorldTypes::WorldTheme world, GenericProductionChainTypes::PcTheme chain);
    IslandUI* GetIsland(GenericWorldTypes::WorldTheme world) const;

    engine::rx::Observable<PcId> BoostPcAsObservable() const { return boostPcSubject.AsObservable(); }
    engine::rx::Observable<PcId> CollectPcCashAsObservable() const { return collectPcCashSubject.AsObservable(); }
    engine::rx::Observable<PcId> EnterPcAsObservable() const { return enterPcSubject.AsObservable(); }

    void OnOpenModal() override {}

protected:
    void Awake() override;

private:
    void zoomOnObject(engine::GameObject& target, bool isZoomIn);
};

}  // namespace game
