/*
 * Drives the supervisor screen of one cohort through opening, assigning, hiring and a stop and
 * restart of rendering, then checks which panel holds each card. The cohort control carries out
 * the actions and the screen follows them, so the tests act on the former and read the latter. A
 * card's place is found through its parent object, which is compared with the modal's panels.
 * Floors must exist before anyone is hired onto them, and the screen must be fetched again after
 * rendering has stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "chain/ProductiveEntityModel.h"
#include "onboarding/GuidedStepFixture.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorItemControl.h"
#include "supervisors/SupervisorItemModel.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "supervisors/views/SupervisorModalControl.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "world/scene/WorldAssetHandler.h"

namespace game::testing {
namespace {

using CardState = SupervisorItemModel::SupervisorCardState;

// The supervisor screen of the farm cohort in a running game with two floors, each with a
// supervisor hired onto it.
class SupervisorModalControlTest : public GuidedStepTest {
protected:
    // The order matters: the cohort is reached through floor 0, and the hires need both floors. A
    // failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use these
    // pointers unchecked.
    void SetUp() override {
        BuildFloor(0);
        BuildFloor(1);
        cohort = Floor(0).GetSupervisorCohortControl();
        ASSERT_NE(cohort, nullptr);
        first = HireOnto(0);
        second = HireOnto(1);
        screen = SupervisorModalControl::Of(cohort);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->GetModal(), nullptr);
    }
    // Returns an empty id if the floor has no supervisor afterwards. ASSERT macros cannot be used
    // here, as they need a function that returns void.
    std::string HireOnto(int32_t floor) {
        Hire(Floor(floor), Area::Farm);
        SupervisorControl* hired = Floor(floor).GetSupervisorBoostControl()->supervisorControl;
        return hired ? hired->supervisorModel->id.Value() : "";
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then carries on with
    // its next line.
    void OpenFor(int32_t floor) {
        cohort->OpenSupervisorModal(&Floor(floor));
        ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(screen->GetModal()));
    }
    void Close() {
        screen->GetModal()->Close();
        // Time is advanced after closing so that the next opening does not start in the same
        // moment.
        Advance(1.0);
    }
    // Gives null when the screen has no view for the id, so a missing card fails the comparison
    // with a real panel instead of crashing.
    engine::GameObject* PanelOf(const std::string& id) const {
        SupervisorItemCardView* view = screen->ViewOf(id);
        return view ? view->gameObject().Parent() : nullptr;
    }
    ManagerModal& Modal() const { return *screen->GetModal(); }

    // Plain pointers that own nothing. The cohort stays usable when rendering stops, but the
    // screen pointer must then be replaced.
    SupervisorCohortControl* cohort = nullptr;
    SupervisorModalControl* screen = nullptr;
    std::string first, second;
};

TEST_F(SupervisorModalControlTest, EachFloorShowsOnlyItsOwnSupervisorAndNoneOfTheOthersAsAvailable) {
    OpenFor(0);
    EXPECT_EQ(screen->AssignedId(), first);
    EXPECT_EQ(PanelOf(first), Modal().activeManagerPanel.get());
    // The other floor's card is not destroyed but parked in the dump, from where it can move to
    // the active panel when its own floor is opened.
    EXPECT_EQ(PanelOf(second), Modal().dump.get()) << "floor 1's supervisor is on no panel";
    Close();
    OpenFor(1);
    EXPECT_EQ(screen->AssignedId(), second);
    EXPECT_EQ(PanelOf(second), Modal().activeManagerPanel.get());
    EXPECT_EQ(PanelOf(first), Modal().dump.get());
    EXPECT_EQ(Modal().availableManagersListPanel->ChildCount(), 0u);
}

TEST_F(SupervisorModalControlTest, UnassigningListsTheCardLastAndAHireBesideAnAssignedOneStaysListed) {
    OpenFor(0);
    // The dialog stays open here, so the card, the placeholder and the assigned id must follow the
    // cohort's change without a new opening.
    cohort->UnassignSupervisor(first);
    EXPECT_EQ(screen->AssignedId(), "");
    EXPECT_TRUE(Modal().assignedManagerPlaceholder->activeSelf());
    EXPECT_EQ(PanelOf(first), Modal().availableManagersListPanel.get());
    EXPECT_EQ(screen->CardOf(first)->ItemModel().supervisorCardState.Value(), CardState::Unassigned);

    // Assigning from the list; a hire while the floor has its supervisor stays in the list.
    cohort->AssignSupervisor(first);
    EXPECT_EQ(PanelOf(first), Modal().activeManagerPanel.get());
    EXPECT_FALSE(Modal().assignedManagerPlaceholder->activeSelf());
    auto model = std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, "Cid",
                                                   SupervisorModel::Gender::Male, Area::Farm,
                                                   SupervisorModel::FunctionSet{SupervisorModel::BoostFunction::HarvestSpeed}, ID);
    // The id is read before the move, because the moved-from unique_ptr is null afterwards.
    const std::string hired = model->id.Value();
    engine::Task<void> hire = cohort->HireSupervisor(std::move(model), HireSupervisorControl::HireMode::WithCash);
    // The hire is a task that may need several loop steps. The wait ends at completion or after
    // 5.0, and the ASSERT that follows tells the two apart.
    runtime->Loop().AdvanceUntil([&] { return hire.IsCompleted(); }, 5.0);
    ASSERT_TRUE(hire.IsCompleted());
    EXPECT_EQ(screen->AssignedId(), first) << "the floor keeps its supervisor";
    EXPECT_EQ(PanelOf(hired), Modal().availableManagersListPanel.get());
    EXPECT_EQ(screen->CardOf(hired)->ItemModel().supervisorCardState.Value(), CardState::Unassigned);
}

// A chain out of sight keeps no screen: its dialog and cards go, and the next rendering builds them again.
TEST_F(SupervisorModalControlTest, AChainOutOfSightKeepsNoScreenAndItsNextRenderingBuildsOneWithEveryCard) {
    OpenFor(0);
    // A weak pointer watches the dialog without keeping it alive. A shared one would itself
    // prevent the release that is checked below.
    const std::weak_ptr<engine::GameObject> oldDialog = Modal().gameObject().shared_from_this();
    Run(chain->Hide());
    Run(chain->StopRendering());
    EXPECT_EQ(SupervisorModalControl::Of(cohort), nullptr);
    Advance(1.0);
    EXPECT_TRUE(oldDialog.expired()) << "the dialog of a chain out of sight is freed";

    Run(chain->StartRendering(WorldAssetHandler::Instance()->GetWorldControl(ID)));
    Run(chain->Show());
    // The old pointer belongs to the screen that went away, so every later check has to go through
    // the new one.
    screen = SupervisorModalControl::Of(cohort);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetModal(), nullptr);
    // Nobody was hired since the restart, so both cards must have been rebuilt from supervisors
    // the cohort already had.
    EXPECT_NE(screen->CardOf(first), nullptr);
    EXPECT_NE(screen->CardOf(second), nullptr);
    // Floor 0 was the last one opened before the stop. Opening floor 1 shows that the new dialog
    // places cards by the floor it is given.
    OpenFor(1);
    EXPECT_EQ(screen->AssignedId(), second);
    EXPECT_EQ(PanelOf(second), Modal().activeManagerPanel.get());
}

}  // namespace
}  // namespace game::testing
