/*
 * A row with a fixed text that runs its action on each click; the creator decides through that
 * action what a press means.
 */
#pragma once

#include "engine/async/Event.h"
#include "ui/base/UIComponent.h"
#include "ui/factories/ComponentFactory.h"

namespace Episodes {

/// One row of the restart screen or of its lists.
class RebootButton : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString text MEMBER _text CONSTANT)

public:
    using Factory = Ui::ComponentFactory<QString, Engine::Action, RebootButton>;

    // The row owns both arguments, but whatever the action captures by reference or pointer must
    // outlive it.
    RebootButton(QString text, Engine::Action action) : _text(std::move(text)), _action(std::move(action)) {}

    Q_INVOKABLE void Click() { _action(); }

private:
    QString _text;
    Engine::Action _action;
};

} // namespace Episodes
