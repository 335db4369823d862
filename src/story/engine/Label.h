/*
 * Defines commands that do no work in a run: one names a place by its key, the other holds a
 * writer's remark. Their common base settles skipping and entering as final, so a derived marker
 * can only add data.
 */
#pragma once

#include "story/engine/Command.h"

namespace Narrex {

/// A command that only marks a place, and that the executor passes over.
class Marker : public Command {
public:
    // Does not look at Enabled, so enabling or disabling a marker changes nothing here.
    bool IsSkipped() const final { return true; }

private:
    // If a marker is entered all the same, it must end its turn, or the block would stay on it.
    void OnEnter() final { Continue(); }
};

class Label final : public Marker {
public:
    void Describe(Fields& fields) override { fields.Required("key", _key, "The name that jumps and calls use."); }
    const QString& Key() const { return _key; }

private:
    QString _key;
};

class Comment final : public Marker {
public:
    void Describe(Fields& fields) override {
        fields.Optional("commenterName", _commenterName);
        fields.Optional("commentText", _commentText);
    }
    void SetStandardText(const QString& text) { _commentText = text; }

private:
    QString _commenterName;
    QString _commentText;
};

} // namespace Narrex
