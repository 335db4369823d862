#pragma once

#include "platform/database/IRealtimeDatabase.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

struct Endpoints;
class Session;

/// Speaks the REST form of hosted JSON databases. That has no connection of its own, so the listeners' event streams
/// stand for it: it is lost when one of them breaks or a request goes unanswered, and is back with the next answer.
class RealtimeDatabaseClient final : public IRealtimeDatabase {
public:
    RealtimeDatabaseClient(const Endpoints& endpoints, IHttpClient& http);

    Engine::Task<> SignInWithCustomToken(QString token) override;
    QString UserId() const override;

    Engine::Task<Engine::Json> Get(QString path) override;
    Engine::Task<> Set(QString path, Engine::Json value) override;
    void Listen(Engine::Owner& owner, const QString& path, Listener listener) override;

    bool IsConnected() const override { return _connected; }
    void GoOnline() override;
    void GoOffline() override;

private:
    struct Operation {
        QString path;
        bool writes;
        Engine::Future<Engine::Json> done;
    };

    Engine::Task<Engine::Json> Run(QString path, HttpRequest request);
    Engine::Task<Engine::Json> SendAfter(std::vector<Operation> earlier, QString path, HttpRequest request);
    Engine::Task<QByteArray> Send(std::shared_ptr<Session> session, QString path, HttpRequest request);

    Engine::Task<> KeepListening(QString path, Listener listener);
    Engine::Task<> ReadStream(QString path, Listener listener, Engine::CompletionSource<> broken);
    Engine::Task<> Ping();
    Engine::Task<> Reconnect();
    void SetConnected(bool connected);

    QString _url;
    QString _signInUrl;
    IHttpClient& _http;
    std::shared_ptr<Session> _session;
    std::vector<Operation> _operations;
    bool _connected = false;
    bool _offline = false;
    /// Makes every listener drop its stream, or stop waiting, and start over.
    Engine::Event<> _onRestart;
    Engine::Owner _owner;
};

} // namespace Platform
