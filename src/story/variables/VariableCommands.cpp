/*
 * Carries out the commands that fill variables with random numbers, converted text or a file's
 * contents, and the one that resets a flowchart. Each OnEnter calls Continue() on every path, so
 * bad input is at most logged and the target keeps its value.
 */
#include "story/variables/VariableCommands.h"

#include "engine/core/Runtime.h"
#include "story/engine/Flowchart.h"

#include <QFile>
#include <QLocale>

namespace Narrex {

template <class V>
void RandomNumber<V>::OnEnter() {
    if (_variable) {
        Engine::Random& chance = Engine::Runtime::Current().Chance();
        if constexpr (std::is_same_v<V, IntegerVariable>) {
            _variable->SetValue(chance.Integer(_minValue.Value(), _maxValue.Value()));
        } else {
            _variable->SetValue(chance.Real(_minValue.Value(), _maxValue.Value()));
        }
    }
    Continue();
}

// The template's OnEnter is defined in this source file, so each type in use must be instantiated
// here. A further type without such a line would fail to link.
template class RandomNumber<IntegerVariable>;
template class RandomNumber<FloatVariable>;

void FromString::OnEnter() {
    if (_sourceString && _outValue) {
        // The player types in their own notation; the story's own numbers have a full stop in every country.
        if (const QString text = _sourceString->Value(); !Parse(text, QLocale()) && !Parse(text, QLocale::c())) {
            Engine::Log::Warning("Failed to parse as number: {0}", text);
        }
    }
    Continue();
}

// Needs a non-null _outValue, and writes to it only when the text parses, so a failed first try
// leaves it untouched for the second. With a German locale, "1,5" gives a Float 1.5 at the first
// try. A target of another type makes both tries fail.
bool FromString::Parse(const QString& text, const QLocale& locale) const {
    bool parsed = false;
    if (auto* integer = _outValue->As<IntegerVariable>()) {
        if (const int value = locale.toInt(text, &parsed); parsed) {
            integer->SetValue(value);
        }
    } else if (auto* number = _outValue->As<FloatVariable>()) {
        if (const double value = locale.toDouble(text, &parsed); parsed) {
            number->SetValue(value);
        }
    }
    return parsed;
}

void ToString::OnEnter() {
    if (_variable && _outValue) {
        _outValue->SetValue(_variable->ToString());
    }
    Continue();
}

void ReadTextFile::Check(StoryReader& reader) {
    if (!reader.Story().Assets.Has(_textFile)) {
        reader.Problem("there is no file \"{0}\": add it or correct the path", _textFile);
    }
}

void ReadTextFile::OnEnter() {
    QFile file(GetFlowchart().Story.Assets.File(_textFile));
    // An empty name is caught before open(), and both failures end in the same error.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Engine::Log::Error("{0}: the file \"{1}\" cannot be read.", GetLocationIdentifier(), _textFile);
    } else if (_stringVariable) {
        _stringVariable->SetValue(QString::fromUtf8(file.readAll()));
    }
    Continue();
}

void Reset::OnEnter() {
    GetFlowchart().Reset(_resetCommands, _resetVariables);
    Continue();
}

} // namespace Narrex
