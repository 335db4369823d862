#pragma once

#include "ui/modal/Modal.h"

namespace Ui {

/// A title without buttons that fades in, stays a few seconds and goes by itself.
class InfoModal : public Ui::Modal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ModalManager")

public:
    using Modal::Modal;

private:
    void OnCreated() override;
    void OnDisabled() override { Close(); }
    Engine::Task<> OffEnable();
};

} // namespace Ui
