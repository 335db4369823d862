/*
 * Lets a story call methods of scene objects by name, one at a time or as the listeners of an
 * event. While the story is read, Check compares the name and the number of values with the table
 * in Method; at run time Callee::Call looks the method up again and calls it. A call that throws
 * an Engine::Error is logged and the story goes on. InvokeMethod can also wait for work that takes
 * time, whereas InvokeEvent drops any such wait.
 */
#include "engine/async/Wait.h"
#include "story/engine/Flowchart.h"
#include "story/flow/Call.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/stock/InstantCommand.h"
#include "story/stock/Methods.h"
#include "story/variables/ReferenceVariables.h"

namespace Narrex {
namespace {

struct MethodName {
    QString text;
};

struct InvokeMethodParameter {
    AnyValue literal;
    Variable* variable = nullptr;

    // A variable is read at the time of the call, so the method gets its present value; the
    // literal counts only without one.
    AnyValue Value() const { return variable ? ValueOf(*variable) : literal; }
};

} // namespace

// The specialisations stand outside the unnamed namespace because C++ wants them in a namespace
// that encloses the template, and ahead of their first use in Describe.
template <>
struct FieldKind<MethodName> {
    static QString Name() {
        QStringList names;
        // Built from the table itself, so a new method shows up here without further work, for
        // instance as "Animator.Play (1)".
        for (const Method& method : Method::All()) {
            names.append(Engine::Format("{0} ({1})", method.name, method.parameterCount));
        }
        return "one of these, with the number of values it takes: " + names.join(", ");
    }

    static void Read(const Engine::Json& json, MethodName& name, StoryReader&) { name.text = json.get<QString>(); }
};

template <>
struct FieldKind<InvokeMethodParameter> {
    static QString Name() { return R"(a flag, a number, a text, or {"variable": key})"; }

    static void Read(const Engine::Json& json, InvokeMethodParameter& parameter, StoryReader& reader) {
        if (const Engine::Json* key = Detail::ReferencedKey(json)) {
            FieldKind<Variable*>::Read(*key, parameter.variable, reader);
        } else if (json.is_boolean()) {
            parameter.literal = json.get<bool>();
        } else if (json.is_number_integer()) {
            // Whole numbers are tested before numbers in general, which would take them too: 3 is
            // held as an int, 3.5 as a double.
            FieldKind<int>::Read(json, parameter.literal.emplace<int>(), reader);
        } else if (json.is_number()) {
            parameter.literal = json.get<double>();
        } else {
            parameter.literal = json.get<QString>();
        }
    }

    static void Collect(const InvokeMethodParameter& parameter, References& references) {
        FieldKind<Variable*>::Collect(parameter.variable, references);
    }
};

namespace {

/// A method of one object.
struct Callee {
    SceneObjectData targetObject;
    MethodName targetMethod;

    void Describe(Fields& fields) {
        fields.Required("targetObject", targetObject);
        fields.Required("targetMethod", targetMethod);
    }

    void Check(StoryReader& reader, std::size_t argumentCount) const {
        try {
            Method::Find(targetMethod.text, argumentCount);
        } catch (const Engine::Error& error) {
            // Find throws on a wrong name or count; caught here, it becomes a problem of the story
            // text.
            reader.Problem(QString::fromUtf8(error.what()));
        }
    }

    /// Logs a failure. Gives the wait for the method's work when that goes on.
    std::optional<Engine::Task<>> Call(const std::vector<AnyValue>& arguments, Variable* result = nullptr) const {
        Engine::SceneObject* target = targetObject.Value().Get();
        // A target that is not in the scene counts as nothing to do, with no log entry; the caller
        // then sees no wait and moves on.
        if (!target || targetMethod.text.isEmpty()) {
            return std::nullopt;
        }
        try {
            const Method& method = Method::Find(targetMethod.text, arguments.size());
            const AnyValue returned = method.call(*target, arguments);
            // The method has been called by now, and wait only follows the work it began. A method
            // with a wait returns here, so its result is not assigned.
            if (method.wait) {
                return method.wait(*target);
            }
            if (result) {
                Assign(*result, returned);
            }
        } catch (const Engine::Error& error) {
            Engine::Log::Error("Error: {0}", error.what());
        }
        return std::nullopt;
    }
};

class InvokeMethod final : public Command {
    void Describe(Fields& fields) override {
        fields.Optional("description", _description);
        _callee.Describe(fields);
        fields.Optional("methodParameters", _methodParameters);
        fields.Optional("saveReturnValue", _saveReturnValue);
        fields.Optional("returnValueVariableKey", _returnValueVariable);
        fields.Optional("callMode", _callMode, "For a method that takes time: Stop, Continue or WaitUntilFinished.");
    }

