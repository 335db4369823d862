#include "story/hud/SetAutoClick.h"

#include "engine/core/MainLoop.h"

namespace Narrex {
namespace {

constexpr double RewindNextClickDelay = 1;

} // namespace

SetAutoClick::SetAutoClick(bool rewindBlocked, bool oneStepBackBlocked, IPlayFlowController& playbackController)
    : _playbackController(playbackController), _blockFlags{rewindBlocked, oneStepBackBlocked} {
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
    _interactable[Manual] = ActiveButton() != Manual;
    _interactable[Auto] = ActiveButton() != Auto && !IsReversing();
    _interactable[FastForward] = ActiveButton() != FastForward && !IsReversing();
    ApplyBlockState();
}

void SetAutoClick::UpdateRewind(bool blocked) {
    _blockFlags.rewind = blocked;
    ApplyBlockState();
}

void SetAutoClick::UpdateOnOneStepBack(bool blocked) {
    _blockFlags.oneStepBack = blocked;
    ApplyBlockState();
}

void SetAutoClick::ApplyBlockState() {
    const bool manual = ActiveButton() == Manual;
    _interactable[OneStepBack] = manual && !_blockFlags.oneStepBack;
    _interactable[Rewind] = (manual || IsReversing()) && !_blockFlags.oneStepBack && !_blockFlags.rewind;
    Q_EMIT changed();
}

} // namespace Narrex
