/*
 * A story command that holds up its block until a key or tap arrives after the set delay.
 */
#pragma once

#include "story/engine/Command.h"
#include "story/input/ClickReminder.h"

namespace Narrex {

class ClickReminderCommand final : public Command {
    void Describe(Fields& fields) override {
        fields.Optional("WaitForSeconds", _waitForSeconds, "Until the hint shows; earlier taps do not count.");
    }

    QString GetSummary() const override { return "Wait for pointer click"; }
    void OnEnter() override { StartRoutine(Wait()); }

    Engine::Task<> Wait() {
        co_await Service<ClickReminder>().WaitForClick(_waitForSeconds);
        Continue();
    }

    // In seconds: with 3, a press after two does nothing.
    int _waitForSeconds = 3;
};

} // namespace Narrex
