#pragma once

#include "story/writer/WriteModes.h"

namespace Narrex {

/// Writes the scene's lines, one at a time, in the write mode that matches the play flow.
class Writer {
public:
    Writer(DialogWriteState& writeState, IDialogWriteModeFactory& modeFactory);

    /// Ends when the line is done or stopped. A line that is still running is stopped first.
    Engine::Task<> Write(StoryText* storyText, QString content, bool waitForInput);
    void Stop();
    bool IsWriting() const { return !_line.expired(); }

    /// The reader tapped.
    void OnNextLineEvent() { _inputFlag = true; }

private:
    void HandleModeChanged(DialogWriteModeType type);

    DialogWriteState& _writeState;
    IDialogWriteModeFactory& _modeFactory;
    std::weak_ptr<IDialogWriteMode> _line;
    bool _inputFlag = false;
    bool _forceManualWait = false;
    Engine::Owner _owner;
};

} // namespace Narrex
