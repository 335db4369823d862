#include "data/online/AccountCache.h"

#include "data/settings/LocalConfigService.h"
#include "engine/core/Log.h"
#include "engine/files/Preferences.h"

namespace Data {
namespace {

namespace Preferences = Engine::Preferences;

constexpr auto PlayerIdKey = "account.player_id";
constexpr auto SessionKey = "account.session";

} // namespace

AccountCache::AccountCache(const LocalConfigService& config) : _keys{config.EncryptionKey, config.HmacKey} {}

std::optional<QString> AccountCache::PlayerId() const {
    const QString id = Preferences::GetString(PlayerIdKey);
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

QString AccountCache::RefreshToken() const {
    if (!Preferences::HasKey(SessionKey)) {
        return {};
    }
    // An error fails the sign-in, and the game goes on under the cached player id. No token would start a new account.
    if (const auto token = SecureFile::Open(Preferences::GetString(SessionKey), _keys)) {
        return *token;
    }
    throw Engine::Error("The cached account is damaged, or was stored with other keys.");
}

void AccountCache::Store(const QString& playerId, const QString& refreshToken) {
    Preferences::SetString(PlayerIdKey, playerId);
    Preferences::SetString(SessionKey, SecureFile::Seal(refreshToken, _keys));
    Preferences::Save();
}

} // namespace Data
