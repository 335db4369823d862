#pragma once

#include "engine/tween/Tween.h"
#include "ui/factories/UIFactory.h"

namespace Narrex {
class Character;
class Flowchart;
} // namespace Narrex

namespace Characters {

/// Changes a character's display name, in the scene and in the open episode's record.
void Rename(Narrex::Character& character, const QString& name);

/// Asks the player for a character's name.
class NameChange : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString proposedName MEMBER _nameText CONSTANT)
    Q_PROPERTY(QStringList layers MEMBER _layers CONSTANT)
    Q_PROPERTY(int maximumLength MEMBER MaximumLength CONSTANT)
    Q_PROPERTY(bool named MEMBER _named NOTIFY namedChanged)

public:
    struct Factory : Ui::UIFactory<Narrex::Flowchart*, Narrex::Character*, QString, Engine::Action, NameChange> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
    };

    NameChange(Narrex::Flowchart* flowchart, Narrex::Character* character, QString nameVariable,
               Engine::Action onComplete);

    bool IsScreen() const override { return true; }
    /// A blank text takes the proposed name. Only the first call counts.
    Q_INVOKABLE void OnInputEndEdit(const QString& text);

Q_SIGNALS:
    void namedChanged();

private:
    static constexpr int MaximumLength = 24;

    void OnCreated() override;
    void FadeTo(double opacity, Engine::Action onComplete);

    Narrex::Flowchart& _flowchart;
    Narrex::Character& _character;
    QString _nameVariable;
    Engine::Action _onComplete;
    QString _nameText;
    QStringList _layers;
    bool _named = false;
    Engine::Tween _fade;
};

} // namespace Characters
