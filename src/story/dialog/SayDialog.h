#pragma once

#include "engine/tween/Tween.h"
#include "story/speakers/Character.h"
#include "story/writer/StoryText.h"
#include "ui/base/Widget.h"

namespace Narrex {

class ICharacterDialogElements;
class StoryDB;

/// One speaker's box: a name, a line, and the places for a menu's options, counters and timer.
class SayDialog : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each character")
    Q_PROPERTY(QString characterName MEMBER _characterName NOTIFY characterNameChanged)
    Q_PROPERTY(Narrex::StoryText* storyText READ StoryTextComponent CONSTANT)
    Q_PROPERTY(bool isHero MEMBER _isHero CONSTANT)
    Q_PROPERTY(bool isNarrator MEMBER _isNarrator CONSTANT)
    Q_PROPERTY(QVariantMap sprites MEMBER _sprites CONSTANT)

public:
    SayDialog(CharacterType speaker, const StoryDB& storyDB);

    /// Every box of the active scene, on screen or not.
    static std::vector<SayDialog*> ActiveSayDialogs();

    /// The portrait that goes with this box, if there is one.
    ICharacterDialogElements* CharacterDialogElements = nullptr;

    /// Shows the name's translation, with its variable markers replaced.
    void SetCharacterName(const QString& name);
    void SetStoryText(const QString& text) { _storyText.SetText(text); }
    StoryText* StoryTextComponent() { return &_storyText; }

    void FadeIn();
    /// Switches the box off at the end.
    void FadeOut();

    QQuickItem& ForkContainer() const { return Child("forks"); }
    QQuickItem& CoinsContainer() const { return Child("counters"); }
    QQuickItem& TimerContainer() const { return Child("timerPlace"); }

Q_SIGNALS:
    void characterNameChanged();

private:
    Engine::Tween FadeTo(double opacity);

    QString _characterName;
    StoryText _storyText{};
    bool _isHero;
    bool _isNarrator;
    QVariantMap _sprites;
    Engine::Tween _fadeTween;
};

} // namespace Narrex
