#include "story/hud/SetAutoClick.h"

#include "engine/core/MainLoop.h"

namespace Narrex {
namespace {

constexpr double RewindNextClickDelay = 1;

} // namespace

SetAutoClick::SetAutoClick(bool rewindBlocked, bool oneStepBackBlocked, IPlayFlowController& playbackController)
    : _playbackController(playbackController), _rewindBlocked(rewindBlocked), _oneStepBackBlocked(oneStepBackBlocked) {
    UpdateButtonStates(playbackController.CurrentMode());
}

void SetAutoClick::Press(Button button) {
    switch (button) {
    case Manual:
        return _playbackController.SetManualForward();
    case Auto:
        return _playbackController.SetAutoForward();
    case FastForward:
        return _playbackController.SetFastForward();
    case Rewind:
        return _playbackController.SetFastBackward();
    case OneStepBack:
        if (const double now = Engine::MainLoop::Current().Time(); now - _lastRewindClickTime >= RewindNextClickDelay) {
            _lastRewindClickTime = now;
            _playbackController.SetBackward();
        }
    }
}

void SetAutoClick::UpdateButtonStates(PlayFlowMode mode) {
    _currentMode = mode;
    const Button active = ActiveButton();
    const bool reversing = active == OneStepBack || active == Rewind;
    _interactable = {
        active != Manual,
        active != Auto && !reversing,
        active != FastForward && !reversing,
        active == Manual && !_oneStepBackBlocked,
        (active == Manual || reversing) && !_oneStepBackBlocked && !_rewindBlocked,
    };
    Q_EMIT changed();
}

void SetAutoClick::UpdateRewind(bool blocked) {
    _rewindBlocked = blocked;
    UpdateButtonStates(_currentMode);
}

void SetAutoClick::UpdateOnOneStepBack(bool blocked) {
    _oneStepBackBlocked = blocked;
    UpdateButtonStates(_currentMode);
}

} // namespace Narrex
