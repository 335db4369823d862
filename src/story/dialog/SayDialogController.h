#pragma once

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "story/dialog/SayDialog.h"

namespace Narrex {

class Writer;

/// Shows one line at a time, in whichever box it is given.
class SayDialogController {
public:
    explicit SayDialogController(Writer& writer) : _writer(writer) {}

    /// A line that waits for input takes its box away when it is done; any other leaves it for a menu.
    void Say(SayDialog& dialog, const QString& characterName, const QString& text, bool waitForInput,
             Engine::Action onComplete);
    /// Ends the line and fades its box out.
    void Stop();
    /// Ends the line and empties every box.
    void Clear();

    /// The box of the latest line.
    SayDialog* ActiveDialog() const { return _activeDialog; }
    void SetActiveDialog(SayDialog* dialog) { _activeDialog = dialog; }

private:
    Engine::Task<> DoSay(QPointer<SayDialog> dialog, QString text, bool waitForInput, Engine::Action onComplete);

    Writer& _writer;
    QPointer<SayDialog> _activeDialog;
    int _lineCount = 0;
    Engine::Owner _owner;
};

} // namespace Narrex
