#pragma once

#include "engine/core/Text.h"

#include <QByteArrayList>

namespace Platform {

/// Cuts a body that arrives in pieces into its lines.
class LineBuffer {
public:
    /// The lines that this piece completes, trimmed. Raises an error when a line grows without end.
    QByteArrayList Add(const QByteArray& piece) {
        _rest += piece;
        if (_rest.size() > MaxBytes) {
            _rest.clear();
            throw Engine::Error("A line of the stream is longer than {0} bytes", MaxBytes);
        }
        QByteArrayList lines = _rest.split('\n');
        _rest = lines.takeLast();
        for (QByteArray& line : lines) {
            line = line.trimmed();
        }
        return lines;
    }

private:
    static constexpr qsizetype MaxBytes = 16 << 20;

    QByteArray _rest;
};

} // namespace Platform
