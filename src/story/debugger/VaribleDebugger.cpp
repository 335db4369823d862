/*
 * Reads and writes a story variable directly for its line in the debugger, and emits changed after
 * an edit so that the interface reads it again.
 */
#include "story/debugger/VaribleDebugger.h"

#include "story/variables/BasicVariables.h"

namespace Narrex {

QString VaribleDebugger::NameVarible() const {
    return _variable.Key;
}

bool ToggleDebugger::IsOn() const {
    return _variable.As<BooleanVariable>()->Value();
}

void ToggleDebugger::Switch(bool isOn) {
    _variable.As<BooleanVariable>()->SetValue(isOn);
    Q_EMIT changed();
}

QString InputFieldDebugger::Value() const {
    return _variable.ToString();
}

bool InputFieldDebugger::IsInteger() const {
    return _variable.As<IntegerVariable>();
}

void InputFieldDebugger::EndEdit(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!IsInteger()) {
        _variable.As<StringVariable>()->SetValue(text);
    } else if (isNumber) {
        _variable.As<IntegerVariable>()->SetValue(number);
    }
    // Emitted for refused text too: typing 1a for an integer leaves the variable alone, and the
    // field can read its old value back.
    Q_EMIT changed();
}

} // namespace Narrex
