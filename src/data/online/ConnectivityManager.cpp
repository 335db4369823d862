/*
 * Decides whether the internet can be reached by requesting a list of probe URLs and looking for
 * one that answers. The device's own report comes first, because without a network the requests
 * would be pointless. Each probe turns its errors into false, so one dead address cannot end the
 * joint wait for the others.
 */
#include "data/online/ConnectivityManager.h"

#include "engine/async/Wait.h"
#include "platform/Endpoints.h"
#include "platform/Locate.h"
#include "platform/device/IDevice.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

using Platform::Locate;

constexpr double ProbeSeconds = 3;

} // namespace

Engine::Task<bool> ConnectivityManager::TestConnectionAsync() {
    if (ForceOfflineMode) {
        PrintDebugMessage("ForceOfflineMode enabled — returning TRUE immediately.", MessageType::Warning);
        co_return true;
    }
    if (Locate<Platform::IDevice>().NetworkReachability() == Platform::Reachability::NotReachable) {
        PrintDebugMessage("The device reports no internet connection.", MessageType::Warning);
        co_return false;
    }
    std::vector<Engine::Task<bool>> probes;
    for (const QString& url : Locate<Platform::Endpoints>().probes) {
        probes.push_back(CheckUrlConnectionAsync(url));
    }
    const auto answered = co_await Engine::WhenAll(std::move(probes));
    // One success is enough: false, true, false gives true. With no probe URLs configured the
    // count is 0 and the result is false.
    co_return std::ranges::count(answered, true) > 0;
}

Engine::Task<bool> ConnectivityManager::CheckUrlConnectionAsync(QString url) {
    const QString shownUrl = Platform::WithoutQuery(url);
    PrintDebugMessage(Engine::Format("Testing connection to {0}...", shownUrl), MessageType::Verbose);
    try {
        // The body is dropped, since a request that ends without an error is proof enough.
        co_await Locate<Platform::IHttpClient>().Fetch({.url = url, .timeoutSeconds = ProbeSeconds});
        co_return true;
    } catch (const Engine::Error& error) {
        PrintDebugMessage(Engine::Format("Connection to {0} failed: {1}", shownUrl, error.what()),
                          MessageType::Warning);
        co_return false;
    }
}

void ConnectivityManager::PrintDebugMessage(const QString& message, MessageType type) const {
    if (_printDebugMessages) {
        LogAs(type, "[ConnectivityManager]: " + message);
    }
}

} // namespace Data
