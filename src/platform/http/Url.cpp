/*
 * Text and URL helpers that keep no state between calls beyond one compiled pattern.
 */
#include "platform/http/Url.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUuid>

namespace Platform {

QString WithoutQuery(QString text) {
    // Group 1 keeps what runs from "://" to the first "?", so "://h/p?k=1 failed" becomes "://h/p
    // failed".
    static const QRegularExpression query(R"((://[^\s?]*)\?\S*)");
    return text.replace(query, "\\1");
}

bool IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QString Escaped(const QString& text, const QByteArray& keep) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

QString NewUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Platform
