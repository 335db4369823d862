#pragma once

#include "data/gamedata/GameBalance.h"
#include "engine/async/Task.h"

namespace Platform {
class IRemoteConfig;
struct Endpoints;
} // namespace Platform

namespace Data {

/// Gives nothing when the load has failed; the reason is logged.
using GameBalanceLoad = Engine::Task<std::optional<GameBalanceDto>>;

class IGameBalanceSource {
public:
    virtual ~IGameBalanceSource() = default;
    virtual GameBalanceLoad LoadGameBalance() = 0;
};

class IGameBalanceLoader {
public:
    virtual ~IGameBalanceLoader() = default;
    virtual GameBalanceLoad LoadAsync() = 0;
};

class GameBalanceLoader final : public IGameBalanceLoader {
public:
    explicit GameBalanceLoader(std::unique_ptr<IGameBalanceSource> source) : _source(std::move(source)) {}
    GameBalanceLoad LoadAsync() override { return _source->LoadGameBalance(); }

private:
    std::unique_ptr<IGameBalanceSource> _source;
};

/// From the remote configuration that was fetched last.
class RemoteGameBalanceLoader final : public IGameBalanceSource {
public:
    explicit RemoteGameBalanceLoader(const Platform::IRemoteConfig& config) : _config(config) {}
    GameBalanceLoad LoadGameBalance() override;

private:
    const Platform::IRemoteConfig& _config;
};

class MirrorGameBalanceLoader final : public IGameBalanceSource {
public:
    explicit MirrorGameBalanceLoader(const Platform::Endpoints& endpoints) : _endpoints(endpoints) {}
    GameBalanceLoad LoadGameBalance() override;

private:
    const Platform::Endpoints& _endpoints;
};

/// From the copy that the last online start left.
class LocalGameBalanceLoader final : public IGameBalanceSource {
public:
    static constexpr auto FileName = "game_balance.json";

    GameBalanceLoad LoadGameBalance() override;
};

} // namespace Data
