#pragma once

#include "story/engine/Flowchart.h"
#include "story/hud/UICreator.h"

namespace Narrex {

class NotificationCommand final : public Command {
    void Describe(Fields& fields) override { fields.Required("text", _text, "A key: plain text is not shown."); }

    void OnEnter() override {
        if (!IsReversing()) {
            Service<UICreator>().LoadNotice(_text.key, GetFlowchart().IsFastMode());
        }
        Continue();
    }

    TextKey _text;
};

} // namespace Narrex
