/*
 * Drives animators from a story, either through a named parameter or by putting one straight into
 * a state. The parameter commands share a base that finds the animator and the name, then hands
 * both to Change, where the subclasses differ. Values are read when the command runs, and a
 * missing animator is passed over, so the story goes on either way.
 */
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/stock/InstantCommand.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {
namespace {

using Engine::Animator;

// Act is final here, so a subclass adds its own step in Change and can rely on an animator that
// exists.
class ParameterCommand : public InstantCommand {
protected:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("parameterName", _parameterName);
    }

    virtual void Change(Animator& animator, const QString& parameter) = 0;

private:
    void Act() final {
        if (Animator* animator = _animator.Value().Get()) {
            Change(*animator, _parameterName.Value());
        }
    }

    AnimatorData _animator;
    StringData _parameterName;
};

// Data is the one thing that varies: it sets both what the value field accepts and the type passed
// to the animator.
template <class Data>
class SetParameter final : public ParameterCommand {
    void Describe(Fields& fields) override {
        // Without the call to the base, animator and parameterName would not be described for
        // these commands.
        ParameterCommand::Describe(fields);
        fields.Required("value", _value);
    }

    void Change(Animator& animator, const QString& parameter) override {
        animator.SetParameter(parameter, _value.Value());
    }

    Data _value;
};

// Operation is a member function of Animator chosen at compile time, so setting and clearing share
// this class and need no field beyond the base's two.
template <auto Operation>
class ChangeTrigger final : public ParameterCommand {
    void Change(Animator& animator, const QString& parameter) override { (animator.*Operation)(parameter); }
};

using SetAnimBool = SetParameter<BooleanData>;
using SetAnimFloat = SetParameter<FloatData>;
using SetAnimInteger = SetParameter<IntegerData>;
using SetAnimTrigger = ChangeTrigger<&Animator::SetTrigger>;
using ResetAnimTrigger = ChangeTrigger<&Animator::ResetTrigger>;

class PlayAnimState final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("stateName", _stateName);
        fields.Optional("layer", _layer, "-1 is whichever has the state.");
        fields.Optional("time", _time, "Where to begin, as a share of the state's duration.");
    }

    void Act() override {
        if (Animator* animator = _animator.Value().Get()) {
            animator->Play(_stateName.Value(), _layer.Value(), _time.Value());
        }
    }

    AnimatorData _animator;
    StringData _stateName;
    IntegerData _layer = Animator::AnyLayer;
    FloatData _time;
};

} // namespace

void AddAnimationCommands(StoryFormat& format) {
    format.AddCommand<SetAnimBool>("Animation", "SetAnimBool", "Sets a flag of an animator.");
    format.AddCommand<SetAnimFloat>("Animation", "SetAnimFloat", "Sets a number of an animator.");
    format.AddCommand<SetAnimInteger>("Animation", "SetAnimInteger", "Sets a whole number of an animator.");
    format.AddCommand<SetAnimTrigger>("Animation", "SetAnimTrigger", "Sets a trigger, until a transition uses it.");
    format.AddCommand<ResetAnimTrigger>("Animation", "ResetAnimTrigger", "Clears a trigger that was not used yet.");
    format.AddCommand<PlayAnimState>("Animation", "PlayAnimState", "Puts an animator in a state.");
}

} // namespace Narrex
