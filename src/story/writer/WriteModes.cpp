/*
 * Implements the ways a line can be shown and held. Each mode hands the text to TypewriterUtility,
 * then waits on a condition that also watches _stopRequested, which is how Stop() ends a running
 * line.
 */
#include "story/writer/WriteModes.h"

#include "engine/async/Wait.h"
#include "story/writer/TypewriterUtility.h"

namespace Narrex {
namespace {

constexpr double InstantLineSeconds = 0.1;

// Grows with the square root of the length, within limits: 16 characters give 2.2 seconds, 4 are
// raised to 1.5 and 400 are cut to 8.
double ReadingSeconds(const QString& text) {
    return std::clamp(0.55 * std::sqrt(text.size()), 1.5, 8.0);
}

Engine::Task<> Pause(double seconds, std::function<bool()> interrupted) {
    const double end = Engine::MainLoop::Current().Time() + seconds;
    co_await Engine::WaitUntil([&] { return Engine::MainLoop::Current().Time() >= end || interrupted(); });
}

} // namespace

Engine::Task<bool> ManualWriterMode::Write(WriterContext context, QString text, bool waitForInput) {
    // Asking for input uses up the tap, so one that cuts the typing short does not also dismiss
    // the line.
    const auto interrupted = [&] { return _stopRequested || context.IsInputReceived(); };
    co_await TypewriterUtility::WriteText(context.TargetText, text, context.WritingSpeed,
                                          [&] { return interrupted() || !context.UseTypewriter; });
    // Only a stop during typing gives false; one during the wait below still completes the line.
    if (_stopRequested) {
        co_return false;
    }
    if (waitForInput) {
        co_await Engine::WaitUntil(interrupted);
    }
    co_return true;
}

Engine::Task<bool> RewindWriterMode::Write(WriterContext context, QString text, bool waitForInput) {
    co_await ManualWriterMode::Write(context, text, waitForInput);
    co_return true;
}

Engine::Task<bool> AutoPlayWriterMode::Write(WriterContext context, QString text, bool waitForInput) {
    co_await TypewriterUtility::WriteText(context.TargetText, text, 0, {});
    if (waitForInput) {
        bool tapped = false;
        // The tap is remembered in a local because IsInputReceived reports it once. Without that,
        // a tap that ends the pause would be lost to the second wait, which would hold the line
        // again if the reader had taken over.
        const auto interrupted = [&] { return _stopRequested || (tapped = tapped || context.IsInputReceived()); };
        co_await Pause(ReadingSeconds(text), interrupted);
        co_await Engine::WaitUntil([&] { return !context.ShouldWaitForInput() || interrupted(); });
    }
    co_return true;
}

Engine::Task<bool> InstantWriteMode::Write(WriterContext context, QString text, bool waitForInput) {
    co_await TypewriterUtility::WriteText(context.TargetText, text, 0, {});
    if (waitForInput) {
        // Taps are left out here, so only a stop shortens the pause.
        co_await Pause(InstantLineSeconds, [this] { return _stopRequested; });
    }
    co_return true;
}

std::unique_ptr<IDialogWriteMode> DialogWriteModeFactory::Create(DialogWriteModeType type) const {
    switch (type) {
    case DialogWriteModeType::AutoPlay:
        return std::make_unique<AutoPlayWriterMode>();
    case DialogWriteModeType::Instant:
        return std::make_unique<InstantWriteMode>();
    case DialogWriteModeType::Rewind:
        return std::make_unique<RewindWriterMode>();
    // Manual and any unlisted value type the line out.
    default:
        return std::make_unique<ManualWriterMode>();
    }
}

} // namespace Narrex
