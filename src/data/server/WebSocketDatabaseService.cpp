#include "data/server/WebSocketDatabaseService.h"

#include "data/records/DataKeys.h"
#include "data/server/TokenRequester.h"
#include "engine/async/Wait.h"
#include "engine/core/FlagText.h"
#include "engine/json/JsonText.h"
#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"

namespace Data {
namespace {

using Engine::Error;
using Engine::Json;
using Engine::Task;
namespace Log = Engine::Log;

constexpr double OpenSeconds = 10;
/// Between two sign-ins on an open socket that fail.
constexpr double SignInRetrySeconds = 1;

std::optional<int> ReadCoins(const Json& value) {
    const auto coins = PlayerDataPushes::ReadInteger(value);
    if (!coins) {
        Log::Warning("[WebSocket] Unexpected coins value: {0}", Engine::AsText(value));
    }
    return coins;
}

} // namespace

WebSocketDatabaseService::WebSocketDatabaseService(QString userID, ICurrencyService& currencyService,
                                                   const Platform::Endpoints& endpoints,
                                                   Platform::IWebSocketFactory& sockets,
                                                   Platform::IPlayerAccount& account)
    : WebSocketDatabaseService(Variant{}, std::move(userID), currencyService, endpoints, sockets, account) {}

WebSocketDatabaseService::WebSocketDatabaseService(Variant variant, QString userID, ICurrencyService& currencyService,
                                                   const Platform::Endpoints& endpoints,
                                                   Platform::IWebSocketFactory& sockets,
                                                   Platform::IPlayerAccount& account)
    : ServerDatabaseService(std::move(userID), currencyService, {.readCoins = ReadCoins},
                            {"[WebSocket]", "[WebSocket] User data migration failed: "}),
      _account(account),
      _signInTag(variant.signInTag),
      _connection(sockets, endpoints.dataServer, variant.delivery) {
    _connection.OnConnectionChanged.Subscribe(_owner,
                                              [this](bool isConnected) { HandleConnectionChanged(isConnected); });
    _connection.OnPush.Subscribe(_owner, [this](const QString& path, const Json& value) { HandlePush(path, value); });
    InitializeWebSocket();
}

Task<bool> WebSocketDatabaseService::SignIn() {
    // The server forgets a connection's subscriptions whenever it is signed in.
    if (!co_await Authenticate()) {
        co_return false;
    }
    if (!_wantsEvents) {
        co_return true;
    }
    co_return co_await Subscribe();
}

Task<bool> WebSocketDatabaseService::Authenticate() {
    try {
        co_await Engine::WithTimeout(Engine::WaitUntil([this] { return _connection.IsOpen(); }), OpenSeconds);
    } catch (const Engine::TimedOut&) {
        Log::Error("[WebSocket] SignIn timeout.");
        co_return false;
    }
    try {
        const Reply reply = co_await _connection.Exchange(co_await AuthFrame());
        if (std::ranges::any_of(reply.frame, &Json::is_structured)) {
            throw Error("The reply is not a flat map of texts.");
        }
        if (Engine::TextOf(reply.frame, "status") == "ok") {
            Log::Info("{0} SignIn successful", _signInTag);
            co_return true;
        }
        Log::Error("[WebSocket] SignIn failed. Server response: {0}", reply.text);
    } catch (const Error& error) {
        Log::Error("[WebSocket] SignIn error: {0}", error.what());
    }
    co_return false;
}

Task<Json> WebSocketDatabaseService::AuthFrame() {
    Json frame{{"action", "auth"}, {"uid", UserID()}, {"token", TokenRequester::GenerateGuestToken(UserID())}};
    if (_account.IsSignedIn()) {
        frame["uid"] = _account.PlayerId();
        frame["token"] = co_await _account.AccessToken();
    }
    const auto fingerprint = TokenRequester::GetFingerprint();
    frame["fingerprint"] = fingerprint ? Json(*fingerprint) : Json();
    co_return frame;
}

void WebSocketDatabaseService::RegisterEvent() {
    DeregisterEvent();
    _wantsEvents = true;
    if (!_connection.IsOpen()) {
        Log::Warning("[WebSocket] Cannot register the events, WebSocket not connected");
        return;
    }
    // After a sign-in that failed, the subscriptions need one that holds.
    _signingIn.Start(KeepSignedIn(!_connectionState));
}

void WebSocketDatabaseService::DeregisterEvent() {
    _wantsEvents = false;
    for (const QString& field : QStringList(_subscribedFields)) {
        DeregisterValueChanged(field);
    }
    Pushes().Stop();
}

Task<bool> WebSocketDatabaseService::Subscribe() {
    // What the new subscriptions push first is what the server holds now.
    Pushes().Stop();
    _subscribedFields.clear();
    // All are sent at once, so that a request sent after them is answered after their first pushes.
    std::vector<std::pair<QString, Engine::Future<Reply>>> replies;
    for (const auto& [field, handler] : PlayerDataPushes::ValueChangeHandlers) {
        // Its first push comes before the answer.
        _subscribedFields.append(field);
        const Json frame{{"action", "subscribe"}, {"path", NodeOf(DataKeys::Player() + '/' + field)}};
        replies.emplace_back(field, _subscribing.Start(_connection.Exchange(frame)));
    }
    bool subscribed = true;
    for (const auto& [field, reply] : replies) {
        try {
            (co_await reply).Accepted();
        } catch (const Error& error) {
            // A subscription that the server refused, or never answered, pushes nothing.
            Log::Warning("[WebSocket] Error registering {0}: {1}", field, error.what());
            subscribed = false;
        }
    }
    co_return subscribed || !_wantsEvents;
}

void WebSocketDatabaseService::RegisterValueChanged(const QString& field) {
    if (_subscribedFields.contains(field)) {
        Log::Warning("[WebSocket] Already subscribed to {0}", field);
        return;
    }
    try {
        _connection.Send({{"action", "subscribe"}, {"path", NodeOf(DataKeys::Player() + '/' + field)}});
        _subscribedFields.append(field);
    } catch (const Error& error) {
        Log::Warning("[WebSocket] Error registering {0}: {1}", field, error.what());
    }
}

void WebSocketDatabaseService::DeregisterValueChanged(const QString& field) {
    try {
        if (_subscribedFields.removeOne(field) && _connection.IsOpen()) {
            _connection.Send({{"action", "unsubscribe"}, {"path", NodeOf(DataKeys::Player() + '/' + field)}});
        }
    } catch (const Error& error) {
        Log::Warning("[WebSocket] Error deregistering {0}: {1}", field, error.what());
    }
}

void WebSocketDatabaseService::HandlePush(const QString& path, const Json& value) {
    const auto field =
        std::ranges::find_if(_subscribedFields, [&](const QString& name) { return path.endsWith(name); });
    if (field != _subscribedFields.end()) {
        Pushes().Receive(QString(*field), value);
    }
}

void WebSocketDatabaseService::Dispose() {
    _signingIn.EndAll();
    _subscribing.EndAll();
    CleanupWebSocket();
    DeregisterEvent();
    Pushes().Detach();
    RegisterConnectionHandler({});
}

void WebSocketDatabaseService::InitializeWebSocket() {
    CleanupWebSocket();
    _connection.Open();
    Log::Info("[WebSocket] Initialize Web Socket");
}

void WebSocketDatabaseService::CleanupWebSocket() {
    _subscribedFields.clear();
    _connection.Close();
}

void WebSocketDatabaseService::HandleConnectionChanged(bool isConnected) {
    if (!isConnected) {
        // A sign-in on the old socket has nothing left to do.
        _signingIn.EndAll();
    }
    if (isConnected == _connectionState) {
        return;
    }
    Log::Info("[WebSocket] Connection status changed: {0}", Engine::FlagText(isConnected));
    if (isConnected) {
        Log::Info("[WebSocket] Re-authenticating after reconnect...");
        _signingIn.Start(KeepSignedIn(true));
    } else {
        Log::Info("[WebSocket] App is in background, skipping reconnect");
        Report(false);
    }
}

/// A sign-in or a subscription that fails on a socket that stays open is tried again: else the connection would stay
/// up with nothing pushed on it, and the changes of other devices would never come.
Task<> WebSocketDatabaseService::KeepSignedIn(bool signInFirst) {
    for (;;) {
        bool signedIn = false;
        if (signInFirst) {
            signedIn = co_await SignIn();
        } else {
            signedIn = co_await Subscribe();
        }
        if (signInFirst) {
            Log::Info("[WebSocket] Re-auth result: {0}", Engine::FlagText(signedIn));
        }
        if (signInFirst || !signedIn) {
            Report(signedIn);
        }
        if (signedIn) {
            co_return;
        }
        if (!_connection.IsOpen()) {
            // The next connection signs in when it opens.
            co_return;
        }
        signInFirst = true;
        co_await Engine::Delay(SignInRetrySeconds, Engine::TimeBase::Unscaled);
    }
}

void WebSocketDatabaseService::Report(bool isConnected) {
    _connectionState = isConnected;
    ReportConnection(isConnected);
}

} // namespace Data
