/*
 * Connects each service name to the function that answers it, with one Backstage shared by them
 * all. The data server takes websockets instead of requests, and the "faults" endpoint exists only
 * when the options allow it.
 */
#include "services/Server.h"

#include "services/endpoints/Endpoints.h"

namespace Services {
namespace {

constexpr std::pair<const char*, Response (*)(Backstage&, const Request&)> HttpServices[] = {
    {"account", ServeAccount},
    {"remoteConfig", ServeRemoteConfig},
    {"signIn", ServeSignIn},
    {"googleAuth", ServeGoogleAuth},
    {"vkAuth", ServeVKAuth},
    {"storeAuth", ServeStoreAuth},
    {"keyValue", ServeKeyValue},
    {"functions", ServeFunctions},
    {"analytics", ServeAnalytics},
    {"realtimeDatabase", ServeRealtimeDatabase},
    {"eventStream", ServeEventStream},
    {"primaryStorage", ServePrimaryStorage},
    {"mirrorStorage", ServeMirrorStorage},
    {"time", ServeTime},
    {"backupTime", ServeBackupTime},
    {"geoLocation", ServeGeoLocation},
    {"backupGeoLocation", ServeBackupGeoLocation},
    {"probes", ServeProbe},
};

/// POST /faults/<service>/<fault>
Response ServeFaults(Faults& faults, const Request& request) {
    // For "/account/hang" section 1 is "account" and section 2 onwards is "hang". Anything after
    // the fault becomes part of its name, so "/account/hang/x" gets the 400.
    const auto fault = Engine::ParseEnum<Fault>(request.path.section('/', 2));
    if (request.method != "POST" || !fault) {
        throw Refusal(400, "POST to /faults/SERVICE/ followed by down, hang, error, lost or ok");
    }
    try {
        faults.Set(request.path.section('/', 1, 1), *fault);
    } catch (const Engine::Error& error) {
        // An unknown service name surfaces as an error from Set and becomes a 404.
        throw Refusal(404, error.what());
    }
    return Response::Of(Json::object());
}

} // namespace

Server::Server(const Options& options, const Engine::Clock& clock)
    : backstage(options, clock), http(options.port, faults) {
    for (const auto& [name, serve] : HttpServices) {
        // The std::ref matters: bind_front would otherwise store a copy of its argument instead of
        // sharing this one.
        http.Serve(name, std::bind_front(serve, std::ref(backstage)));
    }
    http.ServeWebSockets(DataServerName,
                         [this](QWebSocket& socket) { ServeDataConnection(backstage, faults, socket); });
    if (options.allowFaults) {
        http.ServeAlways("faults", std::bind_front(ServeFaults, std::ref(faults)));
    }
}

} // namespace Services
