/*
 * Declares the entry points through which a parsed Request reaches a service and becomes a
 * Response. Backstage is handed to each by reference, and through it the handlers meet:
 * ServeRealtimeDatabase and ServeEventStream use one tree, and the codes that ServeGoogleAuth and
 * ServeVKAuth sign are checked by ServeSignIn with the same signer. A source that uses members of
 * Backstage, Faults or QWebSocket includes their headers itself, as they are only named here.
 */
#pragma once

#include "services/http/Message.h"

class QWebSocket;

/// One function for each service. It answers a request or raises a Refusal.
namespace Services {

struct Backstage;
class Faults;

Response ServeAccount(Backstage& backstage, const Request& request);
Response ServeKeyValue(Backstage& backstage, const Request& request);
Response ServeFunctions(Backstage& backstage, const Request& request);
Response ServeAnalytics(Backstage& backstage, const Request& request);

Response ServeSignIn(Backstage& backstage, const Request& request);
Response ServeGoogleAuth(Backstage& backstage, const Request& request);
Response ServeVKAuth(Backstage& backstage, const Request& request);
Response ServeStoreAuth(Backstage& backstage, const Request& request);

Response ServeRealtimeDatabase(Backstage& backstage, const Request& request);
Response ServeEventStream(Backstage& backstage, const Request& request);
/// Answers the frames of one connection for as long as it lasts.
void ServeDataConnection(Backstage& backstage, Faults& faults, QWebSocket& socket);

Response ServeRemoteConfig(Backstage& backstage, const Request& request);
Response ServePrimaryStorage(Backstage& backstage, const Request& request);
Response ServeMirrorStorage(Backstage& backstage, const Request& request);

Response ServeTime(Backstage& backstage, const Request& request);
Response ServeBackupTime(Backstage& backstage, const Request& request);
Response ServeGeoLocation(Backstage& backstage, const Request& request);
Response ServeBackupGeoLocation(Backstage& backstage, const Request& request);
Response ServeProbe(Backstage& backstage, const Request& request);

inline constexpr auto DataServerName = "dataServer";
// ServeStoreAuth signs this as the `iss` of its codes, so a changed value changes the issuer they
// name.
inline constexpr auto StoreProvider = "google-play-games";

} // namespace Services
