/*
 * Shows a notice for a text key when the story runs forwards and goes on without waiting for it;
 * in reverse it shows nothing.
 */
#pragma once

#include "story/engine/Flowchart.h"
#include "story/engine/ILocalizable.h"
#include "story/hud/UICreator.h"

namespace Narrex {

class NotificationCommand final : public Command, public ILocalizable {
    void Describe(Fields& fields) override { fields.Required("text", _text, "A key: plain text is not shown."); }

    QString GetStandardText() const override { return _text.key; }
    void SetStandardText(const QString& text) override { _text.key = text; }
    QString GetStringId() const override {
        // A flowchart id of "intro" and an ItemId of 12 give "NOTICE.intro.12".
        return Engine::Format("NOTICE.{0}.{1}", GetFlowchartLocalizationId(), ItemId);
    }

    void OnEnter() override {
        if (!IsReversing()) {
            Service<UICreator>().LoadNotice(_text.key, GetFlowchart().IsFastMode());
        }
        Continue();
    }

    TextKey _text;
};

} // namespace Narrex
