#include "platform/display/DesktopDisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusReply>

namespace Platform {

QSize DesktopDisplay::Pixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

std::optional<bool> DesktopDisplay::IsDarkMode() const {
    constexpr int PatienceMilliseconds = 300;
    constexpr uint PrefersDark = 1;

    auto request = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                  "org.freedesktop.portal.Settings", "Read");
    request << QString("org.freedesktop.appearance") << QString("color-scheme");
    const QDBusReply<QVariant> reply = QDBusConnection::sessionBus().call(request, QDBus::Block, PatienceMilliseconds);
    if (!reply.isValid()) {
        return std::nullopt;
    }
    return reply.value().value<QDBusVariant>().variant().toUInt() == PrefersDark;
}

} // namespace Platform
