/*
 * Turns requests for a modal into routines that wait until none is open and then make it through
 * the factory. The Show forms all end in the one that takes an identifier, which runs OpenShow on
 * the registered manager. A manager must have been created before the first Show, or Instance
 * raises an error.
 */
#include "ui/modal/ModalManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "ui/modal/ModalFactory.h"

namespace Ui {
namespace {

QPointer<ModalManager>& Registered() {
    return Engine::AppState<QPointer<ModalManager>>();
}

} // namespace

ModalManager& ModalManager::Instance() {
    if (!Registered()) {
        throw Engine::Error("There is no ModalManager yet: bind one in the project's installer.");
    }
    return *Registered();
}

void ModalManager::DomainReset() {
    Registered().clear();
}

// The first manager stays registered; a later one destroys itself while the first is alive.
void ModalManager::OnCreated() {
    if (Registered()) {
        Destroy();
    } else {
        Registered() = this;
    }
}

Modal* ModalManager::Show(const QString& body, ModalButtons buttons, const QString& error) {
    return Show(DefaultIdentifier, GenericModalContent{.Body = body, .Error = error}, std::move(buttons));
}

Modal* ModalManager::Show(const QString& title, const QString& body, ModalButtons buttons) {
    return Show(title, body, QString(), std::move(buttons));
}

Modal* ModalManager::Show(const QString& title, const QString& body, const QString& format, ModalButtons buttons) {
    return Show(DefaultIdentifier, GenericModalContent{.Title = title, .Body = body, .Format = format},
                std::move(buttons));
}

Modal* ModalManager::Show(const QString& identifier, GenericModalContent content, ModalButtons buttons) {
    ModalManager& manager = Instance();
    manager.StartRoutine(manager.OpenShow(identifier, std::move(content), std::move(buttons)));
    // After a request that has to wait, this is still the earlier modal, or null if there is none.
    return manager._modal;
}

// The parameters are taken by value because the routine may go on long after the caller's strings
// are gone.
Engine::Task<> ModalManager::OpenShow(QString identifier, GenericModalContent content, ModalButtons buttons) {
    co_await Engine::WaitUntil([] { return !Modal::IsAnyOpen(); });
    if (const ModalTemplate modalTemplate = _modalDatabase.GetModal(identifier)) {
        _modal = &_modalFactory.Create(std::move(content), std::move(buttons), modalTemplate);
    } else {
        // An unknown identifier shows nothing and leaves _modal as it was.
        Engine::Log::Error("Error! Failed to get a modal prefab with the identifier: {0}. Ensure that the identifier "
                           "matches the one in the database",
                           identifier);
    }
}

} // namespace Ui
