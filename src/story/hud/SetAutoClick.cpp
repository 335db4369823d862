/*
 * Sends button presses to the playback controller and works out which buttons may be pressed. A
 * press does not change the panel itself: UpdateButtonStates does that when told the new mode, and
 * the two block flags then refine the backward buttons. Both paths end in the changed signal.
 */
#include "story/hud/SetAutoClick.h"

#include "engine/core/MainLoop.h"

namespace Narrex {

SetAutoClick::SetAutoClick(bool rewindBlocked, bool oneStepBackBlocked, IPlayFlowController& playbackController)
    : _playbackController(playbackController), _blockFlags{rewindBlocked, oneStepBackBlocked} {
    UpdateButtonStates(playbackController.CurrentMode());
    ApplyBlockState();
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
        // A dropped tap does not renew the delay: of taps at 10, 10.6 and 11 seconds, the first
        // and third step back.
        if (const double now = Engine::MainLoop::Current().Time();
            now - _lastRewindClickTime >= _rewindNextClickDelay) {
            _lastRewindClickTime = now;
            _playbackController.SetBackward();
        }
    }
}

void SetAutoClick::UpdateButtonStates(PlayFlowMode mode) {
    _currentMode = mode;
    // Relies on Button and PlayFlowMode having the same order.
    _activeButton = static_cast<Button>(mode);
    const Button active = _activeButton;
    _interactable[Manual] = active != Manual;
    _interactable[Auto] = active == Manual || active == FastForward;
    _interactable[FastForward] = active == Manual || active == Auto;
    // On the way back only the manual button answers, until the blocks change.
    _interactable[OneStepBack] = _interactable[Rewind] = active == Manual;
    if (active == Manual) {
        // Emits changed itself, so either branch signals once.
        ApplyBlockState();
    } else {
        Q_EMIT changed();
    }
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
    if (manual) {
        _interactable[OneStepBack] = !_blockFlags.oneStepBack;
    }
    if (manual || IsReversing()) {
        // A block on single steps also blocks rewinding, but not the other way round.
        _interactable[Rewind] = !_blockFlags.oneStepBack && !_blockFlags.rewind;
    }
    Q_EMIT changed();
}

} // namespace Narrex
