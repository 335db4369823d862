#pragma once

#include "engine/core/Clock.h"
#include "engine/json/Json.h"
#include "services/Fault.h"
#include "services/Options.h"

#include <QThread>

namespace Services {

struct Server;
class TokenSigner;

/// The services on a thread of their own, inside a game or a test. Every call returns when it has taken effect.
class EmbeddedServices {
public:
    /// Raises an error when they cannot start. The clock is read from their thread.
    EmbeddedServices(const Options& options, const Engine::Clock& clock);
    ~EmbeddedServices();
    Q_DISABLE_COPY_MOVE(EmbeddedServices)

    QString BaseUrl() const;
    const TokenSigner& Signer() const;

    /// `service` is the name of an endpoint, or "all". Raises an error for any other.
    void SetFault(const QString& service, Fault fault);
    /// How many requests this process still waits for that a hanging service holds back: SteppedDriver::HeldRequests.
    int HeldRequests() const;
    /// What waits in them to be sent to the clients, all together.
    qint64 QueuedBytes();

    /// The operator's view of the players' tree, past every access check: "users/<id>/PlayerData/coins".
    Engine::Json ReadNode(const QString& path);
    void WriteNode(const QString& path, const Engine::Json& value);
    /// What has been received of "analytics" or "feedback", oldest first.
    Engine::Json Reports(const QString& kind);

private:
    void OnTheirThread(const std::function<void()>& work);
    void Stop();

    QThread _thread;
    QObject _visitor;
    std::unique_ptr<Server> _server;
};

} // namespace Services
