#include "story/writer/Writer.h"

#include "data/settings/SettingsManager.h"

namespace Narrex {
namespace {

constexpr double CharactersPerSecond = 150;

} // namespace

Writer::Writer(DialogWriteState& writeState, IDialogWriteModeFactory& modeFactory)
    : _writeState(writeState), _modeFactory(modeFactory) {
    _writeState.OnModeChanged.Subscribe(_owner, [this](DialogWriteModeType type) { HandleModeChanged(type); });
}

Engine::Task<> Writer::Write(StoryText* storyText, QString content, bool waitForInput) {
    Stop();
    _inputFlag = false;
    const std::shared_ptr line = _modeFactory.Create(_writeState.CurrentMode());
    _line = line;
    const WriterContext context{
        .TargetText = storyText,
        .WritingSpeed = CharactersPerSecond,
        // Despite its name, the setting is on when lines are to be typed out.
        .UseTypewriter = Data::SettingsManager::SettingsData().instantText,
        .IsInputReceived = [this] { return std::exchange(_inputFlag, false); },
        .ShouldWaitForInput = [this] { return _forceManualWait; },
    };
    co_await line->Write(context, content, waitForInput);
}

void Writer::Stop() {
    if (const auto line = std::exchange(_line, {}).lock()) {
        line->Stop();
    }
}

void Writer::HandleModeChanged(DialogWriteModeType type) {
    _forceManualWait = type == DialogWriteModeType::Manual;
    if (!_forceManualWait) {
        Stop();
    }
}

} // namespace Narrex
