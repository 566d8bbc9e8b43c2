#include "entities/views/TreeModalHandler.h"

#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "entities/views/TreeModal.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

TreeModal* TreeModalHandler::GetTreeModal() const { return treeModal.get(); }

void TreeModalHandler::OnLoaded() {
    ServiceCalls::Record("TreeModalHandler.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    TreeModal* modal = collection ? collection->Create<TreeModal>(&ModalCollection::treeModal) : nullptr;
    if (!modal) {
        engine::Log::Error("[TreeModalHandler] no tree dialog template");
        return;
    }
    treeModal = modal;
    modal->SetHeadline("Plant a new tree");
    modal->SetPerformanceIncrease(Translator::Instance().T("Additional yield"), "");
}

}  // namespace game
