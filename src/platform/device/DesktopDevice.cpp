#include "platform/device/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/Endpoints.h"
#include "platform/http/Url.h"

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSaveFile>

namespace Platform {
namespace {

QString LoadOrMakeId() {
    const QDir folder(Engine::Runtime::Current().DataFolder());
    const QString path = folder.filePath("device_id");
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromLatin1(file.readAll()).trimmed();
        if (stored.contains(QRegularExpression("^[0-9a-f]{32}$"))) {
            return stored;
        }
    }
    const QString id = NewUuid().remove('-');
    QSaveFile file(path);
    if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(id.toLatin1()) < 0 || !file.commit()) {
        Engine::Log::Error("[Device] Cannot keep the device id in {0}: {1}", path, file.errorString());
    }
    return id;
}

} // namespace

DesktopDevice::DesktopDevice(const Endpoints& endpoints) : _servicesAreLocal(IsLoopback(endpoints.account)) {}

QString DesktopDevice::Id() {
    if (_id.isEmpty()) {
        _id = LoadOrMakeId();
    }
    return _id;
}

QString DesktopDevice::Fingerprint() {
    return QString::fromLatin1(QCryptographicHash::hash((Id() + AppId).toUtf8(), QCryptographicHash::Sha256).toHex());
}

Reachability DesktopDevice::NetworkReachability() const {
    const auto leadsOut = [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack) && !link.addressEntries().isEmpty();
    };
    return _servicesAreLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOut)
               ? Reachability::LocalNetwork
               : Reachability::NotReachable;
}

} // namespace Platform
