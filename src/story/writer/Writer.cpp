/*
 * Runs one line at a time through a mode object made for it. Write holds that object while _line
 * only observes it, so IsWriting() turns false when the coroutine lets go. Taps and play flow
 * changes reach the line through flags that its context reads.
 */
#include "story/writer/Writer.h"

#include "data/settings/SettingsManager.h"

namespace Narrex {
namespace {

constexpr double CharactersPerSecond = 150;

} // namespace

Writer::Writer(DialogWriteState& writeState, IDialogWriteModeFactory& modeFactory)
    : _modeFactory(modeFactory),
      _writeMode(writeState.CurrentMode()),
      // Despite its name, the setting is on when lines are to be typed out.
      _useTypewriter(Data::SettingsManager::SettingsData().instantText) {
    writeState.OnModeChanged.Subscribe(_owner, [this](DialogWriteModeType type) { HandleModeChanged(type); });
}

Engine::Task<> Writer::Write(QPointer<StoryText> storyText, QString content, bool waitForInput,
                             Engine::Action onComplete) {
    // Returns before Stop(), so a missing box leaves the running line alone.
    if (!storyText) {
        co_return;
    }
    Stop();
    // Drops a tap made before this line, which would otherwise skip its typing.
    _inputFlag = false;
    const std::shared_ptr line = _modeFactory.Create(_writeMode);
    _line = line;
    const WriterContext context{
        .TargetText = storyText,
        .WritingSpeed = CharactersPerSecond,
        .UseTypewriter = _useTypewriter,
        .IsInputReceived = [this] { return std::exchange(_inputFlag, false); },
        .ShouldWaitForInput = [this] { return _forceManualWait; },
    };
    if (UpdateAlpha) {
        UpdateAlpha(true);
    }
    // A line that is not completed skips both callbacks.
    const bool completed = co_await line->Write(context, content, waitForInput);
    if (completed && UpdateAlpha) {
        UpdateAlpha(false);
    }
    if (completed && onComplete) {
        onComplete();
    }
}

void Writer::Stop() {
    _heldForInput = false;
    if (const auto line = std::exchange(_line, {}).lock()) {
        line->Stop();
    }
}

void Writer::SetMode(DialogWriteModeType type) {
    Stop();
    _writeMode = type;
}

void Writer::HandleModeChanged(DialogWriteModeType type) {
    // An automatic line already on screen reads this flag through ShouldWaitForInput and then
    // stays until a tap.
    _forceManualWait = type == DialogWriteModeType::Manual;
    if (_forceManualWait) {
        // The line on screen stays.
        _writeMode = type;
        // Takes effect only between lines; a running line counts as waiting already.
        ForceWaitForInput();
    } else {
        SetMode(type);
    }
}

} // namespace Narrex
