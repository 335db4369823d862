#pragma once

#include "engine/async/Event.h"
#include "engine/async/Future.h"

namespace Data {

struct PlayerData;

/// The one place where coins and energy change. A balance changes, and its event is raised, within the call; the
/// future is done when the record has been written, and may be dropped. A failed write undoes nothing.
class ICurrencyService {
public:
    /// Carries the new balance, then the one before.
    using BalanceEvent = Engine::Event<int, int>;

    virtual ~ICurrencyService() = default;

    /// The same record that Player holds; null until the login sets it.
    virtual std::shared_ptr<PlayerData> GetPlayerData() const = 0;
    virtual void SetPlayerData(std::shared_ptr<PlayerData> playerData) = 0;

    virtual int Coins() const = 0;
    virtual int Energy() const = 0;
    virtual BalanceEvent& OnCoinChange() = 0;
    virtual BalanceEvent& OnEnergyChange() = 0;

    bool CanSpendCoin(int amount) const { return Coins() >= amount; }
    bool CanSpendEnergy(int amount) const { return Energy() >= amount; }

    /// An amount below 1 succeeds and changes nothing.
    virtual Engine::Future<bool> TrySpendCoins(int amount) = 0;
    virtual Engine::Future<bool> TryAddCoins(int amount) = 0;
    virtual Engine::Future<bool> TrySpendEnergy(int amount) = 0;
    virtual Engine::Future<> AddEnergy(int amount) = 0;

    /// A balance pushed by the server: only the local copy is written.
    virtual void UpdateCoinsFromDB(int value) = 0;
    virtual void UpdateEnergyFromDB(int value) = 0;

    /// For a caller that cannot wait.
    virtual bool TrySpendCoinsInstant(int price) = 0;
};

} // namespace Data
