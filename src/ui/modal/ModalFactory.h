#pragma once

#include "ui/factories/FactoryBase.h"
#include "ui/modal/ModalDatabase.h"

namespace Ui {

/// Opens a modal and registers it, so that a scene change closes it. It leaves UIElement's flags alone.
class ModalFactory : public FactoryBase {
public:
    using FactoryBase::FactoryBase;

    Modal& Create(GenericModalContent content, ModalButtons buttons, ModalTemplate modalTemplate) const;
};

} // namespace Ui
