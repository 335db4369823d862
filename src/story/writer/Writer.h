#pragma once

#include "story/writer/WriteModes.h"

namespace Narrex {

/// Writes the scene's lines, one at a time, in the write mode that matches the play flow.
class Writer {
public:
    Writer(DialogWriteState& writeState, IDialogWriteModeFactory& modeFactory);

    /// When set, it is called with true as a line starts and with false as it completes.
    std::function<void(bool)> UpdateAlpha;

    /// Ends when the line is done or stopped. A line that is still running is stopped first.
    Engine::Task<> Write(QPointer<StoryText> storyText, QString content, bool waitForInput,
                         Engine::Action onComplete = {});
    void Stop();
    bool IsWriting() const { return !_line.expired(); }
    bool IsWaitingForInput() const { return _heldForInput || IsWriting(); }
    /// Between lines, makes the writer count as waiting until the next line or stop.
    void ForceWaitForInput() { _heldForInput = !IsWriting(); }

    /// The reader tapped.
    void OnNextLineEvent() { _inputFlag = true; }
    /// Whether lines are typed out, from the next one on.
    void ChangeTextSpeed(bool value) { _useTypewriter = value; }
    /// Ends the running line, and writes the following ones in that mode until the play flow changes.
    void SetMode(DialogWriteModeType type);

private:
    void HandleModeChanged(DialogWriteModeType type);

    IDialogWriteModeFactory& _modeFactory;
    DialogWriteModeType _writeMode;
    bool _useTypewriter;
    std::weak_ptr<IDialogWriteMode> _line;
    bool _inputFlag = false;
    bool _heldForInput = false;
    bool _forceManualWait = false;
    Engine::Owner _owner;
};

} // namespace Narrex
