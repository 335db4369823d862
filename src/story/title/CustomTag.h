#pragma once

#include "engine/world/WorldObject.h"

namespace Narrex {

/// A writer's shorthand for markup in an episode's description. It applies while it is enabled.
class CustomTag : public Engine::WorldObject {
public:
    struct Symbols {
        QString start;
        QString startReplacement;
        QString end;
        QString endReplacement;
    };

    explicit CustomTag(Symbols symbols) : _symbols(std::move(symbols)) {}

    void Expand(QString& text) const {
        if (IsEnabled() && !_symbols.start.isEmpty()) {
            text.replace(_symbols.start, _symbols.startReplacement);
            if (!_symbols.end.isEmpty() && !_symbols.endReplacement.isEmpty()) {
                text.replace(_symbols.end, _symbols.endReplacement);
            }
        }
    }

private:
    Symbols _symbols;
};

} // namespace Narrex
