/*
 * Stores a flowchart's variables, reads and writes them by key and type, and fills their values
 * into text. The typed getters and setters all go through GetValue and SetValue, which look the
 * key up with GetVariableOrWarn. Substitution works by scope: private values come from this
 * flowchart alone, public ones through the handlers registered with StringSubstituter.
 */
#include "story/engine/Flowchart.h"

namespace Narrex {

Variable& Flowchart::AddVariable(const QString& key, std::unique_ptr<Variable> variable) {
    variable->Key = key;
    variable->_flowchart = this;
    // For a key used twice the first variable stays the one that lookups find; the later one is
    // only reached by walking the list.
    if (!HasVariable(key)) {
        // The raw pointer has to be taken here, before the move below empties the unique_ptr.
        _variablesByKey.insert(key, variable.get());
    }
    return *_variables.emplace_back(std::move(variable));
}

Variable* Flowchart::GetVariableOrWarn(const QString& key) const {
    Variable* variable = GetVariable(key);
    if (!variable) {
        Engine::Log::Warning("Variable {0} not found.", key);
    }
    return variable;
}

QStringList Flowchart::GetVariableNames() const {
    QStringList keys;
    for (const auto& variable : _variables) {
        keys.append(variable->Key);
    }
    return keys;
}

std::vector<Variable*> Flowchart::GetPublicVariables() const {
    std::vector<Variable*> variables = GetVariables<Variable>();
    std::erase_if(variables, [](const Variable* variable) { return variable->Scope != VariableScope::Public; });
    return variables;
}

bool Flowchart::GetBooleanVariable(const QString& key) const {
    return GetValue<BooleanVariable>(key);
}

// Gives 0 both for a missing key, which is logged, and for a variable of another type, which is
// not.
int Flowchart::GetIntegerVariable(const QString& key) const {
    return GetValue<IntegerVariable>(key);
}

double Flowchart::GetFloatVariable(const QString& key) const {
    return GetValue<FloatVariable>(key);
}

QString Flowchart::GetStringVariable(const QString& key) const {
    return GetValue<StringVariable>(key);
}

void Flowchart::SetBooleanVariable(const QString& key, bool value) {
    SetValue<BooleanVariable>(key, value);
}

void Flowchart::SetIntegerVariable(const QString& key, int value) {
    SetValue<IntegerVariable>(key, value);
}

// The amount may be negative: adding -2 to 5 leaves 3.
void Flowchart::AddIntegerVariable(const QString& key, int amount) {
    SetValue<IntegerVariable>(key, amount, SetOperator::Add);
}

void Flowchart::SetFloatVariable(const QString& key, double value) {
    SetValue<FloatVariable>(key, value);
}

void Flowchart::SetStringVariable(const QString& key, const QString& value) {
    SetValue<StringVariable>(key, value);
}

bool Flowchart::Substitute(QString& text, VariableScope scope) const {
    return ReplaceMarkers(text, [&](const QString& key) {
        const Variable* variable = GetVariable(key);
        // No value means that the marker stays in the text, so one of the other scope can still be
        // filled by a later step.
        return variable && variable->Scope == scope ? std::optional(variable->ToString()) : std::nullopt;
    });
}

QString Flowchart::SubstituteVariables(QString text) const {
    // Private values go first, so a private key wins over a public one of the same name. A public
    // marker inside a private value is then filled by the next step.
    Substitute(text, VariableScope::Private);
    return StringSubstituter().SubstituteStrings(std::move(text));
}

bool Flowchart::SubstituteStrings(QString& text) {
    return Substitute(text, VariableScope::Public);
}

std::vector<Variable*> Flowchart::DetermineSubstituteVariables(QString text) const {
    std::vector<Variable*> variables;
    ReplaceMarkers(text, [&](const QString& key) {
        if (Variable* variable = GetVariable(key)) {
            variables.push_back(variable);
        }
        // Returning no value keeps the text as it is, so this call only collects. It also means
        // that repeats are not filtered: a text with {$a} twice lists that variable twice.
        return std::nullopt;
    });
    return variables;
}

} // namespace Narrex
