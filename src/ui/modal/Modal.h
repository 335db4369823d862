#pragma once

#include "ui/base/UIElement.h"

namespace Ui {

struct ModalButton {
    /// A localisation key, or the label itself.
    QString Text;
    Engine::Action Callback;
    bool CloseModalOnClick = true;
};

using ModalButtons = std::vector<ModalButton>;

struct GenericModalContent {
    /// A localisation key.
    QString Title;
    /// A localisation key, or the text itself. Its {0} is the number of coins that an ad pays.
    QString Body;
    /// Shown as it is.
    QString Error;
    QString Format;
};

/// A dialog that ModalManager opens, in front of every other window.
class Modal : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ModalManager")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    Modal(GenericModalContent content, ModalButtons buttons)
        : _modalContent(std::move(content)), _modalButton(std::move(buttons)) {}

    /// Empty when the key has no text.
    QString Title() const;

    static bool IsAnyOpen();

protected:
    /// Holds later requests back until this modal is disabled.
    void JoinOpenModals();

    GenericModalContent _modalContent;
    ModalButtons _modalButton;
};

} // namespace Ui
