#pragma once

#include "engine/json/RecordFields.h"

#include <QString>

#include <deque>

namespace Data {

/// A saved flowchart variable.
struct SerializedVariable {
    using List = std::deque<SerializedVariable>;

    static constexpr auto IntegerType = "Narrex.IntegerVariable";
    static constexpr auto StringType = "Narrex.StringVariable";
    static constexpr auto BooleanType = "Narrex.BooleanVariable";

    QString name;
    /// A decimal number, "True" or "False", or the text itself.
    QString value;
    QString type;
    RECORD_FIELDS(name, value, type)

    /// Without a list these work on the open episode's variables. A variable that exists keeps its type.
    static SerializedVariable& GetOrCreate(const QString& name, const QString& type, List* variables = nullptr);
    static void SetValue(const QString& name, const QString& value, const QString& type, List* variables = nullptr);

    QString ToString() const { return "Variable name:" + name + ":" + value + " TypeOf " + type; }
};

} // namespace Data
