#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// The game's rich text: <b>, <i>, <color=#rrggbb> or <color=name>, <sprite name="coin"> or <sprite=0>, and <lt> for a
/// less-than sign. Anything else in angle brackets is ordinary text.
namespace Engine {

/// A stretch of text in one style, or one sprite.
struct TextRun {
    QString text;
    QString sprite;
    bool bold = false;
    bool italic = false;
    /// Invalid where the label's own colour applies.
    QColor color;
};

std::vector<TextRun> ParseMarkup(const QString& markup);

/// The characters that a reader sees, a sprite being one QChar::ObjectReplacementCharacter.
QString PlainText(const QString& markup);

/// Makes what a player typed safe to put into markup.
QString EscapeMarkup(QString text);

} // namespace Engine
