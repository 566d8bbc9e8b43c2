# Sources kept out of the unity batches: their file-local helpers share names with another source of
# the same batch. Most still compile in groups (the end of this file).
set(QUENCHOLA_UNITY_SKIP
  bench/HeadlessGameBench.cpp
  src/ads/IronSourceAdManager.cpp
  src/ads/RewardedAdControl.cpp
  src/ads/SpinnerRewards.cpp
  src/ads/views/ForcedAdSpinnerModal.cpp
  src/ads/views/ForcedAdSpinnerModalHandler.cpp
  src/chain/BalancingHandler.cpp
  src/chain/PcLifetimeHook.cpp
  src/chain/views/BottleneckModal.cpp
  src/chain/views/BuildControl.cpp
  src/chain/views/CollectIdleCashModal.cpp
  src/chain/views/CollectIdleCashPresenter.cpp
  src/chain/views/DetailStatisticsElement.cpp
  src/chain/views/DetailStatisticsElementControl.cpp
  src/chain/views/PrestigeModal.cpp
  src/chain/views/PrestigeModalHandler.cpp
  src/chain/views/QuencholaHorizontalItem.cpp
  src/chain/views/QuencholaUpgradeModal.cpp
  src/chain/views/StatisticsModal.cpp
  src/chain/views/StatisticsModalHandler.cpp
  src/core/savegame/PatchHandler.cpp
  src/core/savegame/PersistentSavegame.cpp
  src/core/savegame/PersistentSavegameTransfer.cpp
  src/core/savegame/SavegameCondition.cpp
  src/core/savegame/SavegameNode.cpp
  src/core/state/ServiceCalls.cpp
  src/core/values/TextTranslation.cpp
  src/economy/boosts/InventoryManager.cpp
  src/economy/items/CurrencyPackControls.cpp
  src/economy/items/InstantCashItemControl.cpp
  src/economy/rewards/RewardHandler.cpp
  src/economy/shop/ShopManager.cpp
  src/economy/shop/ShopRemoteConfigHandler.cpp
  src/economy/slotmachine/SlotmachinePayout.cpp
  src/economy/views/BuyItemModal.cpp
  src/economy/views/NewShopModal.cpp
  src/economy/views/ProductOfferModal.cpp
  src/economy/views/RewardContainer.cpp
  src/economy/views/RewardModal.cpp
  src/economy/views/RewardModalProgressbar.cpp
  src/economy/views/RewardPresenter.cpp
  src/economy/views/RewardSceneViews.cpp
  src/economy/views/ShopPage.cpp
  src/economy/views/SlotmachineModal.cpp
  src/economy/views/SlotmachinePresenter.cpp
  src/economy/views/VoucherModalControl.cpp
  src/economy/wallets/SupercashCounter.cpp
  src/engine/Http.cpp
  src/engine/ui/Input.cpp
  src/engine/ui/Physics2D.cpp
  src/engine/ui/Renderer.cpp
  src/entities/farm/TreeHandler.cpp
  src/entities/pump/CaveManager.cpp
  src/entities/views/BeachSellerModalControl.cpp
  src/entities/views/BeachUpgradeModalControl.cpp
  src/entities/views/QuencholaFactoryControl.cpp
  src/entities/views/QuencholaFarmTransport.cpp
  src/entities/views/QuencholaPumpControl.cpp
  src/entities/views/TreeModal.cpp
  src/entities/views/TreeModalHandler.cpp
  src/liveops/offers/IAPManager.cpp
  src/liveops/offers/IapOfferItemControl.cpp
  src/liveops/offers/IapOfferTinyModel.cpp
  src/liveops/remoteconfig/FeatureToggles.cpp
  src/liveops/views/MessagingModalControl.cpp
  src/liveops/views/OfferModalHandler.cpp
  src/onboarding/steps/ButtonRevealSteps.cpp
  src/onboarding/steps/EntityRevealSteps.cpp
  src/onboarding/steps/StandardPCOnboarding.cpp
  src/onboarding/steps/WorkerClickSteps.cpp
  src/onboarding/views/OnboardingPersonControl.cpp
  src/services/player/LinkManager.cpp
  src/services/player/SoundManager.cpp
  src/services/views/DebugModal.cpp
  src/services/views/ScriptedPlayer.cpp
  src/services/views/SettingsModal.cpp
  src/services/views/TestingModal.cpp
  src/services/views/TestingPresenter.cpp
  src/supervisors/SupervisorCohortControl.cpp
  src/supervisors/views/ManagerModal.cpp
  src/ui/views/ButtonClickReporter.cpp
  src/ui/views/dialogs/AnnouncementModal.cpp
  src/ui/views/dialogs/LoadingModal.cpp
  src/ui/views/dialogs/MilestoneCollectionModal.cpp
  src/ui/views/dialogs/MilestoneModal.cpp
  src/ui/views/hud/BoostPanel.cpp
  src/ui/views/hud/BottomBar.cpp
  src/ui/views/hud/NotificationBar.cpp
  src/ui/views/hud/ScrollBar.cpp
  src/ui/views/hud/TopBar.cpp
  src/ui/views/localisation/DynamicText.cpp
  src/world/scene/WorldLogic.cpp
  src/world/views/WorldSwitchModal.cpp
  src/world/worlds/WorldDataLoader.cpp
  tests/ads/AdManagerTest.cpp
  tests/ads/AdMobManagerTest.cpp
  tests/ads/AdNetworkAdaptersTest.cpp
  tests/app/desktop/SettingsDialogTest.cpp
  tests/chain/BottleneckHandlerTest.cpp
  tests/chain/ChainSavedValuesTest.cpp
  tests/chain/GenericFarmTest.cpp
  tests/chain/IdleCashTest.cpp
  tests/chain/IncomeBoostTest.cpp
  tests/chain/PcLifetimeHookTest.cpp
  tests/chain/PrestigeTest.cpp
  tests/chain/ProductiveEntityTest.cpp
  tests/chain/ShippedBalancingTablesTest.cpp
  tests/chain/StandardProductionChainTest.cpp
  tests/chain/actions/ActionsTest.cpp
  tests/chain/actions/ChainActionsTest.cpp
  tests/chain/views/QuencholaUpgradeModalTest.cpp
  tests/chain/views/StatisticsModalHandlerTest.cpp
  tests/chain/views/UpgradeModalHandlerTest.cpp
  tests/core/savegame/PatchHandlerTest.cpp
  tests/core/savegame/PersistentSavegameTest.cpp
  tests/core/savegame/SavegameTransferTest.cpp
  tests/core/values/GigaNumberTest.cpp
  tests/core/values/ObservableTypeTest.cpp
  tests/core/values/PlayTimeTest.cpp
  tests/core/values/SaturatingCastTest.cpp
  tests/core/values/TickerObservableTypeTest.cpp
  tests/economy/boosts/BoostCatalogueTest.cpp
  tests/economy/boosts/BoostItemGroupTest.cpp
  tests/economy/boosts/InventoryTest.cpp
  tests/economy/items/CurrencyPacksTest.cpp
  tests/economy/items/InstantCashTest.cpp
  tests/economy/items/ItemControlTest.cpp
  tests/economy/items/ItemRecordsTest.cpp
  tests/economy/rewards/RewardHandlerTest.cpp
  tests/economy/shop/VipItemsTest.cpp
  tests/economy/slotmachine/SlotmachineHandlerTest.cpp
  tests/economy/slotmachine/SlotmachinePayoutTest.cpp
  tests/economy/views/RewardModalTest.cpp
  tests/economy/views/ShopDialogViewTest.cpp
  tests/economy/wallets/WalletsTest.cpp
  tests/engine/FrameListOrderTest.cpp
  tests/engine/HttpTest.cpp
  tests/engine/SceneTest.cpp
  tests/entities/FloorStackAndTransportTest.cpp
  tests/entities/PumpCaveTest.cpp
  tests/entities/StandardFactoryTest.cpp
  tests/entities/StandardFarmTest.cpp
  tests/entities/TreeHandlerTest.cpp
  tests/entities/actions/EntityActionsTest.cpp
  tests/entities/views/FarmFloorViewsTest.cpp
  tests/entities/views/QuencholaFarmBackgroundTest.cpp
  tests/liveops/offers/IapOfferItemControlTest.cpp
  tests/liveops/offers/IapOfferModelTest.cpp
  tests/liveops/offers/OfferListTest.cpp
  tests/liveops/store/InAppStoreTest.cpp
  tests/onboarding/DialogueStepsTest.cpp
  tests/onboarding/OnboardingStepWalkTest.cpp
  tests/onboarding/RevealStepsTest.cpp
  tests/services/analytics/StatisticsTrackingTest.cpp
  tests/services/events/EventHandlerTest.cpp
  tests/services/events/GameEventTest.cpp
  tests/services/player/SoundManagerTest.cpp
  tests/supervisors/BoostManagerUpgradeManagerTest.cpp
  tests/supervisors/SupervisorCandidatesTest.cpp
  tests/supervisors/SupervisorCohortTest.cpp
  tests/supervisors/SupervisorFigureTest.cpp
  tests/supervisors/SupervisorHireAndSaleTest.cpp
  tests/supervisors/SupervisorModelTest.cpp
  tests/ui/dialogs/ConfirmationDialogueTest.cpp
  tests/ui/localisation/TextElementsTest.cpp
  tests/ui/views/dialogs/AnimationManagerTest.cpp
  tests/ui/views/dialogs/ModalHandlerTest.cpp
  tests/ui/views/widgets/IconsTest.cpp
  tests/ui/views/widgets/SmallWidgetsTest.cpp
  tests/ui/widgets/ButtonsTest.cpp
  tests/ui/widgets/ProgressbarTest.cpp
  tests/world/map/WorldMapTest.cpp
  tests/world/scene/CameraTest.cpp
  tests/world/scene/EntityNavigationTest.cpp
  tests/world/worlds/WorldConfigHandlerTest.cpp
  tests/world/worlds/WorldHandlerTest.cpp
)
list(TRANSFORM QUENCHOLA_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)
set(QUENCHOLA_UNITY_DIRECTORIES ${CMAKE_SOURCE_DIR})
foreach(dir tests tests/fuzz bench)
  get_directory_property(added DIRECTORY ${CMAKE_SOURCE_DIR} SUBDIRECTORIES)
  if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST added)
    list(APPEND QUENCHOLA_UNITY_DIRECTORIES ${CMAKE_SOURCE_DIR}/${dir})
  endif()