    void Check(StoryReader& reader) override {
        _callee.Check(reader, _methodParameters.size());
        // For work that goes on, OnEnter has no branch for these two modes and would neither
        // continue nor stop.
        if (_callMode == CallMode::StopThenCall || _callMode == CallMode::SaveThenStop) {
            reader.Problem("that callMode would hold the block for ever: use Stop, Continue or WaitUntilFinished");
        }
    }

    void OnEnter() override {
        std::vector<AnyValue> arguments;
        std::ranges::transform(_methodParameters, std::back_inserter(arguments), &InvokeMethodParameter::Value);
        std::optional<Engine::Task<>> work = _callee.Call(arguments, _saveReturnValue ? _returnValueVariable : nullptr);
        // Without a wait, callMode has no effect: AudioSource.Play continues at once even under
        // Stop, while AudioSource.PlayToEnd under Stop ends the block.
        if (!work || _callMode == CallMode::Continue) {
            Continue();
        } else if (_callMode == CallMode::WaitUntilFinished) {
            StartRoutine(ContinueAfter(std::move(*work)));
        } else if (_callMode == CallMode::Stop) {
            StopParentBlock();
        }
    }

    // Takes the task by value, so the coroutine owns it until the wait is over.
    Engine::Task<> ContinueAfter(Engine::Task<> work) {
        co_await work;
        Continue();
    }

    QString _description;
    Callee _callee;
    std::vector<InvokeMethodParameter> _methodParameters;
    bool _saveReturnValue = false;
    Variable* _returnValueVariable = nullptr;
    CallMode _callMode = CallMode::Continue;
};

// The order matters: each value is the index of its list in _events, and Describe fills the lists
// by the same numbers. DynamicFloat is 3, so floatEvent goes into _events[3].
enum class InvokeType { Static, DynamicBoolean, DynamicInteger, DynamicFloat, DynamicString };

constexpr auto EnumNames(InvokeType) {
    return std::array{"Static", "DynamicBoolean", "DynamicInteger", "DynamicFloat", "DynamicString"};
}

/// An event is the list of the methods that listen to it.
class InvokeEvent final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("description", _description);
        fields.Optional("delay", _delay, "In seconds. The block does not wait.");
        fields.Optional("invokeType", _invokeType, "Which of the events below is raised.");
        fields.Optional("staticEvent", _events[0], "Methods that take no value.");
        fields.Optional("booleanEvent", _events[1]);
        fields.Optional("booleanParameter", _booleanParameter);
        fields.Optional("integerEvent", _events[2]);
        fields.Optional("integerParameter", _integerParameter);
        fields.Optional("floatEvent", _events[3]);
        fields.Optional("floatParameter", _floatParameter);
        fields.Optional("stringEvent", _events[4]);
        fields.Optional("stringParameter", _stringParameter);
    }

    void Check(StoryReader& reader) override {
        for (const Callee& listener : Listeners()) {
            listener.Check(reader, _invokeType == InvokeType::Static ? 0 : 1);
        }
    }

    void Act() override {
        if (_delay > 0) {
            // The values are read in Raise, when the delay is over, not when the command is
            // entered.
            Engine::After(GetFlowchart(), _delay, [this] { Raise(); });
        } else {
            Raise();
        }
    }

    void Raise() const {
        // Read once, so every listener gets the same value even if an earlier one changes the
        // variable.
        const std::vector<AnyValue> arguments = Arguments();
        for (const Callee& listener : Listeners()) {
            listener.Call(arguments);
        }
    }

    const std::vector<Callee>& Listeners() const { return _events[static_cast<std::size_t>(_invokeType)]; }

    std::vector<AnyValue> Arguments() const {
        switch (_invokeType) {
        case InvokeType::Static:
            break;
        case InvokeType::DynamicBoolean:
            return {_booleanParameter.Value()};
        case InvokeType::DynamicInteger:
            return {_integerParameter.Value()};
        case InvokeType::DynamicFloat:
            return {_floatParameter.Value()};
        case InvokeType::DynamicString:
            return {_stringParameter.Value()};
        }
        // Static reaches this line and passes no values, which agrees with the 0 in Check.
        return {};
    }

    QString _description;
    double _delay = 0;
    InvokeType _invokeType = InvokeType::Static;
    /// By InvokeType.
    std::array<std::vector<Callee>, 5> _events;
    BooleanData _booleanParameter;
    IntegerData _integerParameter;
    FloatData _floatParameter;
    StringData _stringParameter;
};

} // namespace

void AddInvokeCommands(StoryFormat& format) {
    format.AddCommand<InvokeMethod>("Scripting", "InvokeMethod", "Calls a method of an object of the scene.");
    format.AddCommand<InvokeEvent>("Scripting", "InvokeEvent", "Calls a list of methods, now or later.");
}

} // namespace Narrex
