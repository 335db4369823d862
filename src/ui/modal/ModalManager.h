#pragma once

#include "ui/modal/ModalDatabase.h"

namespace Ui {

class ModalFactory;

/// Shows every message and question of the game. A request waits until no modal is open, also across a scene change,
/// so a callback that captures something of a scene goes through Owner::Bound.
///
///     ModalManager::Show("Internet", {{"Retry", Bound([this] { Load(); })}, {"Back"}});
///
/// Each form returns the modal made last, which is the requested one only when it did not have to wait.
class ModalManager : public Engine::SceneObject {
public:
    /// The modal of the forms that name none.
    static constexpr auto DefaultIdentifier = "Default";

    explicit ModalManager(ModalFactory& factory) : SceneObject("ModalManager"), _modalFactory(factory) {}

    /// The first one made; raises an error before there is one.
    static ModalManager& Instance();
    static void DomainReset();

    static Modal* Show(const QString& body, std::initializer_list<ModalButton> buttons, const QString& error = {}) {
        return Show(body, ModalButtons(buttons), error);
    }
    static Modal* Show(const QString& body, ModalButtons buttons, const QString& error = {});
    static Modal* Show(const QString& title, const QString& body, ModalButtons buttons);
    static Modal* Show(const QString& title, const QString& body, const QString& format, ModalButtons buttons);
    static Modal* Show(const QString& identifier, GenericModalContent content, ModalButtons buttons);

private:
    void OnCreated() override;
    Engine::Task<> OpenShow(QString identifier, GenericModalContent content, ModalButtons buttons);

    ModalFactory& _modalFactory;
    ModalDatabase _modalDatabase = ModalDatabase::Shipped();
    QPointer<Modal> _modal;
};

} // namespace Ui
