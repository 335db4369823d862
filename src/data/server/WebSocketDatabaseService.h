#pragma once

#include "data/server/DataServerConnection.h"
#include "data/server/ServerDatabaseService.h"

#include <QStringList>

namespace Platform {
struct Endpoints;
class IPlayerAccount;
} // namespace Platform

namespace Data {

/// The server back-end for when the cloud database turns the player away: the websocket data server.
/// It starts to connect when it is made, and reconnects only when it is told to go online.
class WebSocketDatabaseService : public ServerDatabaseService {
public:
    WebSocketDatabaseService(QString userID, ICurrencyService& currencyService, const Platform::Endpoints& endpoints,
                             Platform::IWebSocketFactory& sockets, Platform::IPlayerAccount& account);

    Engine::Task<bool> SignIn() override;

    Engine::Task<RecordRead> GetData(QString path, RecordFactory createDefaultData) override;
    Engine::Task<std::shared_ptr<SaveData>> GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                            int retryCount) override;
    Engine::Task<RawRead> GetRaw(QString path) override;
    /// Whatever the node holds: null when it is absent, nothing when the read failed.
    Engine::Task<std::optional<Engine::Json>> GetDataFlexible(QString path);
    Engine::Task<bool> SetRaw(QString path, QString json) override;
    Engine::Task<> DeleteData(QString path, int startKey, bool isSeasonLevel) override;
    Engine::Task<bool> UserExists(QString userID) override;
    Engine::Task<> SaveHandler(QString path, QString jsonData) override;

    void RegisterEvent() override;
    void DeregisterEvent() override;
    void RegisterValueChanged(const QString& field);
    void DeregisterValueChanged(const QString& field);

    /// Closes the connection.
    void DeregisterConnectionHandler() override { CleanupWebSocket(); }
    void GoOnline() override { InitializeWebSocket(); }
    void GoOffline() override {}
    void Dispose() override;

protected:
    struct Variant {
        DataServerConnection::Delivery delivery = DataServerConnection::Delivery::AtOnce;
        const char* signInTag = "[WebSocket]";
    };

    WebSocketDatabaseService(Variant variant, QString userID, ICurrencyService& currencyService,
                             const Platform::Endpoints& endpoints, Platform::IWebSocketFactory& sockets,
                             Platform::IPlayerAccount& account);

    DataServerConnection& Connection() { return _connection; }

private:
    using Reply = DataServerConnection::Reply;

    Engine::Task<Engine::Json> ReadNodeNow(QString node) override;
    Engine::Task<> WriteNode(QString node, Engine::Json value) override;
    Engine::Task<> WriteText(QString node, QString json) override;
    Engine::Task<Reply> Get(QString node);

    Engine::Task<Engine::Json> AuthFrame();
    Engine::Task<bool> Authenticate();
    /// Subscribes to the pushed fields of the player's record, each answered.
    Engine::Task<bool> Subscribe();
    /// Signs in, or only subscribes, until it holds or the socket closes.
    Engine::Task<> KeepSignedIn(bool signInFirst);
    void InitializeWebSocket();
    void CleanupWebSocket();
    void HandleConnectionChanged(bool isConnected);
    void Report(bool isConnected);
    void HandlePush(const QString& path, const Engine::Json& value);

    Platform::IPlayerAccount& _account;
    const char* _signInTag;
    DataServerConnection _connection;
    QStringList _subscribedFields;
    /// Whether the player's record is to be pushed, on this socket and on the next one.
    bool _wantsEvents = false;
    /// True at first, so that the first connection is signed in by the login and not as a reconnection.
    bool _connectionState = true;
    Engine::Owner _owner;
    Engine::Owner _signingIn;
    Engine::Owner _subscribing;
};

} // namespace Data
