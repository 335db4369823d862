#pragma once

#include "engine/async/Task.h"
#include "story/playflow/DialogWriteState.h"
#include "story/writer/StoryText.h"

#include <QPointer>

namespace Narrex {

/// What a write mode needs for one line.
struct WriterContext {
    QPointer<StoryText> TargetText;
    double WritingSpeed;
    bool UseTypewriter;
    /// True once for each tap.
    std::function<bool()> IsInputReceived;
    /// True once the reader has taken over from automatic play.
    std::function<bool()> ShouldWaitForInput;
};

/// Writes one line and decides how long it stays. Each line gets a mode object of its own, so that a later line
/// cannot undo its stop.
class IDialogWriteMode {
public:
    virtual ~IDialogWriteMode() = default;

    /// Gives whether the line counts as completed.
    virtual Engine::Task<bool> Write(WriterContext context, QString text, bool waitForInput) = 0;
    /// The running line notices at its next step.
    void Stop() { _stopRequested = true; }

protected:
    bool _stopRequested = false;
};

/// Types the line out and waits for a tap. Stopped while typing, it does not complete.
class ManualWriterMode : public IDialogWriteMode {
public:
    Engine::Task<bool> Write(WriterContext context, QString text, bool waitForInput) override;
};

/// A line that is stepped back to reads as it did the first time, but always completes.
class RewindWriterMode : public ManualWriterMode {
public:
    Engine::Task<bool> Write(WriterContext context, QString text, bool waitForInput) override;
};

/// Shows the whole line for as long as it takes to read.
class AutoPlayWriterMode : public IDialogWriteMode {
public:
    Engine::Task<bool> Write(WriterContext context, QString text, bool waitForInput) override;
};

/// Shows the whole line for a moment, whatever the reader taps.
class InstantWriteMode : public IDialogWriteMode {
public:
    Engine::Task<bool> Write(WriterContext context, QString text, bool waitForInput) override;
};

class IDialogWriteModeFactory {
public:
    virtual ~IDialogWriteModeFactory() = default;
    virtual std::unique_ptr<IDialogWriteMode> Create(DialogWriteModeType type) const = 0;
};

class DialogWriteModeFactory : public IDialogWriteModeFactory {
public:
    std::unique_ptr<IDialogWriteMode> Create(DialogWriteModeType type) const override;
};

} // namespace Narrex
