/*
 * Copies the values of four variable types out of a flowchart and writes them back by key. Decode
 * goes through SetValue, so the target must already have its variables: a missing key logs a
 * warning and is passed over, and a variable of another type is passed over silently.
 */
#pragma once

#include "story/engine/Flowchart.h"

namespace Narrex {

/// A snapshot of a flowchart's string, integer, float and boolean variables.
struct FlowchartData {
    template <class V>
    struct Var {
        QString key;
        V::ValueType value;
    };

    QString flowchartName;
    std::vector<Var<StringVariable>> stringVars;
    std::vector<Var<IntegerVariable>> intVars;
    std::vector<Var<FloatVariable>> floatVars;
    std::vector<Var<BooleanVariable>> boolVars;

    static FlowchartData Encode(const Flowchart& flowchart) {
        // The braces fill the fields by position, so this order must match the order of the
        // declarations.
        return {flowchart.Name(), Read<StringVariable>(flowchart), Read<IntegerVariable>(flowchart),
                Read<FloatVariable>(flowchart), Read<BooleanVariable>(flowchart)};
    }

    // Does not compare flowchartName with the target's name. Variables that the snapshot lacks
    // keep their present values.
    void Decode(Flowchart& flowchart) const {
        Write(stringVars, flowchart);
        Write(intVars, flowchart);
        Write(floatVars, flowchart);
        Write(boolVars, flowchart);
    }

private:
    template <class V>
    static std::vector<Var<V>> Read(const Flowchart& flowchart) {
        std::vector<Var<V>> vars;
        for (const V* variable : flowchart.GetVariables<V>()) {
            vars.push_back({variable->Key, variable->Value()});
        }
        return vars;
    }

    template <class V>
    static void Write(const std::vector<Var<V>>& vars, Flowchart& flowchart) {
        for (const auto& [key, value] : vars) {
            flowchart.SetValue<V>(key, value);
        }
    }
};

} // namespace Narrex
