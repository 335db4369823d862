#pragma once

#include "engine/async/Event.h"

namespace Narrex {

/// Backward is one step back, to the previous line; FastBackward keeps walking.
enum class PlayFlowMode { ManualForward, AutoForward, FastForward, Backward, FastBackward };
enum class FlowDirection { Forward, Backward };

/// How the reader is moving through the story, and whether they may go back from here.
class IPlayFlowController {
public:
    virtual ~IPlayFlowController() = default;

    virtual PlayFlowMode CurrentMode() const = 0;
    /// Does nothing for the mode that is current already.
    virtual void SetMode(PlayFlowMode mode) = 0;

    virtual bool IsOneStepBackBlocked() const = 0;
    virtual bool IsRewindBlocked() const = 0;
    /// These raise their events also when the value stays the same.
    virtual void SetOneStepBackBlocked(bool blocked) = 0;
    virtual void SetRewindBlocked(bool blocked) = 0;

    bool IsReversing() const { return Is(PlayFlowMode::Backward) || Is(PlayFlowMode::FastBackward); }
    bool IsFastMode() const { return Is(PlayFlowMode::FastForward) || Is(PlayFlowMode::FastBackward); }
    FlowDirection GetFlowDirection() const { return IsReversing() ? FlowDirection::Backward : FlowDirection::Forward; }

    void SetManualForward() { SetMode(PlayFlowMode::ManualForward); }
    void SetAutoForward() { SetMode(PlayFlowMode::AutoForward); }
    void SetFastForward() { SetMode(PlayFlowMode::FastForward); }
    void SetBackward() { SetMode(PlayFlowMode::Backward); }
    void SetFastBackward() { SetMode(PlayFlowMode::FastBackward); }

    Engine::Event<PlayFlowMode> OnModeChanged;
    Engine::Event<bool> OnOneStepBackChanged;
    Engine::Event<bool> OnRewindChanged;

private:
    bool Is(PlayFlowMode mode) const { return CurrentMode() == mode; }
};

} // namespace Narrex
