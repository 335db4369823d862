/*
 * Holds the player's record, shared with whoever set it, and funnels balance changes through
 * Balance so that coins and energy follow the same code.
 */
#pragma once

#include "data/currency/ICurrencyService.h"

namespace Data {

/// Keeps the balances in the player's record and writes that after every change.
class ClientCurrencyService final : public ICurrencyService {
public:
    std::shared_ptr<PlayerData> GetPlayerData() const override { return _playerData; }
    // Raises no event, even when the new record holds other balances.
    void SetPlayerData(std::shared_ptr<PlayerData> playerData) override { _playerData = std::move(playerData); }

    int Coins() const override;
    int Energy() const override;
    BalanceEvent& OnCoinChange() override { return _onCoinChange; }
    BalanceEvent& OnEnergyChange() override { return _onEnergyChange; }

    Engine::Future<bool> TrySpendCoins(int amount) override;
    Engine::Future<bool> TryAddCoins(int amount) override;
    Engine::Future<bool> TrySpendEnergy(int amount) override;
    Engine::Future<> AddEnergy(int amount) override;
    void UpdateCoinsFromDB(int value) override;
    void UpdateEnergyFromDB(int value) override;
    bool TrySpendCoinsInstant(int price) override;

private:
    // Refers into the record and the service rather than copying, so it is meant for use within
    // one call and must not be kept across SetPlayerData.
    struct Balance {
        int& value;
        BalanceEvent& onChange;

        // The exchange runs before Raise is entered, so a listener that reads the balance sees the
        // new one; going from 80 to 100 raises (100, 80).
        void Change(int to) const { onChange.Raise(to, std::exchange(value, to)); }
    };

    PlayerData& Record() const;
    Balance CoinBalance();
    Balance EnergyBalance();

    Engine::Future<bool> Spend(Balance balance, int amount);
    Engine::Future<bool> Add(Balance balance, int amount);
    Engine::Future<bool> ChangeAndSave(Balance balance, int value);
    void ApplyPushed(Balance balance, int value);

    std::shared_ptr<PlayerData> _playerData;
    BalanceEvent _onCoinChange;
    BalanceEvent _onEnergyChange;
    Engine::Owner _owner;
};

} // namespace Data
