/*
 * Replaces markers such as {$name} in text with values from registered handlers. SubstituteStrings
 * lets each handler edit the text in turn, and ReplaceMarkers does the search and replacement for
 * whatever lookup it is given.
 */
#include "story/engine/StringSubstituter.h"

#include "engine/core/Runtime.h"

#include <QRegularExpression>
#include <QSet>

namespace Narrex {
namespace {

/// A marker, with its key as the first capture.
constexpr auto SubstituteVariableRegexString = R"(\{\$(.*?)\})";

/// A value that holds its own marker multiplies with each pass.
constexpr qsizetype MaxLength = 100'000;

struct Registry {
    std::vector<ISubstitutionHandler*> handlers;
};

std::vector<ISubstitutionHandler*>& Handlers() {
    return Engine::AppState<Registry>().handlers;
}

} // namespace

// Registering twice has no effect. Handlers are asked in the order they registered, so the first
// one with a value for a key wins.
void StringSubstituter::RegisterHandler(ISubstitutionHandler& handler) {
    if (std::ranges::count(Handlers(), &handler) == 0) {
        Handlers().push_back(&handler);
    }
}

void StringSubstituter::UnregisterHandler(ISubstitutionHandler& handler) {
    std::erase(Handlers(), &handler);
}

QString StringSubstituter::SubstituteStrings(QString text) const {
    bool changed = true;
    // Values may hold markers themselves, so passes repeat until one changes nothing. The depth
    // limit ends the loop for values that name each other in a circle.
    for (int pass = 0; changed && pass < _recursionDepth; ++pass) {
        changed = false;
        for (ISubstitutionHandler* handler : Handlers()) {
            changed |= handler->SubstituteStrings(text);
        }
    }
    return text;
}

bool ReplaceMarkers(QString& text, const std::function<std::optional<QString>(const QString&)>& valueOf) {
    static const QRegularExpression marker(SubstituteVariableRegexString);
    if (!text.contains(u"{$")) {
        return false;
    }
    bool changed = false;
    // Matches come from a copy, as the text changes during the loop. A marker that only a value
    // brings in is left for a later pass.
    const QString original = text;
    QSet<QString> replaced;
    for (const QRegularExpressionMatch& match : marker.globalMatch(original)) {
        // One replacement covers every occurrence, so a repeat is skipped; otherwise a value
        // holding its own marker would grow again within the pass.
        if (replaced.contains(match.captured())) {
            continue;
        }
        if (const std::optional<QString> value = valueOf(match.captured(1))) {
            replaced.insert(match.captured());
            // The estimate does not subtract the markers' own length. With 99,990 characters, two
            // occurrences and a value of 6, it gives 100,002, so the marker stays and does not
            // count as a change.
            if (text.size() + text.count(match.captured()) * value->size() > MaxLength) {
                continue;
            }
            text.replace(match.captured(), *value);
            changed = true;
        }
    }
    return changed;
}

} // namespace Narrex
