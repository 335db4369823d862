/*
 * Shows one shared tap hint for two reasons, an explicit wait and an idle reader. Each has its own
 * flag, and ShowWhenAsked combines them; OnAfterFrame calls it every time it runs, so the hint
 * also follows dialogs that open or close.
 */
#include "story/input/ClickReminder.h"

#include "engine/async/Wait.h"
#include "story/playflow/PlayFlowController.h"
#include "ui/modal/Modal.h"
#include "ui/window/Input.h"

#include <QScopeGuard>

namespace Narrex {
namespace {

constexpr double IdleLimit = 10;

} // namespace

Engine::Task<> ClickReminder::WaitForClick(double seconds) {
    return WaitFor(seconds, [] { return Ui::Input::Current().AnyPressed(); });
}

Engine::Task<> ClickReminder::WaitForClickCutScene(double seconds) {
    return WaitFor(seconds, [] {
        const Ui::Input& input = Ui::Input::Current();
        return input.PointerPressed() && !input.IsPointerOverUi();
    });
}

// The predicate is taken by value so that the coroutine keeps its own copy while suspended.
Engine::Task<> ClickReminder::WaitFor(double seconds, std::function<bool()> input) {
    co_await Engine::Delay(seconds);
    _isAsked = true;
    ShowWhenAsked();
    // Also when the waiter gives up, as on a step back.
    const auto hide = qScopeGuard([self = QPointer(this)] {
        if (self) {
            self->_isAsked = false;
            self->ShowWhenAsked();
            self->RestartIdleTime();
        }
    });
    co_await Engine::WaitUntil(input);
}

void ClickReminder::ShowWhenAsked() {
    // A tap would meet the dialog, such as the one of a stopped story, and not what lies beneath.
    const bool shown = (_isAsked || _isIdle) && !Ui::Modal::IsAnyOpen();
    // Made at first need, then only switched on and off.
    if (shown && !_reminder) {
        _reminder = &_reminderFactory.Create(true);
    }
    if (_reminder) {
        _reminder->SetActive(shown);
    }
}

void ClickReminder::OnAfterFrame() {
    if (Ui::Input::Current().AnyPressed()) {
        _isIdle = false;
        RestartIdleTime();
    }
    const bool waitsForReader =
        !Ui::UIElement::IsBlockingUIOverley() && _playbackController.CurrentMode() == PlayFlowMode::ManualForward;
    // After a press at 20 seconds the flag is set in the first frame past 30, and it lasts until
    // the next press.
    if (waitsForReader && Engine::MainLoop::Current().Time() - _lastUIInteraction > IdleLimit) {
        _isIdle = true;
    }
    ShowWhenAsked();
}

void ClickReminder::OnDestroyed() {
    if (_reminder) {
        _reminder->Close();
    }
}

void ClickReminder::RestartIdleTime() {
    _lastUIInteraction = Engine::MainLoop::Current().Time();
}

} // namespace Narrex
