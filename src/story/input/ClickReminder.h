#pragma once

#include "story/input/Reminder.h"

namespace Narrex {

class IPlayFlowController;

/// Asks an idle reader for a tap, and waits for one on behalf of title cards and cut scenes.
class ClickReminder : public Engine::SceneObject {
public:
    ClickReminder(Reminder::Factory& reminderFactory, IPlayFlowController& playbackController)
        : _reminderFactory(reminderFactory), _playbackController(playbackController) {}

    /// Shows the hint after the delay, and from then on ends at any key or tap.
    Engine::Task<> WaitForClick(double seconds);
    /// The same, but only a tap that meets no control counts.
    Engine::Task<> WaitForClickCutScene(double seconds);

private:
    void OnFirstFrame() override { RestartIdleTime(); }
    void OnAfterFrame() override;
    void OnDestroyed() override;

    Engine::Task<> WaitFor(double seconds, std::function<bool()> input);
    void RestartIdleTime();
    /// Shows the hint while a wait or the idle reader asks for it and no dialog lies over the story.
    void ShowWhenAsked();

    Reminder::Factory& _reminderFactory;
    IPlayFlowController& _playbackController;
    QPointer<Reminder> _reminder;
    double _lastUIInteraction = 0;
    bool _isIdle = false;
    bool _isAsked = false;
};

} // namespace Narrex
