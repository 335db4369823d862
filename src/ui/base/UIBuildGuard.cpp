/*
 * Runs an online action or shows the offline notice in its place, checking ForceOfflineMode afresh
 * on each call.
 */
#include "ui/base/UIBuildGuard.h"

#include "data/online/ConnectivityManager.h"
#include "ui/modal/ModalManager.h"

namespace Ui {

bool UIBuildGuard::TryCreate(const Engine::Action& createOnline) const {
    if (_connectivity.ForceOfflineMode) {
        ModalManager::Show("Offline.Plug", {{"ОК"}});
        return false;
    }
    createOnline();
    return true;
}

} // namespace Ui
