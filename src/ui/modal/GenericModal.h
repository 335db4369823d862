#pragma once

#include "ui/modal/Modal.h"

namespace Data {
class GameBalance;
}

namespace Ui {

/// A title, a body, an error text and buttons, each of which answers one click.
class GenericModal : public Ui::Modal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ModalManager")
    Q_PROPERTY(QString body MEMBER _body CONSTANT)
    Q_PROPERTY(QString error READ ErrorText CONSTANT)
    Q_PROPERTY(QStringList buttonKeys READ ButtonKeys CONSTANT)

public:
    static constexpr std::size_t ButtonSlots = 3;

    GenericModal(GenericModalContent content, ModalButtons buttons, Data::GameBalance* balance);

    QString ErrorText() const { return _modalContent.Error; }
    QStringList ButtonKeys() const;
    Q_INVOKABLE void Click(int slot);

private:
    void OnFirstFrame() override { JoinOpenModals(); }

    QString _body;
};

} // namespace Ui
