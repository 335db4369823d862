#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Narrex {

/// The line in a dialog box, and how much of it shows.
class StoryText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a say dialog")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(int visibleCharacters READ VisibleCharacters NOTIFY visibleCharactersChanged)

public:
    static constexpr int All = -1;

    QString Text() const { return _text; }
    int VisibleCharacters() const { return _visibleCharacters; }
    /// Changes with every new line, even an equal one.
    int Revision() const { return _revision; }

    void SetText(const QString& text) {
        _text = text;
        ++_revision;
        Q_EMIT textChanged();
    }

    void Show(int characters) {
        _visibleCharacters = characters;
        Q_EMIT visibleCharactersChanged();
    }

Q_SIGNALS:
    void textChanged();
    void visibleCharactersChanged();

private:
    QString _text;
    int _visibleCharacters = All;
    int _revision = 0;
};

} // namespace Narrex
