#pragma once

#include "engine/async/Task.h"

#include <QObject>

#include <map>
#include <mutex>

namespace Platform {
struct Endpoints;
class IPlayerAccount;
} // namespace Platform

namespace Data {

/// Reads the changes of a user's node from the data server's event stream, on a background thread.
class HttpStreamingDatabaseService {
public:
    /// Is given the new value as text, on the main loop.
    using Handler = std::function<void(const QString&)>;

    HttpStreamingDatabaseService(const QString& userID, const Platform::Endpoints& endpoints,
                                 Platform::IPlayerAccount& account);

    void Start();
    /// When it returns the thread is gone, and no handler runs any more.
    void Stop() { _owner.EndAll(); }

    /// `path` is a whole one, such as "users/<id>/PlayerData/coins".
    void Subscribe(const QString& path, Handler handler);
    void Unsubscribe(const QString& path);

private:
    Engine::Task<> StreamLoop();
    Engine::Task<> ConnectAndRead();
    /// On the reading thread. The handler's call is posted to `mainThread`.
    void HandleMessage(const QByteArray& line, QObject& mainThread);
    Handler HandlerOf(const QString& path);

    QString _streamUrl;
    Platform::IPlayerAccount& _account;
    std::mutex _mutex;
    std::map<QString, Handler> _handlers;
    Engine::Owner _owner;
};

} // namespace Data
