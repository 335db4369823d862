#pragma once

#include "story/engine/Command.h"
#include "story/engine/ILocalizable.h"
#include "story/format/SceneRef.h"

namespace Narrex {

class Character;
class SayDialog;

using CharacterRef = SceneRef<Character, "character">;

/// A line of dialogue, and the place where the episode resumes until the next one.
class Say final : public Command, public ILocalizable {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;
    void OnStopExecuting() override;
    bool IsLine() const override { return true; }
    void SetWaitForClick(bool wait) { _waitForClick = wait; }

    QString GetSummary() const override;
    QString GetStandardText() const override { return _storyText.key; }
    void SetStandardText(const QString& text) override { _storyText.key = text; }
    QString GetStringId() const override;
    QColor GetButtonColor() const override { return {184, 210, 235}; }

private:
    void OnEnter() override;
    /// Has the speaker enter, and then writes the line.
    void SetupDialog(const Flowchart& flowchart, const QString& text);
    Engine::Action DrawAction(const Character& character) const;
    void Write(SayDialog* dialog, const QString& characterName, const QString& text);

    TextKey _storyText;
    CharacterRef _character;
    std::optional<QString> _emotion;
    Engine::Sprite _portrait;
    bool _waitForClick = true;
    SceneRef<SayDialog, "dialog"> _setSayDialog;
};

} // namespace Narrex
