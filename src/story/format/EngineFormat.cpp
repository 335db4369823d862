/*
 * Registers the engine's variable types, handlers and commands with a StoryFormat, so that a story
 * file can use them by name. AddEngineFormat calls one function for each group, and these share
 * nothing but the format that they fill. A command's entry ties a class to a category, a name and
 * a help text. CommandReference later makes an instance of each to list its fields, and prints
 * these texts with them, so a changed name or text shows in the reference too.
 */
#include "story/format/EngineFormat.h"

#include "story/conditions/DeviceConditions.h"
#include "story/conditions/ForkConditions.h"
#include "story/conditions/IfChoice.h"
#include "story/engine/Label.h"
#include "story/flow/Call.h"
#include "story/flow/FlowCommands.h"
#include "story/format/StoryFormat.h"
#include "story/handlers/InputHandlers.h"
#include "story/handlers/SceneHandlers.h"
#include "story/variables/MathVariables.h"
#include "story/variables/ReferenceVariables.h"
#include "story/variables/SavedValueCommands.h"
#include "story/variables/SetVariable.h"
#include "story/variables/VariableCommands.h"

namespace Narrex {
namespace {

// Unlike handlers and commands, a variable type is given no name or help here, so the class alone
// has to supply its name. The reference makes a variable of each type and asks its ValueField what
// the value is written as.
void AddVariableTypes(StoryFormat& format) {
    format.AddVariable<IntegerVariable>();
    format.AddVariable<FloatVariable>();
    format.AddVariable<BooleanVariable>();
    format.AddVariable<StringVariable>();
    format.AddVariable<ColorVariable>();
    format.AddVariable<Vector2Variable>();
    format.AddVariable<Vector3Variable>();
    format.AddVariable<Vector4Variable>();
    format.AddVariable<QuaternionVariable>();
    format.AddVariable<Matrix4x4Variable>();
    format.AddVariable<SceneObjectVariable>();
    format.AddVariable<TransformVariable>();
    format.AddVariable<ObjectVariable>();
    format.AddVariable<SpriteVariable>();
    format.AddVariable<TextureVariable>();
}

// The first text is what a block's handler gives as its `type`; the second is printed below that
// name in the reference.
void AddHandlers(StoryFormat& format) {
    format.AddHandler<GameStarted>("GameStarted", "When the scene starts.");
    format.AddHandler<FlowchartEnabled>("FlowchartEnabled", "A frame after the flowchart is enabled.");
    format.AddHandler<MessageReceived>("MessageReceived", "When SendMessage sends this message.");
    format.AddHandler<SavePointLoaded>(
        "SavePointLoaded", "When a save point with one of these keys is loaded. No save point is loaded by key yet.");
    // At 0.02 s a step, the physics choice comes 50 times a second.
    format.AddHandler<UpdateTick>("UpdateTick", "Every frame, or every physics step of 0.02 s.");
    format.AddHandler<ApplicationState>("ApplicationState", "When the game is put aside, taken up again or quit.");
    format.AddHandler<ButtonClicked>("ButtonClicked", "When a button of the scene is clicked.");
    format.AddHandler<EndEdit>("EndEdit", "When the player has finished typing in a field of the scene.");
    format.AddHandler<ToggleChanged>("ToggleChanged", "When a toggle of the scene changes.");
    format.AddHandler<KeyPressed>("KeyPressed", "When a key goes down, goes up or is held.");
}

// These share the category "Flow" with the commands of AddFlowCommands. The reference gathers
// commands by category, so both groups come under one heading.
void AddConditions(StoryFormat& format) {
    format.AddCommand<If>("Flow", "If", "Runs the commands below it when variables compare as given.");
    format.AddCommand<ElseIf>("Flow", "ElseIf", "Tests variables when the tests above it failed.");
    format.AddCommand<Else>("Flow", "Else", "Runs the commands below it when every test above it failed.");
    // One End serves tests and loops alike, so a While or LoopRange needs no closing command of
    // its own.
    format.AddCommand<End>("Flow", "End", "Closes an If or a loop.");
    format.AddCommand<IfAdvanced>("Flow", "IfAdvanced", "An If with two groups of comparisons.");
    format.AddCommand<IfFork>("Flow", "IfFork", "An If on choices that the player has taken.");
    format.AddCommand<ElseIfFork>("Flow", "ElseIfFork", "An ElseIf on choices that the player has taken.");
    format.AddCommand<IfVariableAndFork>("Flow", "IfVariableAndFork", "An If on variables and choices together.");
    format.AddCommand<IfChoice>("Flow", "IfChoice", "An If on what the hero wears.");
    format.AddCommand<ElseIfChoice>("Flow", "ElseIfChoice", "An ElseIf on what the hero wears.");
    format.AddCommand<IfGeoLocation>("Flow", "IfGeoLocation", "An If on the player's country.");
    format.AddCommand<IfAppVersion>("Flow", "IfAppVersion", "An If on the game being this version or later.");
    format.AddCommand<IfLanguage>("Flow", "IfLanguage", "An If on the game's language.");
    format.AddCommand<While>("Flow", "While", "Repeats the commands up to its End while variables compare as given.");
    format.AddCommand<LoopRange>("Flow", "LoopRange", "Repeats the commands up to its End, counting.");
    // The same class under a second name: a change to LoopRange reaches both, and the reference
    // lists each.
    format.AddCommand<LoopRange>("Flow", "For", "Another name for LoopRange.");
    format.AddCommand<Break>("Flow", "Break", "Leaves the innermost loop.");
}

// The reference calls Describe on a freshly made command, so a class added here must be able to
// declare its fields before it has read any. Call does so: with no flowchart named yet, its
// `targetBlock` is listed as a block of its own flowchart.
void AddFlowCommands(StoryFormat& format) {
    format.AddCommand<Call>("Flow", "Call", "Runs another block.");
    format.AddCommand<Jump>("Flow", "Jump", "Goes on after a label of this block.");
    // A jump goes on after the label, while a call starts at the label itself: for a label at 3,
    // that is 4 and 3.
    format.AddCommand<Label>("Flow", "Label", "Marks a place for a jump, a call or a choice to start at.");
    format.AddCommand<Stop>("Flow", "Stop", "Stops this block.");
    // Stop takes no fields and ends its own block; this one looks a block up by name and passes
    // over a name that is not found.
    format.AddCommand<StopBlock>("Flow", "StopBlock", "Stops the named block if it is running.");
    format.AddCommand<StopFlowchart>("Flow", "StopFlowchart", "Stops every block of a flowchart.");
    format.AddCommand<SendMessage>("Flow", "SendMessage", "Starts the blocks that wait for a message.");
    format.AddCommand<Wait>("Flow", "Wait", "Waits for some time.");
    format.AddCommand<WaitFrames>("Flow", "WaitFrames", "Waits for some frames.");
    format.AddCommand<Quit>("Flow", "Quit", "Quits the game.");
    // The reference lists a command with an empty category under "Other".
    format.AddCommand<Comment>("", "Comment", "A note for whoever reads the file.");
}

void AddVariableCommands(StoryFormat& format) {
    // Two kinds of saving meet in this group: SetVariable saves with the episode, while
    // SaveVariable keeps a value apart from it, so one does not stand in for the other.
    format.AddCommand<SetVariable>("Variable", "SetVariable", "Changes a variable and saves it with the episode.");
    // The upper bound is left out: 1 and 7 give 1 to 6, while 4 and 4 give 4.
    format.AddCommand<RandomInteger>("Variable", "RandomInteger",
                                     "Picks a whole number from minValue to below maxValue by chance. Equal bounds "
                                     "give that number.");
    format.AddCommand<RandomFloat>("Variable", "RandomFloat", "Picks a number between two bounds by chance.");
    format.AddCommand<FromString>("Variable", "FromString", "Reads a number out of a text.");
    format.AddCommand<ToString>("Variable", "ToString", "Writes a variable's value as a text.");
    format.AddCommand<ReadTextFile>("Variable", "ReadTextFile", "Puts a file's whole text in a variable.");
    format.AddCommand<Reset>("Variable", "Reset", "Returns commands and variables to how the scene began.");
    format.AddCommand<SaveVariable>("Variable", "SaveVariable", "Keeps a value on the device, outside any save.");
    format.AddCommand<LoadVariable>("Variable", "LoadVariable", "Reads back what SaveVariable kept.");
    format.AddCommand<DeleteSaveKey>("Variable", "DeleteSaveKey", "Forgets what SaveVariable kept.");
    // Bears on the keys of SaveVariable, so a story has to choose the profile before it keeps a
    // value there.
    format.AddCommand<SetSaveProfile>("Variable", "SetSaveProfile", "Chooses the set of keys that SaveVariable uses.");
}

} // namespace

// The functions above are local to this file, so a new group has to be called from here to take
// effect.
void AddEngineFormat(StoryFormat& format) {
    AddVariableTypes(format);
    AddHandlers(format);
    AddConditions(format);
    AddFlowCommands(format);
    AddVariableCommands(format);
}

} // namespace Narrex
