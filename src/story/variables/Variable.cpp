/*
 * Holds the parts of a variable that do not depend on its type: its fields, its global instance,
 * its error reports and the lookup by key. Unsupported operations are only logged, whereas a wrong
 * key in a story file raises an error.
 */
#include "story/variables/Variable.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "story/engine/Flowchart.h"
#include "story/variables/GlobalVariables.h"

namespace Narrex {

QString GetCompareOperatorDescription(CompareOperator compareOperator) {
    // Indexed by the operator's number, so the order must follow the enum. The seventh entry is an
    // operator without a symbol.
    constexpr std::array symbols{"==", "!=", "<", ">", "<=", ">=", ""};
    return symbols.at(static_cast<std::size_t>(compareOperator));
}

void Variable::Describe(Fields& fields) {
    fields.Visit(ValueField());
    fields.Optional("scope", Scope, "A Global variable keeps its value for as long as the game runs.");
}

Variable& Variable::GlobalInstance(const std::function<void(Variable&)>& initialise) const {
    // Global values are stored by key and type name together, so two types can use the same key
    // without sharing a value. `initialise` runs only when the entry is new.
    return Engine::AppState<GlobalVariables>().GetOrAddVariable(*this, initialise);
}

void Variable::ReportIncompatible(const char* operation, const Variable& operand) const {
    Engine::Log::Error("Cannot do {0} on variable, as object type: {1} is incompatible with {2}", operation,
                       operand.TypeName(), TypeName());
}

void Variable::ReportUnsupported(SetOperator setOperator) {
    Engine::Log::Error("The {0} set operator is not valid.", Engine::NameOf(setOperator));
}

void Variable::ReportUnsupported(CompareOperator compareOperator) {
    Engine::Log::Error("The {0} comparison operator is not valid.", Engine::NameOf(compareOperator));
}

Variable& Detail::ReadVariableKey(const Engine::Json& json, StoryReader& reader, const char* type) {
    const auto key = json.get<QString>();
    Variable* variable = reader.GetFlowchart().GetVariable(key);
    if (!variable) {
        throw Engine::Error("there is no variable \"{0}\": add it to \"variables\" or correct the key", key);
    }
    // A null `type` accepts any variable. Otherwise the names must be equal, so an Integer is
    // refused where a Float is asked for.
    if (type && std::string_view(type) != variable->TypeName()) {
        throw Engine::Error("\"{0}\" is of type {1}: name a variable of type {2}", key, variable->TypeName(), type);
    }
    return *variable;
}

} // namespace Narrex
