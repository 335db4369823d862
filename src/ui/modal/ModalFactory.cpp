#include "ui/modal/ModalFactory.h"

#include "ui/base/UICanvas.h"

namespace Ui {

Modal& ModalFactory::Create(GenericModalContent content, ModalButtons buttons, ModalTemplate modalTemplate) const {
    // Above any overlay that is opened later, or the modal's buttons could never be reached.
    constexpr double ModalDepth = 1000;

    auto made = modalTemplate(_context, std::move(content), std::move(buttons));
    Modal& modal = *made;
    _uiCanvas.Place(modal);
    Add(std::move(made), _context.Root()).Item().setZ(ModalDepth);
    _uiCanvas.AddElement(modal);
    return modal;
}

} // namespace Ui
