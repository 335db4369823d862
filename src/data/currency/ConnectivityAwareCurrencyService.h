/*
 * Wraps another currency service and forwards calls to it unchanged, except for adding coins. It
 * keeps no balance or event of its own, so changes made through the wrapper or directly on the
 * inner service look the same to both.
 */
#pragma once

#include "data/currency/ICurrencyService.h"
#include "data/online/ConnectivityManager.h"

namespace Data {

/// Refuses coin gains in forced offline mode, where the device's clock could be used to earn them.
class ConnectivityAwareCurrencyService final : public ICurrencyService {
public:
    ConnectivityAwareCurrencyService(ICurrencyService& inner, ConnectivityManager& connectivity)
        : _inner(inner), _connectivity(connectivity) {}

    Engine::Future<bool> TryAddCoins(int amount) override {
        // The flag is read on each call, so the refusal ends as soon as the mode does. A refused
        // call never reaches the inner service, and even an amount below 1 yields false.
        return _connectivity.ForceOfflineMode ? Engine::Ready(false) : _inner.TryAddCoins(amount);
    }

    std::shared_ptr<PlayerData> GetPlayerData() const override { return _inner.GetPlayerData(); }
    void SetPlayerData(std::shared_ptr<PlayerData> playerData) override { _inner.SetPlayerData(std::move(playerData)); }
    int Coins() const override { return _inner.Coins(); }
    int Energy() const override { return _inner.Energy(); }
    BalanceEvent& OnCoinChange() override { return _inner.OnCoinChange(); }
    BalanceEvent& OnEnergyChange() override { return _inner.OnEnergyChange(); }
    Engine::Future<bool> TrySpendCoins(int amount) override { return _inner.TrySpendCoins(amount); }
    Engine::Future<bool> TrySpendEnergy(int amount) override { return _inner.TrySpendEnergy(amount); }
    Engine::Future<> AddEnergy(int amount) override { return _inner.AddEnergy(amount); }
    void UpdateCoinsFromDB(int value) override { _inner.UpdateCoinsFromDB(value); }
    void UpdateEnergyFromDB(int value) override { _inner.UpdateEnergyFromDB(value); }
    bool TrySpendCoinsInstant(int price) override { return _inner.TrySpendCoinsInstant(price); }

private:
    // Both are held by reference and must outlive this object.
    ICurrencyService& _inner;
    ConnectivityManager& _connectivity;
};

} // namespace Data
