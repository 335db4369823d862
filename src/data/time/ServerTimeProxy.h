/*
 * Passes each time request on to the online or the offline provider, so that its users need not
 * know which mode the game is in.
 */
#pragma once

#include "data/online/ConnectivityManager.h"
#include "data/time/IServerTimeProvider.h"
#include "engine/container/Container.h"

namespace Data {

/// Chooses between the two providers on every call.
class ServerTimeProxy final : public IServerTimeProvider {
public:
    ServerTimeProxy(Engine::Named<IServerTimeProvider, "online"> online,
                    Engine::Named<IServerTimeProvider, "offline"> offline, ConnectivityManager& connectivity)
        : _online(*online), _offline(*offline), _connectivity(connectivity) {}

    Engine::Task<QString> GetServerTimeAsync() override { return Current().GetServerTimeAsync(); }
    Engine::Task<QString> GetLocalTimeAsync() override { return Current().GetLocalTimeAsync(); }
    void UpdateTime() override { Current().UpdateTime(); }

private:
    // The flag is read afresh each time, so a change of mode counts from the next call; a request
    // already started stays with its provider. The references are not owned and must outlive the
    // proxy.
    IServerTimeProvider& Current() const { return _connectivity.ForceOfflineMode ? _offline : _online; }

    IServerTimeProvider& _online;
    IServerTimeProvider& _offline;
    ConnectivityManager& _connectivity;
};

} // namespace Data
