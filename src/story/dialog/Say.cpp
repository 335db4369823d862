/*
 * Shows a line of dialogue. OnEnter translates the text, fills in its variables, sets the save
 * point and calls SetupDialog, which has the speaker shown and passes on two callbacks, one
 * drawing the portrait and one writing the line. Write picks the box and hands the controller a
 * continuation, by which the command goes on.
 */
#include "story/dialog/Say.h"

#include "engine/localization/Localization.h"
#include "story/choices/MenuDialog.h"
#include "story/dialog/SayDialogController.h"
#include "story/engine/Flowchart.h"
#include "story/saves/SaveHandlers.h"
#include "story/speakers/ICharacterDialogElements.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Narrex {

using Engine::Localization::Translate;

void Say::Describe(Fields& fields) {
    fields.Required("character", _character, "The speaker; the narrator is a character too.");
    fields.Required("storyText", _storyText);
    fields.Optional("emotion", _emotion, "The name of one of the speaker's faces; by default \"neutral\".");
    fields.Optional("portrait", _portrait, "A body other than the speaker's usual one.");
    fields.Optional("waitForClick", _waitForClick, "False for the line that stays on screen above a menu.");
    fields.Optional("setSayDialog", _setSayDialog, "Another character's box, as in \"Author.Dialog\".");
}

void Say::Check(StoryReader& reader) {
    const StoryContext& story = reader.Story();
    // An undeclared speaker is passed over here. The emotion is looked up under the speaker's
    // name: "sad" for Hero must be declared as "Hero.sad".
    const bool namesFace = _emotion && !_emotion->isEmpty() && story.IsDeclared("character", _character.Name());
    if (namesFace && !story.IsDeclared("emotion", _character.Name() + '.' + *_emotion)) {
        reader.Problem("{0} has no emotion \"{1}\": add the face or correct the name", _character.Name(), *_emotion);
    }
}

void Say::OnEnter() {
    const Flowchart& flowchart = GetFlowchart();
    // Translation comes first, so that the variables are filled in within the translated text.
    const QString text = flowchart.SubstituteVariables(Translate(_storyText.key));
    Engine::Log::Info("[Say] {0}", _storyText.key);
    SetSavePoint(*this);
    SetupDialog(flowchart, text);
}

void Say::SetupDialog(const Flowchart& flowchart, const QString& text) {
    if (!_waitForClick) {
        // This line stands above a menu, so the flag is cleared for the new choice.
        MenuDialog::GetMenuDialog().OptionAlreadyChosen = false;
    }

    SayDialog* activeDialog = Service<SayDialogController>().ActiveDialog();
    Character* character = _character.Get();
    if (!character) {
        Engine::Log::Warning("{0}: the line has no speaker.", GetLocationIdentifier());
        // With no speaker there is nobody to show, so the line goes straight to the active box;
        // Write copes when that is null.
        return Write(activeDialog, {}, text);
    }
    if (IsReversing() && activeDialog) {
        activeDialog->SetActive(false);
    }
    ICharacterDrawer::HideCharacterElements();
    const QString name = flowchart.SubstituteVariables(character->NameText);
    // May run after this method has returned, so it holds copies of the strings, and a QPointer
    // that turns null if the box is destroyed meanwhile.
    const auto write = [this, box = QPointer(character->setSayDialog), name, text] { Write(box, name, text); };
    Service<ISpeakerAnimator>().Show(*character, DrawAction(*character), WhileExecuting().Bound(write),
                                     flowchart.IsFastMode());
}

Engine::Action Say::DrawAction(const Character& character) const {
    const ICharacterDrawer* drawer = character.CharacterDrawer.get();
    ICharacterDialogElements* renderer = character.setSayDialog->CharacterDialogElements;
    if (!drawer || !renderer) {
        return {};
    }
    return [=, this] { renderer->Draw(drawer->GetCharacterElements(_portrait, _emotion.value_or("neutral"))); };
}

void Say::Write(SayDialog* dialog, const QString& characterName, const QString& text) {
    // The command's own box wins over the one passed in.
    if (SayDialog* box = _setSayDialog.Get() ? _setSayDialog.Get() : dialog) {
        Service<SayDialogController>().Say(*box, characterName, text, _waitForClick, Continuation());
    } else {
        Engine::Log::Error("{0}: there is no box to write the line in.", GetLocationIdentifier());
        // No controller has the continuation in this case, so the command must go on by itself or
        // the story would stop here.
        Continue();
    }
}

void Say::OnStopExecuting() {
    Service<SayDialogController>().Stop();
}

// For flowchart Intro, item 12 and the name Hero this gives SAY.Intro.12.Hero; without a character
// it ends in a dot. The name is taken as stored, so renaming the speaker changes the id.
QString Say::GetStringId() const {
    const Character* character = _character.Get();
    return Engine::Format("SAY.{0}.{1}.{2}", GetFlowchartLocalizationId(), ItemId,
                          character ? character->NameText : "");
}

QString Say::GetSummary() const {
    const QString emotion = _emotion ? Engine::Format("({0})", *_emotion) : QString();
    return Engine::Format("{0}{1}: \"{2}\"", _character.Name(), emotion, Translate(_storyText.key));
}

} // namespace Narrex
