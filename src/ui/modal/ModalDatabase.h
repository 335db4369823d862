#pragma once

#include "engine/container/Container.h"
#include "ui/modal/Modal.h"

namespace Ui {

/// Makes one kind of modal.
using ModalTemplate = std::unique_ptr<Modal> (*)(Engine::Container&, GenericModalContent, ModalButtons);

struct ModalData {
    QString identifier;
    ModalTemplate modalTemplate;
};

struct ModalDatabase {
    /// "Default" and "Info", which have buttons, and "Toast", which goes by itself.
    static ModalDatabase Shipped();

    /// Null for an unknown identifier.
    ModalTemplate GetModal(const QString& identifier) const;

    std::vector<ModalData> modalData;
};

} // namespace Ui
