/*
 * Reads drive scripts line by line and hands each line to a StepTaker, going into included scripts
 * where they are named. ReadFile and ReadLines call each other, one level for each include, and a
 * false from the taker ends all levels. SplitWords and ToNumber take a line apart for those who
 * perform it.
 */
#include "tools/drive/Script.h"

#include "engine/core/Text.h"

#include <QDir>
#include <QRegularExpression>

#include <fstream>

namespace Tools {
namespace {

/// `open` holds the scripts that are being read, by their canonical paths.
bool ReadFile(const QString& path, QStringList open, const StepTaker& take);

bool ReadLines(std::istream& script, const QString& path, const QStringList& open, const StepTaker& take) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const QString line = QString::fromStdString(text);
        const QString place = Engine::Format("{0}:{1}", path, number);
        // Lines that do not begin with "include" are passed on unsplit, so an open quotation in
        // them is left to the taker to report. A word such as "includes" gets this far but fails
        // the exact comparison below.
        const QStringList words = line.trimmed().startsWith("include") ? SplitWords(line) : QStringList();
        const bool includes = words.value(0) == "include";
        if (includes && words.size() != 2) {
            throw Engine::Error("{0}: write it as: include FILE", place);
        }
        // An included script that ends early ends the one that includes it as well.
        if (!(includes ? ReadFile(QFileInfo(path).dir().filePath(words[1]), open, take) : take(place, line))) {
            return false;
        }
    }
    return true;
}

// `open` is a copy and so holds the chain that leads here, not all scripts read so far. A script
// may therefore be included twice in a row, but not from within itself. Canonical paths make two
// spellings of one file equal.
bool ReadFile(const QString& path, QStringList open, const StepTaker& take) {
    const QFileInfo info(path);
    std::ifstream file(path.toStdString());
    if (!file || info.isDir()) {
        throw Engine::Error("{0}: cannot read the script", path);
    }
    if (open.contains(info.canonicalFilePath())) {
        throw Engine::Error("{0}: the script includes itself", path);
    }
    open.append(info.canonicalFilePath());
    return ReadLines(file, path, open, take);
}

} // namespace

void ReadScript(const QString& path, const StepTaker& take) {
    ReadFile(path, {}, take);
}

void ReadScript(std::istream& script, const StepTaker& take) {
    // "-" stands for the path in messages, as in "-:3", and its directory is the working
    // directory.
    ReadLines(script, "-", {}, take);
}

QStringList SplitWords(const QString& line) {
    // The quoted form is tried first. If its closing mark is missing, the second form takes the
    // word with its opening mark, which is how the open quotation is noticed below.
    static const QRegularExpression words(R"re("((?:[^"\\]|\\.)*)"|\S+)re");
    static const QRegularExpression escapes(R"(\\(.))");
    QStringList found;
    for (const QRegularExpressionMatch& word : words.globalMatch(line)) {
        // A quoted "#1" begins with its quotation mark and so is no comment.
        if (word.captured().startsWith('#')) {
            break;
        }
        // The group's start is -1 if it took no part in the match, so an empty quotation still
        // counts as a word.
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
