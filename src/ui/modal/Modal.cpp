/*
 * Keeps an application-wide list of the modals that have joined it, which tells whether a new one
 * has to wait.
 */
#include "ui/modal/Modal.h"

#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"

namespace Ui {
namespace {

struct OpenModals : QList<QPointer<Modal>> {};

} // namespace

QString Modal::Title() const {
    return Engine::Localization::Find(_modalContent.Title).value_or(QString());
}

bool Modal::IsAnyOpen() {
    auto& open = Engine::AppState<OpenModals>();
    // Closing does not touch the list, so destroyed and disabled modals are dropped here, before
    // the answer.
    open.removeIf([](const QPointer<Modal>& modal) { return !modal || !modal->IsEnabled(); });
    return !open.isEmpty();
}

void Modal::JoinOpenModals() {
    Engine::AppState<OpenModals>().append(this);
}

} // namespace Ui
