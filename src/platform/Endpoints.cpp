/*
 * Works out the address of every service from the configuration. From settles one base address,
 * then gives each service its own checked override or a path below that base. The data server and
 * the probes have their own helpers, because one speaks WebSocket and the other is a list. A bad
 * address throws, so a partly filled Endpoints is never returned.
 */
#include "platform/Endpoints.h"

#include "engine/core/Config.h"

#include <QUrl>

namespace Platform {
namespace {

// Applies only when the configured data server address names no port.
constexpr int DataServerPort = 8080;
constexpr int ProbeCount = 5;

// Accepts the given scheme and the same with an "s" added: "http" allows http and https, "ws"
// allows ws and wss. The key serves only to name the setting in the error.
QString Checked(QString address, const QString& key, const QString& scheme = "http") {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != scheme && url.scheme() != scheme + "s")) {
        throw Engine::Error("Configuration: \"{0}\" must be a URL that starts with {1}:// or {1}s://", key, scheme);
    }
    // Callers add their own slash before a path, so every trailing one is removed; an ending of
    // two slashes loses both.
    while (address.endsWith('/')) {
        address.chop(1);
    }
    return address;
}

QString DataServer(const Engine::Config& config, const QString& base) {
    const QString address = config.Text("endpoints/dataServer");
    if (address.isEmpty()) {
        // Replaces the first four letters of the base, so http turns into ws and https into wss.
        // Host and port stay those of the base.
        return "ws" + base.mid(QString("http").size()) + "/dataServer";
    }
    QUrl url(Checked(address, "endpoints/dataServer", "ws"));
    url.setPort(url.port(DataServerPort));
    return url.toString();
}

QStringList Probes(const Engine::Config& config, const QString& base) {
    QStringList probes;
    for (const Engine::Json& probe : config.At("endpoints/probes")) {
        // An entry that is not a string becomes an empty one, which Checked refuses with an error
        // naming the key.
        probes.append(Checked(probe.is_string() ? probe.get<QString>() : QString(), "endpoints/probes"));
    }
    if (probes.isEmpty()) {
        // An empty list gives five addresses, from probes/1 to probes/5 below the base.
        for (int number = 1; number <= ProbeCount; ++number) {
            probes.append(Engine::Format("{0}/probes/{1}", base, number));
        }
    }
    return probes;
}

} // namespace

bool Endpoints::WantsEmbedded(const Engine::Config& config) {
    return config.Text("services") == "embedded";
}

Endpoints Endpoints::From(const Engine::Config& config, const QString& embeddedUrl) {
    // The word "embedded" is no URL, so it is swapped for the embedded address before the check.
    const QString base = Checked(WantsEmbedded(config) ? embeddedUrl : config.Text("services"), "services");
    // The path defaults to the name, so "account" lies at account below the base. Sign-in to the
    // database has a path of its own, and overriding realtimeDatabase alone does not move it.
    const auto address = [&](const QString& name, const QString& path = {}) {
        const QString key = "endpoints/" + name;
        const QString own = config.Text(key.toStdString());
        return own.isEmpty() ? base + "/" + (path.isEmpty() ? name : path) : Checked(own, key);
    };
    // Designated initialisers must keep the order in which Endpoints declares its members, so a
    // new member goes in the same place here.
    return {
        .account = address("account"),
        .remoteConfig = address("remoteConfig"),
        .keyValue = address("keyValue"),
        .functions = address("functions"),
        .analytics = address("analytics"),
        .realtimeDatabase = address("realtimeDatabase"),
        .databaseSignIn = address("databaseSignIn", "realtimeDatabase/.auth"),
        .dataServer = DataServer(config, base),
        .eventStream = address("eventStream"),
        .primaryStorage = address("primaryStorage"),
        .mirrorStorage = address("mirrorStorage"),
        .signIn = address("signIn"),
        .googleAuth = address("googleAuth"),
        .vkAuth = address("vkAuth"),
        .storeAuth = address("storeAuth"),
        .storePlayer = config.Text("TestStorePlayer"),
        .time = address("time"),
        .backupTime = address("backupTime"),
        .backupTimeKey = config.Text("TimeApiKey"),
        .geoLocation = address("geoLocation"),
        .backupGeoLocation = address("backupGeoLocation"),
        .probes = Probes(config, base),
    };
}

} // namespace Platform
