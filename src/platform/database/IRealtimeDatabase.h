#pragma once

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/json/Json.h"

namespace Platform {

/// Whether one of two nodes, named by paths with slashes, is the other or lies below it: a change of one may change
/// the other.
inline bool NodesOverlap(const QString& one, const QString& other) {
    return (one + '/').startsWith(other + '/') || (other + '/').startsWith(one + '/');
}

/// A JSON tree in the cloud, addressed by paths with slashes. It stores no empty lists or objects, and gives children
/// that are numbered from 0 back as an array. Operations on one node take effect in call order. A refusal's message
/// holds "Permission denied".
class IRealtimeDatabase {
public:
    struct Listener {
        /// Told the node's value at first, and again whenever it may have changed.
        std::function<void(const Engine::Json&)> onValue;
        std::function<void(const QString& message)> onError;
    };

    virtual ~IRealtimeDatabase() = default;

    virtual Engine::Task<> SignInWithCustomToken(QString token) = 0;
    /// Empty before the first sign-in.
    virtual QString UserId() const = 0;

    /// Null when there is no such node.
    virtual Engine::Task<Engine::Json> Get(QString path) = 0;
    /// Replaces the node; null removes it.
    virtual Engine::Task<> Set(QString path, Engine::Json value) = 0;

    /// Listens, across losses of the connection, until `owner` ends.
    virtual void Listen(Engine::Owner& owner, const QString& path, Listener listener) = 0;

    virtual bool IsConnected() const = 0;
    /// Tries to connect now, rather than at the next regular attempt.
    virtual void GoOnline() = 0;
    /// Drops the connection and fails every operation until GoOnline.
    virtual void GoOffline() = 0;

    Engine::Event<bool> OnConnectedChanged;
};

} // namespace Platform
