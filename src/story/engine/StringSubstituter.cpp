#include "story/engine/StringSubstituter.h"

#include "engine/core/Runtime.h"

#include <QRegularExpression>

namespace Narrex {
namespace {

struct Registry {
    std::vector<ISubstitutionHandler*> handlers;
};

std::vector<ISubstitutionHandler*>& Handlers() {
    return Engine::AppState<Registry>().handlers;
}

} // namespace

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
    for (int pass = 0; changed && pass < _recursionDepth; ++pass) {
        changed = false;
        for (ISubstitutionHandler* handler : Handlers()) {
            changed |= handler->SubstituteStrings(text);
        }
    }
    return text;
}

bool ReplaceMarkers(QString& text, const std::function<std::optional<QString>(const QString&)>& valueOf) {
    static const QRegularExpression marker(R"(\{\$(.*?)\})");
    if (!text.contains(u"{$")) {
        return false;
    }
    bool changed = false;
    const QString original = text;
    for (const QRegularExpressionMatch& match : marker.globalMatch(original)) {
        if (const std::optional<QString> value = valueOf(match.captured(1))) {
            text.replace(match.captured(), *value);
            changed = true;
        }
    }
    return changed;
}

} // namespace Narrex
