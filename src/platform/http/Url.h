#pragma once

#include <QUrl>

namespace Platform {

/// A URL, or a text that mentions some, without the queries: they carry keys and tokens that no log may show.
QString WithoutQuery(QString text);

bool IsLoopback(const QUrl& url);

/// Percent-encodes everything but the unreserved characters and `keep`.
QString Escaped(const QString& text, const QByteArray& keep = {});

/// A random UUID in its lower-case, hyphenated form.
QString NewUuid();

} // namespace Platform