endforeach()
set_source_files_properties(${QUENCHOLA_UNITY_SKIP} DIRECTORY ${QUENCHOLA_UNITY_DIRECTORIES}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# Skipped sources whose file-local names do not meet compile in groups of their own, one source each:
# a lone source pays for all the headers it includes.
if(CMAKE_UNITY_BUILD)
  include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake)
  set(group_index 0)
  foreach(group ${QUENCHOLA_UNITY_GROUPS})
    string(REPLACE "=" ";" group ${group})
    list(GET group 0 group_target)
    list(GET group 1 group_sources)
    string(REPLACE "," ";" group_sources ${group_sources})
    math(EXPR group_index "${group_index} + 1")
    if(NOT TARGET ${group_target})
      continue()
    endif()
    get_target_property(group_dir ${group_target} SOURCE_DIR)
    get_target_property(target_sources ${group_target} SOURCES)
    set(group_file ${CMAKE_BINARY_DIR}/unity-groups/${group_target}_${group_index}.cxx)
    set(group_text "")
    set(group_members "")
    foreach(source ${group_sources})
      set(source ${CMAKE_SOURCE_DIR}/${source})
      if(NOT source IN_LIST target_sources)
        message(FATAL_ERROR "cmake/UnityGroups.cmake: ${source} is no source of ${group_target} (scripts/unity-groups.py)")
      endif()
      string(APPEND group_text "#include \"${source}\"\n")
      list(APPEND group_members ${source})
    endforeach()
    file(CONFIGURE OUTPUT ${group_file} CONTENT "${group_text}")
    target_sources(${group_target} PRIVATE ${group_file})
    set_source_files_properties(${group_members} DIRECTORY ${group_dir} PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${group_file} DIRECTORY ${group_dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endif()
