/*
 * Turns the first refused save of a run into one log line and one message; later ones end in Tell.
 */
#include "ui/modal/SaveFailureNotice.h"

#include "data/storage/LocalFileHelper.h"
#include "engine/core/Log.h"
#include "ui/modal/ModalManager.h"

namespace Ui {

using Data::StorageFault;

QString SaveFailureNotice::BodyKey(StorageFault fault) {
    switch (fault) {
    case StorageFault::NoSpace:
        return "Storage.NoSpace";
    case StorageFault::NoPermission:
        return "Storage.NoPermission";
    // An enumerator without a text of its own shares the general one below.
    case StorageFault::Other:
        break;
    }
    return "Storage.Failed";
}

void SaveFailureNotice::Initialize() {
    Data::LocalFileHelper::OnSaveFailed().Subscribe(_owner, [this](StorageFault fault) { Tell(fault); });
}

void SaveFailureNotice::Tell(StorageFault fault) {
    // The flag is set before anything is shown, so a later failure is dropped even when its fault
    // differs.
    if (std::exchange(_told, true)) {
        return;
    }
    Engine::Log::Warning("[Storage] The device refused a save; the player is told once: {0}", BodyKey(fault));
    ModalManager::Show("Storage.NotKept", BodyKey(fault), {{"OK"}});
}

} // namespace Ui
