/*
 * Declares the story commands that write to variables or reset them. Describe ties the episode's
 * field names to members, and OnEnter later works on what was read into them. The variable
 * pointers are not owned and stay null until a field is read.
 */
#pragma once

#include "story/engine/Command.h"

namespace Narrex {

/// Gives a variable a number by chance. An integer stays below the upper bound.
template <class V>
class RandomNumber final : public Command {
public:
    // Without "minValue" the lower bound is the value-initialised literal, 0 for a number.
    void Describe(Fields& fields) override {
        fields.Required("variable", _variable);
        fields.Optional("minValue", _minValue);
        fields.Required("maxValue", _maxValue);
    }

private:
    void OnEnter() override;

    V* _variable = nullptr;
    VariableData<V> _minValue;
    VariableData<V> _maxValue;
};

using RandomInteger = RandomNumber<IntegerVariable>;
using RandomFloat = RandomNumber<FloatVariable>;

// Tries the player's locale first, then the C locale.
class FromString final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Required("sourceString", _sourceString);
        fields.Required("outValue", _outValue, "An Integer or a Float.");
    }

private:
    void OnEnter() override;
    // Gives whether the text is a number of the target's type in that locale.
    bool Parse(const QString& text, const QLocale& locale) const;

    StringVariable* _sourceString = nullptr;
    // Declared as a plain Variable, so reading accepts a key of any type and the cast in Parse
    // sorts them out.
    Variable* _outValue = nullptr;
};

class ToString final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Required("variable", _variable);
        fields.Required("outValue", _outValue);
    }

private:
    void OnEnter() override;

    // Any type will do, since each one supplies its own text.
    Variable* _variable = nullptr;
    StringVariable* _outValue = nullptr;
};

class ReadTextFile final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Required("textFile", _textFile, "A file of the story, by its path without the extension.");
        fields.Required("stringVariable", _stringVariable);
    }
    void Check(StoryReader& reader) override;

private:
    void OnEnter() override;

    QString _textFile;
    StringVariable* _stringVariable = nullptr;
};

class Reset final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Optional("resetCommands", _resetCommands);
        fields.Optional("resetVariables", _resetVariables);
    }

private:
    void OnEnter() override;

    // Both start as true, so an episode that names neither field resets commands and variables
    // alike.
    bool _resetCommands = true;
    bool _resetVariables = true;
};

} // namespace Narrex
