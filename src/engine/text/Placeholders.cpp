/*
 * Fills a format in one pass over its braces, so braces inside a value are copied and not filled
 * in turn.
 */
#include "engine/text/Placeholders.h"

#include <QRegularExpression>

namespace Engine {

QString FillPlaceholders(const QString& format, const QStringList& values) {
    static const QRegularExpression braces(R"(\{\{|\}\}|\{(\d{1,3})\}|[{}])");
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : braces.globalMatch(format)) {
        filled += format.sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        // Only a doubled brace is two characters long.
        if (match.capturedLength() == 2) {
            filled += match.captured().front();
        } else if (match.hasCaptured(1) && match.captured(1).toInt() < values.size()) {
            filled += values[match.captured(1).toInt()];
        } else {
            // A lone brace ends here, and so does place 2 when there are just two values, 0 and 1.
            return format;
        }
    }
    return filled + format.sliced(done);
}

} // namespace Engine
