#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/state/Singleton.h"
#include "economy/shop/ShopDialog.h"
#include "economy/shop/SmoothScroll.h"
#include "engine/Task.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WeakRef.h"
#include "economy/views/DarkProductOverviewModal.h"
#include "ui/views/dialogs/StandardModal.h"

namespace game {

class GenericText;
class ShopPage;
class TemplateButton;

// The shop dialog: its sections one below the other in one scrolling content, tab buttons at the
// bottom that scroll to a section (the feature toggles hide tabs, never sections), and the chip,
// bottle-cap and cash counters at the top. The inventory tab opens the inventory dialog over the
// shop, since the shop's content has no inventory section.
class NewShopModal : public StandardModal, public ShopDialog {
public:
    static constexpr size_t PAGE_COUNT = 5;
    // One tab per section and the inventory's.
    static constexpr size_t TAB_COUNT = 6;
    static constexpr int32_t INVENTORY_TAB = 5;
    static constexpr float SECTION_GAP = 40;

    std::vector<engine::WeakRef<ShopPage>> pages;
    std::vector<engine::WeakRef<TemplateButton>> buttons;
    engine::WeakRef<engine::ScrollRect> scrollController;
    engine::WeakRef<engine::GameObject> scrollableContent;
    TopbarCounters counters;
    std::array<bool, TAB_COUNT> enabledFeatures{true, true, true, true, true, true};
    int32_t selectedPageIndex = 1;

    // Shows the tabs of the enabled features and selects the first of them.
    void initialize();

    size_t PageCount() const override;
    ShopPageSurface& Page(size_t index) override;
    void SetPage(int32_t index) override;
    void LerpToPosition(float x, float y) override;
    void SetScrollPosition(float y) override;
    void SetContentHeight(float height) override;
    void SetChipsCounter(int64_t value) override;
    void SetSuperCashCounter(int64_t value) override;
    void SetMoneyCounter(const GigaNumber& value) override;
    engine::rx::Observable<int32_t> SectionChangeAsObservable() const override {
        return sectionChangeSubject.AsObservable();
    }

    // The content's position, 0 at the top.
    float ScrollPosition() const;
    bool IsScrolling() const { return lastLerp.has_value(); }
    // Places the pages one below the other by their heights.
    void LayOutPages();

    static engine::Prefab Template();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnOpenModal() override;
    void OnCloseModal() override;

private:
    float maxScroll() const;
    void onTabClick(int32_t index);

    engine::rx::Subject<int32_t> sectionChangeSubject;
    std::optional<SmoothScroll> lastLerp;
    float contentHeight = 0;
    // Ended by every initialize.
    engine::rx::Subscriptions tabSubscriptions;
    engine::rx::Subscriptions toggleSubscriptions;
};

// Opens the shop dialog for the shop: made once from its template when the views load.
class ShopPresenter : public Singleton<ShopPresenter> {
public:
    engine::Task<void> OnLoaded();
    NewShopModal* GetModal() const { return shopModal.get(); }

private:
    engine::WeakRef<NewShopModal> shopModal;
};

}  // namespace game
