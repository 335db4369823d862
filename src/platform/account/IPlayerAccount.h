#pragma once

#include "engine/core/Clock.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

/// The account service's own ids of identity providers. An OpenID Connect provider goes by the id it was set up with.
namespace Providers {
inline constexpr auto GooglePlayGames = "google-play-games";
inline constexpr auto Google = "google.com";
inline constexpr auto Apple = "apple.com";
} // namespace Providers

/// The account service refused. A service that cannot be reached raises HttpError or Engine::TimedOut instead.
class AuthenticationError : public Engine::Error {
public:
    AuthenticationError(const QString& message, QString code) : Error(message), code(std::move(code)) {}

    /// The identity belongs to another account.
    bool IsAlreadyLinked() const { return code == "ALREADY_LINKED"; }

    QString code;
};

struct PlayerInfo {
    std::optional<Engine::Clock::TimePoint> createdAt;
    /// The providers of the linked identities.
    QStringList providers;
};

/// The player's cloud account. What returns a future goes on whether or not anyone waits for it.
class IPlayerAccount {
public:
    virtual ~IPlayerAccount() = default;

    virtual bool IsSignedIn() const = 0;
    /// Empty while signed out.
    virtual QString PlayerId() const = 0;
    /// The player of the last sign-in on this device, in whichever run.
    virtual std::optional<QString> CachedPlayerId() const = 0;
    /// As the service last told it.
    virtual const PlayerInfo& Info() const = 0;
    virtual Engine::Task<PlayerInfo> FetchInfo() = 0;

    /// Returns to the account cached on this device, or makes a new one when there is none.
    virtual Engine::Future<> SignInAnonymously() = 0;
    /// `proof` is the provider's id token, or the store's server authorisation code.
    virtual Engine::Future<> SignInWith(QString provider, QString proof) = 0;
    virtual Engine::Future<> Link(QString provider, QString proof) = 0;
    virtual Engine::Future<> Unlink(QString provider) = 0;
    /// Keeps the cached account.
    virtual void SignOut() = 0;

    /// Raises AuthenticationError while signed out, as does Call.
    virtual Engine::Task<QString> AccessToken() = 0;
    /// Posts `body` in the player's name and gives the answer.
    virtual Engine::Task<Engine::Json> Call(QString url, Engine::Json body) = 0;
};

/// Where the device keeps its account between runs.
class IAccountCache {
public:
    virtual ~IAccountCache() = default;

    virtual std::optional<QString> PlayerId() const = 0;
    /// Empty when there is none.
    virtual QString RefreshToken() const = 0;
    virtual void Store(const QString& playerId, const QString& refreshToken) = 0;
};

} // namespace Platform
