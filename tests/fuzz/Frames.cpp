/*
 * Runs a database service against a socket that exists in memory only. Six requests are started
 * first, and the socket notes the id of each one sent. Every input line then has its $ marks
 * filled in with those ids and is raised as an incoming message, with one step of the main loop
 * after it. At the end the finished requests are asked for their results, so that a failure kept
 * in one of them comes to light.
 */
#include "tests/fuzz/Frames.h"

#include "data/currency/ClientCurrencyService.h"
#include "data/records/Player.h"
#include "data/server/WebSocketDatabaseService.h"
#include "engine/core/MainLoop.h"
#include "platform/Endpoints.h"
#include "platform/Locate.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/websocket/IWebSocket.h"

namespace Fuzz {
namespace {

struct Socket final : Platform::IWebSocket {
    void Connect() override {}
    void Close() override {}
    State ReadyState() const override { return State::Open; }
    void Send(const QString& text) override {
        // Messages without an id are left out, so the position in the list is the number used
        // after the $.
        if (const QString id = Engine::TextOf(Engine::ParseJson(text), "requestId"); !id.isEmpty()) {
            requestIds.append(id);
        }
    }

    QStringList requestIds;
};

struct Sockets final : Platform::IWebSocketFactory {
    std::unique_ptr<Platform::IWebSocket> Create(const QString&) override {
        auto socket = std::make_unique<Socket>();
        // The caller owns the socket, so this pointer is good only while the caller keeps it.
        last = socket.get();
        return socket;
    }

    Socket* last = nullptr;
};

template <class Record>
std::shared_ptr<Data::SaveData> Blank() {
    return std::make_shared<Record>();
}

// Drops the result, so that tasks of different types fit into one array of futures. An exception
// still passes through.
template <class T>
Engine::Task<> Discarded(Engine::Task<T> task) {
    co_await task;
}

} // namespace

void ReadFrames(const QByteArray& input) {
    Data::ClientCurrencyService currency;
    currency.SetPlayerData(Data::Player::Instance().playerData = std::make_shared<Data::PlayerData>());
    Sockets sockets;
    Data::WebSocketDatabaseService server("ann", currency, Platform::Locate<Platform::Endpoints>(), sockets,
                                          Platform::Locate<Platform::IPlayerAccount>());
    server.RegisterEvent();

    Engine::Owner owner;
    // A braced list is evaluated from first to last, which fixes the order in which the requests
    // start.
    const Engine::Future<> requests[] = {
        owner.Start(Discarded(server.SignIn())),
        owner.Start(Discarded(server.GetData("PlayerData", Blank<Data::PlayerData>))),
        owner.Start(Discarded(server.GetOrCreateData("StoryData/AB", Blank<Data::StoryData>, 0))),
        owner.Start(server.DeleteData("AB/0/", 1, true)),
        owner.Start(Discarded(server.UserExists("bob"))),
        owner.Start(Discarded(server.MigrateData())),
    };
    for (QString frame : input.split('\n')) {
        // Counts down so that longer numbers go first: with $1 replaced before $12, the latter
        // would become the id of request 1 followed by a 2.
        for (qsizetype index = sockets.last->requestIds.size(); index-- > 0;) {
            frame.replace('$' + QString::number(index), sockets.last->requestIds[index]);
        }
        sockets.last->OnMessage.Raise(frame);
        Engine::MainLoop::Current().Step(0);
    }
    for (const Engine::Future<>& request : requests) {
        // A request that no frame has answered is still pending and has no result to ask for.
        if (request.IsDone()) {
            request.Result();
        }
    }
}

} // namespace Fuzz
