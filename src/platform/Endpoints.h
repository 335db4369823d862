#pragma once

#include <QStringList>

namespace Engine {
class Config;
}

namespace Platform {

/// Where each online service is. The URLs do not end in a slash.
struct Endpoints {
    QString account;
    QString remoteConfig;
    QString keyValue;
    QString functions;
    QString analytics;
    QString realtimeDatabase;
    /// Turns a custom token into a session of the realtime database.
    QString databaseSignIn;
    QString dataServer;
    QString eventStream;
    /// The storage hosts; a bucket is a folder below one.
    QString primaryStorage;
    QString mirrorStorage;
    QString signIn;
    /// The hosts of the providers' sign-in pages.
    QString googleAuth;
    QString vkAuth;
    QString storeAuth;
    /// Who is signed in to the test store. Empty for nobody.
    QString storePlayer;
    QString time;
    QString backupTime;
    QString backupTimeKey;
    QString geoLocation;
    QString backupGeoLocation;
    QStringList probes;

    /// Whether the configuration asks the game to start the services itself.
    static bool WantsEmbedded(const Engine::Config& config);

    /// Everything follows from "services", or from `embeddedUrl` when that says "embedded", except what "endpoints"
    /// overrides. Raises an error that names the key of an address which is no URL of the right kind.
    static Endpoints From(const Engine::Config& config, const QString& embeddedUrl);
};

} // namespace Platform
