#include "platform/device/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Crypto.h"
#include "engine/files/FileSystem.h"
#include "platform/Endpoints.h"
#include "platform/http/Url.h"

#include <QNetworkInterface>
#include <QRegularExpression>

namespace Platform {
namespace {

QString LoadOrMakeId() {
    const QString path = Engine::Runtime::Current().DataFolder() + "/device_id";
    Engine::FileSystem& files = *Engine::FileSystem::Current();
    const QString id = NewUuid().remove('-');
    try {
        const QString stored = QString::fromLatin1(files.Read(path).value_or("")).trimmed();
        if (stored.contains(QRegularExpression("^[0-9a-f]{32}$"))) {
            return stored;
        }
        files.Write(path, id.toLatin1());
    } catch (const Engine::Error& error) {
        Engine::Log::Error("[Device] The device id will last for this run only: {0}", error.what());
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
    return QString::fromLatin1(Engine::Crypto::Sha256((Id() + AppId).toUtf8()).toHex());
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
