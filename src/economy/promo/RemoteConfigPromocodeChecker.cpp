/*
 * Finds a code among the keys of the remote configuration and lets a player use it once.
 * CheckPromocode fetches before Find reads, then looks for the player's mark in the store and
 * writes it before handing out the grant.
 */
#include "economy/promo/RemoteConfigPromocodeChecker.h"

#include "engine/async/Wait.h"
#include "engine/json/Record.h"
#include "platform/cloud/IKeyValueStore.h"
#include "platform/cloud/IRemoteConfig.h"

namespace Economy {
namespace {

// The code ABC is marked under used_promo_ABC. Changing the prefix would make used codes count as
// new.
constexpr auto UsedPromoKeyPrefix = "used_promo_";
constexpr double LoadSeconds = 5;

// These keys share the configuration with the codes, so a player who types one must get the answer
// for an unknown code.
bool IsGamesOwnKey(const QString& key) {
    return key == "GameBalanceSub" || key == "DiscountData" || key.startsWith("StoryList.") ||
           key.startsWith("notifications.");
}

} // namespace

Engine::Task<PromocodeData> RemoteConfigPromocodeChecker::CheckPromocode(QString promocode) {
    co_await _remoteConfig.Fetch();
    const std::optional<PromocodeData> grant = Find(promocode);
    if (!grant) {
        Engine::Log::Info("Global promocode '{0}' not found in Remote Config.", promocode);
        co_return {.Error = true};
    }

    const QString key = UsedPromoKeyPrefix + promocode;
    if (co_await Engine::WithTimeout(_store.Load(key), LoadSeconds)) {
        Engine::Log::Info("Promocode '{0}' has already been used by this player.", promocode);
        co_return {.Error = true};
    }
    // Marked before the grant is returned: if the save raises an error, nothing is granted.
    co_await _store.Save(key, true);
    co_return *grant;
}

std::optional<PromocodeData> RemoteConfigPromocodeChecker::Find(const QString& promocode) const {
    if (IsGamesOwnKey(promocode) || !_remoteConfig.HasKey(promocode)) {
        return std::nullopt;
    }
    try {
        const Engine::Json value = Engine::ParseJson(_remoteConfig.GetJson(promocode, "null"));
        return Engine::FromJson<PromocodeData>(value, Engine::Reading::Strict);
    } catch (const Engine::JsonError& error) {
        // A value that does not read as a grant is treated like an unknown code.
        Engine::Log::Warning("[RemoteConfigPromocodeChecker] '{0}' holds no grant: {1}", promocode, error.what());
        return std::nullopt;
    }
}

} // namespace Economy
