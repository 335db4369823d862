/*
 * Splits markup into styled runs in one pass over the known tags. PlainText joins those same runs,
 * so its characters are the ones that ParseMarkup yields.
 */
#include "engine/text/Markup.h"

#include <QRegularExpression>

namespace Engine {

std::vector<TextRun> ParseMarkup(const QString& markup) {
    static const QRegularExpression tags(R"(<(?<simple>/?b|/?i|/color|lt)>)"
                                         R"re(|<color="?(?<color>#?\w+)"?>)re"
                                         R"re(|<sprite(?: name)?="?(?<sprite>[^"<>]+)"?>)re");
    std::vector<TextRun> runs;
    int bold = 0;
    int italic = 0;
    std::vector<QColor> colors;
    const auto add = [&](const QString& text, const QString& sprite = {}) {
        if (!text.isEmpty()) {
            runs.push_back({text, sprite, bold > 0, italic > 0, colors.empty() ? QColor() : colors.back()});
        }
    };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(markup)) {
        add(markup.sliced(done, tag.capturedStart() - done));
        done = tag.capturedEnd();

        const QString simple = tag.captured("simple");
        if (tag.hasCaptured("sprite")) {
            add(QChar(QChar::ObjectReplacementCharacter), tag.captured("sprite"));
        } else if (tag.hasCaptured("color")) {
            // An unknown colour name is pushed as an invalid colour, so its closing tag still has
            // an entry to take off and the colour around it survives.
            colors.push_back(QColor::fromString(tag.captured("color")));
        } else if (simple == "lt") {
            add("<");
        } else if (simple != "/color") {
            // Depths are counted so that nested tags work: after two opening b tags and one
            // closing one, text is still bold. A stray closing tag stays at 0 and does not cancel
            // the next opening one.
            int& depth = simple.endsWith('b') ? bold : italic;
            depth = std::max(0, depth + (simple.startsWith('/') ? -1 : 1));
        } else if (!colors.empty()) {
            colors.pop_back();
        }
    }
    add(markup.sliced(done));
    return runs;
}

QString PlainText(const QString& markup) {
    QString plain;
    for (const TextRun& run : ParseMarkup(markup)) {
        plain += run.text;
    }
    return plain;
}

QString EscapeMarkup(QString text) {
    return text.replace('<', "<lt>");
}

} // namespace Engine
