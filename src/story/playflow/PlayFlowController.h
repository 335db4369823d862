#pragma once

#include "story/playflow/IPlayFlowController.h"

namespace Narrex {

/// One for each story scene. It refuses no change: the playback panel decides what the reader may ask for.
class PlayFlowController final : public IPlayFlowController {
public:
    PlayFlowMode CurrentMode() const override { return _currentMode; }
    void SetMode(PlayFlowMode mode) override {
        if (std::exchange(_currentMode, mode) != mode) {
            OnModeChanged.Raise(mode);
        }
    }

    bool IsOneStepBackBlocked() const override { return _oneStepBackBlocked; }
    bool IsRewindBlocked() const override { return _rewindBlocked; }
    void SetOneStepBackBlocked(bool blocked) override { OnOneStepBackChanged.Raise(_oneStepBackBlocked = blocked); }
    void SetRewindBlocked(bool blocked) override { OnRewindChanged.Raise(_rewindBlocked = blocked); }

private:
    PlayFlowMode _currentMode = PlayFlowMode::ManualForward;
    bool _oneStepBackBlocked = false;
    bool _rewindBlocked = false;
};

} // namespace Narrex
