#pragma once

#include "data/time/IServerTimeProvider.h"
#include "engine/time/DateTime.h"

namespace Platform {
struct Endpoints;
class IFunctions;
class IPlayerAccount;
} // namespace Platform

namespace Data {

/// Asks the cloud, or else two time services, and from then on follows the device's clock at that distance.
class OnlineServerTimeProvider final : public IServerTimeProvider {
public:
    OnlineServerTimeProvider(const Platform::Endpoints& endpoints, Platform::IPlayerAccount& account,
                             Platform::IFunctions& functions)
        : _endpoints(endpoints), _account(account), _functions(functions) {}

    Engine::Task<QString> GetServerTimeAsync() override;
    Engine::Task<QString> GetLocalTimeAsync() override;
    void UpdateTime() override;

private:
    Engine::Task<Engine::DateTime> GetServerTime();
    Engine::Task<Engine::DateTime> GetPlayerLocalTime();
    Engine::Task<> InitializeServerTime();
    Engine::Task<> UpdateTimeOffset();
    Engine::Task<Engine::DateTime> FetchFromCloud();
    Engine::Task<Engine::DateTime> FetchUtcFromTimeApi();
    Engine::Task<> Adopt(std::optional<Engine::DateTime> cloudTime);

    const Platform::Endpoints& _endpoints;
    Platform::IPlayerAccount& _account;
    Platform::IFunctions& _functions;
    /// The device's clock minus the server's; nothing until the first fetch has finished.
    std::optional<Engine::TimeSpan> _serverTimeOffset;
    Engine::Owner _owner;
};

} // namespace Data
