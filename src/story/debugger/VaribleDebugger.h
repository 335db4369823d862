/*
 * Exposes a story variable to the interface as an editable line. The base holds the variable and
 * gives its name, and the two derived kinds add a value with a way to set it, announced by the
 * shared changed signal.
 */
#pragma once

#include "ui/base/Widget.h"

namespace Narrex {

class Variable;

/// One variable's line in the flowchart debugger.
class VaribleDebugger : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debugger")
    Q_PROPERTY(QString nameVarible READ NameVarible CONSTANT)

public:
    explicit VaribleDebugger(Variable& variable) : _variable(variable) {}

    QString NameVarible() const;

Q_SIGNALS:
    void changed();

protected:
    // Not owned, so the variable must outlive its line.
    Variable& _variable;
};

/// For a Boolean variable.
class ToggleDebugger : public Narrex::VaribleDebugger {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debugger")
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)

public:
    using VaribleDebugger::VaribleDebugger;

    // The variable must be a BooleanVariable; RefreshVariable makes this line for no other type.
    bool IsOn() const;
    Q_INVOKABLE void Switch(bool isOn);
};

/// For an Integer or a String variable.
class InputFieldDebugger : public Narrex::VaribleDebugger {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debugger")
    Q_PROPERTY(QString value READ Value NOTIFY changed)
    Q_PROPERTY(bool isInteger READ IsInteger CONSTANT)

public:
    using VaribleDebugger::VaribleDebugger;

    QString Value() const;
    bool IsInteger() const;
    Q_INVOKABLE void EndEdit(const QString& text);
};

} // namespace Narrex
