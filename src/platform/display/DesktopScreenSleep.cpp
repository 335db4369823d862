#include "platform/display/DesktopScreenSleep.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

namespace Platform {

void DesktopScreenSleep::SetNeverSleep(bool on) {
    // A request lasts as long as the connection that made it, so it gets one of its own.
    constexpr auto Connection = "never-sleep";
    QDBusConnection::disconnectFromBus(Connection);
    if (on && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        auto request = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                      "org.freedesktop.ScreenSaver", "Inhibit");
        request << QString("Quillmere") << QString("Loading");
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, Connection).send(request);
    }
}

} // namespace Platform
