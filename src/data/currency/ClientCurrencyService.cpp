/*
 * Changes coin and energy balances in memory first and writes the player's record afterwards. The
 * asynchronous and the pushed changes pick a Balance, which pairs the number with its event, and
 * hand it to Spend, Add or ApplyPushed. Spend and Add start a background save of the whole record,
 * while a balance pushed by the server goes only to the local copy. Record throws until
 * SetPlayerData has supplied a record.
 */
#include "data/currency/ClientCurrencyService.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/PlayerData.h"

namespace Data {
namespace {

using Engine::Future;
using Engine::Task;

// Takes the text by value, so it stays alive while the write is suspended; an error is logged and
// becomes false, while cancellation is passed on.
Task<bool> Write(QString json) {
    try {
        co_return co_await DBProcessor::SetData(DataKeys::Player(), json);
    } catch (const Engine::Cancelled&) {
        throw; // The run is ending.
    } catch (const std::exception& error) {
        Engine::Log::Error("[Player] {0}", error.what());
        co_return false;
    }
}

/// True whatever becomes of the write: the next one that succeeds carries the balance.
Task<bool> Save(QString json) {
    if (!co_await Write(json)) {
        Engine::Log::Warning("[Player] Failed to save PlayerData after coin change");
    }
    co_return true;
}

Task<> WithoutResult(Future<bool> future) {
    co_await future;
}

} // namespace

int ClientCurrencyService::Coins() const {
    return Record().coins;
}

int ClientCurrencyService::Energy() const {
    return Record().energy;
}

Future<bool> ClientCurrencyService::TrySpendCoins(int amount) {
    return Spend(CoinBalance(), amount);
}

Future<bool> ClientCurrencyService::TryAddCoins(int amount) {
    return Add(CoinBalance(), amount);
}

Future<bool> ClientCurrencyService::TrySpendEnergy(int amount) {
    return Spend(EnergyBalance(), amount);
}

Future<> ClientCurrencyService::AddEnergy(int amount) {
    return _owner.Start(WithoutResult(Add(EnergyBalance(), amount)));
}

void ClientCurrencyService::UpdateCoinsFromDB(int value) {
    ApplyPushed(CoinBalance(), value);
}

void ClientCurrencyService::UpdateEnergyFromDB(int value) {
    ApplyPushed(EnergyBalance(), value);
}

bool ClientCurrencyService::TrySpendCoinsInstant(int price) {
    // A price of 0 succeeds without touching the record, while a price of 50 against a balance of
    // 30 returns false.
    if (price < 1 || !CanSpendCoin(price)) {
        return price < 1;
    }
    CoinBalance().Change(Coins() - price);
    _owner.Start(Write(Record().Serialize()));
    return true;
}

PlayerData& ClientCurrencyService::Record() const {
    if (!_playerData) {
        throw Engine::Error("The currency service has no player record yet: sign in first.");
    }
    return *_playerData;
}

ClientCurrencyService::Balance ClientCurrencyService::CoinBalance() {
    return {Record().coins, _onCoinChange};
}

ClientCurrencyService::Balance ClientCurrencyService::EnergyBalance() {
    return {Record().energy, _onEnergyChange};
}

Future<bool> ClientCurrencyService::Spend(Balance balance, int amount) {
    if (amount < 1) {
        return Engine::Ready(true);
    }
    return balance.value < amount ? Engine::Ready(false) : ChangeAndSave(balance, balance.value - amount);
}

Future<bool> ClientCurrencyService::Add(Balance balance, int amount) {
    if (amount < 1) {
        return Engine::Ready(true);
    }
    // Caps the sum at the largest int without overflowing: with 2147483600 and an amount of 100,
    // min gives 2147483547 and the sum is 2147483647.
    return ChangeAndSave(balance, std::min(balance.value, std::numeric_limits<int>::max() - amount) + amount);
}

Future<bool> ClientCurrencyService::ChangeAndSave(Balance balance, int value) {
    // Comes before Serialize, so that the saved text holds the new balance.
    balance.Change(value);
    return _owner.Start(Save(Record().Serialize()));
}

void ClientCurrencyService::ApplyPushed(Balance balance, int value) {
    const int previous = std::exchange(balance.value, value);
    if (value != previous) {
        // Stamped before the local write so that the copy includes the stamp; an unchanged value
        // skips the stamp, the write and the event.
        Record().Stamp();
        DBProcessor::SetLocalData(DataKeys::Player(), Record());
        balance.onChange.Raise(value, previous);
    }
}

} // namespace Data
