/*
 * Pays out rewards and plays their sound. Grant makes both currency calls itself and hands the
 * resulting futures to AwaitWrites, a coroutine that does nothing but wait for them.
 */
#include "economy/common/Rewards.h"

#include "data/currency/ICurrencyService.h"
#include "data/settings/SettingsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetSet.h"
#include "engine/core/Runtime.h"

namespace Economy {
namespace {

struct Effects {
    Engine::AudioSource source;
};

// The futures come by value because Grant's locals are gone by the time this resumes. The bool
// from the coin write is dropped, so a caller of Grant cannot see it.
Engine::Task<> AwaitWrites(Engine::Future<bool> coins, Engine::Future<> energy) {
    co_await coins;
    co_await energy;
}

} // namespace

Engine::Task<> Grant(Data::ICurrencyService& currency, int coins, int energy) {
    const Engine::Future<bool> coinsWritten = currency.TryAddCoins(coins);
    return AwaitWrites(coinsWritten, currency.AddEnergy(energy));
}

void PlayEffect(const QString& name) {
    if (Data::SettingsManager::SettingsData().soundVolume) {
        Engine::AppState<Effects>().source.PlayOneShot(Engine::ShippedAssets().FindClip("audio/" + name));
    }
}

} // namespace Economy
