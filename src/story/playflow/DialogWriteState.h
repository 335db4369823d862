/*
 * Translates the play-flow mode into the way lines are written. It takes the controller's mode
 * when it is made, then follows OnModeChanged and raises an event of its own. Several play-flow
 * modes share one write mode, so not every change is passed on.
 */
#pragma once

#include "story/playflow/IPlayFlowController.h"

namespace Narrex {

enum class DialogWriteModeType { Manual, AutoPlay, Instant, Rewind };

/// Tells the writer how to write lines in the current play-flow mode.
class DialogWriteState {
public:
    explicit DialogWriteState(IPlayFlowController& playFlow) : _currentMode(GetWriteMode(playFlow.CurrentMode())) {
        // The handler keeps `this`, so the object must stay where it was made.
        playFlow.OnModeChanged.Subscribe(_owner, [this](PlayFlowMode mode) { SetCurrentMode(GetWriteMode(mode)); });
    }

    static constexpr DialogWriteModeType GetWriteMode(PlayFlowMode mode) {
        switch (mode) {
        case PlayFlowMode::AutoForward:
            return DialogWriteModeType::AutoPlay;
        case PlayFlowMode::FastForward:
        case PlayFlowMode::FastBackward:
            return DialogWriteModeType::Instant;
        case PlayFlowMode::Backward:
            return DialogWriteModeType::Rewind;
        default:
            return DialogWriteModeType::Manual;
        }
    }

    DialogWriteModeType CurrentMode() const { return _currentMode; }
    bool IsManual() const { return _currentMode == DialogWriteModeType::Manual; }
    void SetCurrentMode(DialogWriteModeType mode) {
        // The new mode is stored before the event, so handlers already read it from CurrentMode.
        // Going from FastForward to FastBackward stays Instant and raises nothing.
        if (std::exchange(_currentMode, mode) != mode) {
            OnModeChanged.Raise(mode);
        }
    }

    Engine::Event<DialogWriteModeType> OnModeChanged;

private:
    DialogWriteModeType _currentMode;
    Engine::Owner _owner;
};

} // namespace Narrex
