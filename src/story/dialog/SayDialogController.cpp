/*
 * Shows one line of text at a time. Say fades the other boxes out and starts DoSay on _owner,
 * which fades its box in, waits for the writer and then calls the completion. _lineCount tells a
 * DoSay that comes back whether a later line has begun.
 */
#include "story/dialog/SayDialogController.h"

#include "story/engine/StringSubstituter.h"
#include "story/writer/Writer.h"

namespace Narrex {

void SayDialogController::Say(SayDialog& dialog, const QString& characterName, const QString& text, bool waitForInput,
                              Engine::Action onComplete) {
    dialog.SetCharacterName(characterName);
    for (SayDialog* other : SayDialog::ActiveSayDialogs()) {
        if (other != &dialog) {
            other->FadeOut();
        }
    }
    SetActiveDialog(&dialog);
    _owner.Start(DoSay(&dialog, text, waitForInput, std::move(onComplete)));
}

void SayDialogController::Stop() {
    _writer.Stop();
    if (_activeDialog) {
        _activeDialog->FadeOut();
    }
}

void SayDialogController::Clear() {
    _writer.Stop();
    for (SayDialog* dialog : SayDialog::ActiveSayDialogs()) {
        dialog->SetStoryText({});
    }
}

// The text is taken by value because the wait can outlast the caller's string, and the QPointer
// turns null if the box is destroyed meanwhile.
Engine::Task<> SayDialogController::DoSay(QPointer<SayDialog> dialog, QString text, bool waitForInput,
                                          Engine::Action onComplete) {
    const int line = ++_lineCount;
    dialog->FadeIn();
    co_await _writer.Write(dialog->StoryTextComponent(), StringSubstituter().SubstituteStrings(text), waitForInput);
    // A stopped line ends a frame late, when the box may belong to the next one.
    if (dialog && waitForInput && line == _lineCount) {
        dialog->FadeOut();
    }
    if (onComplete) {
        onComplete();
    }
}

} // namespace Narrex
