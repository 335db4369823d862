#include "tools/drive/Script.h"

#include "engine/core/Text.h"

#include <QRegularExpression>

namespace Tools {

QStringList SplitWords(const QString& line) {
    static const QRegularExpression words(R"re("((?:[^"\\]|\\.)*)"|\S+)re");
    static const QRegularExpression escapes(R"(\\(.))");
    QStringList found;
    for (const QRegularExpressionMatch& word : words.globalMatch(line)) {
        if (word.captured().startsWith('#')) {
            break;
        }
        const bool quoted = word.capturedStart(1) >= 0;
        if (!quoted && word.captured().startsWith('"')) {
            throw Engine::Error("the quotation is not closed");
        }
        found.append(quoted ? word.captured(1).replace(escapes, "\\1") : word.captured());
    }
    return found;
}

double ToNumber(const QString& word) {
    bool valid = false;
    const double number = word.toDouble(&valid);
    if (!valid || !std::isfinite(number)) {
        throw Engine::Error("\"{0}\" is not a number", word);
    }
    return number;
}

} // namespace Tools
