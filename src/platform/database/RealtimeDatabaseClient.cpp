#include "platform/database/RealtimeDatabaseClient.h"

#include "engine/async/Wait.h"
#include "platform/Endpoints.h"
#include "platform/account/Session.h"
#include "platform/database/NodeMirror.h"
#include "platform/http/Url.h"

namespace Platform {
namespace {

using Engine::Json;

/// Counted from the call, so that operations which wait for one another do not add their limits up.
constexpr double OperationSeconds = 15;
constexpr double ReconnectSeconds = 2;

QString Normalized(const QString& path) {
    return path.split('/', Qt::SkipEmptyParts).join('/');
}

bool IsRefusal(const HttpError& error) {
    return error.status == 401 || error.status == 403;
}

} // namespace

RealtimeDatabaseClient::RealtimeDatabaseClient(const Endpoints& endpoints, IHttpClient& http)
    : _url(endpoints.realtimeDatabase), _signInUrl(endpoints.databaseSignIn), _http(http) {}

Engine::Task<> RealtimeDatabaseClient::SignInWithCustomToken(QString token) {
    const Json grant = co_await _http.FetchJson(HttpRequest::WithJson(_signInUrl, {{"customToken", token}}));
    auto session = std::make_shared<Session>(_http, _signInUrl, grant);
    // A session is of no use while the database itself is away.
    co_await Ping();
    _session = std::move(session);
    SetConnected(!_offline);
}

/// Any answer will do, a refusal included.
Engine::Task<> RealtimeDatabaseClient::Ping() {
    const HttpResponse answer = co_await _http.Send({.url = _url + "/.json?shallow=true"});
    if (answer.status >= 500) {
        throw HttpError(Engine::Format("HTTP {0}", answer.status), answer.status);
    }
}

QString RealtimeDatabaseClient::UserId() const {
    return _session ? _session->UserId() : QString();
}

Engine::Task<Json> RealtimeDatabaseClient::Get(QString path) {
    return Run(Normalized(path), {});
}

Engine::Task<> RealtimeDatabaseClient::Set(QString path, Json value) {
    co_await Run(Normalized(path),
                 value.is_null() ? HttpRequest{.method = "DELETE"} : HttpRequest::WithJson({}, value, "PUT"));
}

/// Requests travel on separate connections and may overtake each other, so those that touch one node take turns.
Engine::Task<Json> RealtimeDatabaseClient::Run(QString path, HttpRequest request) {
    const bool writes = request.method != "GET";
    std::erase_if(_operations, [](const Operation& operation) { return operation.done.IsDone(); });
    std::vector<Operation> earlier;
    std::ranges::copy_if(_operations, std::back_inserter(earlier), [&](const Operation& operation) {
        return (writes || operation.writes) && NodesOverlap(operation.path, path);
    });
    const Engine::CompletionSource<Json> result;
    _operations.push_back({path, writes, result.GetFuture()});
    _owner.Start(Engine::Detail::Forward(SendAfter(std::move(earlier), path, std::move(request)), result));
    co_return co_await result.GetFuture();
}

Engine::Task<Json> RealtimeDatabaseClient::SendAfter(std::vector<Operation> earlier, QString path,
                                                     HttpRequest request) {
    const auto session = _session;
    const Engine::MainLoop& loop = Engine::MainLoop::Current();
    const double deadline = loop.Time(Engine::TimeBase::Unscaled) + OperationSeconds;
    for (const Operation& operation : earlier) {
        try {
            co_await operation.done;
        } catch (const Engine::Error&) {
            // Its own caller hears of it.
        }
    }
    try {
        const double secondsLeft = deadline - loop.Time(Engine::TimeBase::Unscaled);
        const QByteArray body = co_await Engine::WithTimeout(Send(session, path, request), secondsLeft);
        co_return body.isEmpty() && request.method != "GET" ? Json() : Engine::ParseJson(body);
    } catch (const Engine::TimedOut&) {
        // The streams of a dead connection stay open and silent: only reopening them tells.
        if (_connected) {
            SetConnected(false);
            _onRestart.Raise();
        }
        throw;
    }
}

Engine::Task<QByteArray> RealtimeDatabaseClient::Send(std::shared_ptr<Session> session, QString path,
                                                      HttpRequest request) {
    if (_offline) {
        throw HttpError("The database client is offline.");
    }
    const QString token = session ? co_await session->Token() : QString();
    request.url = Engine::Format("{0}/{1}.json?auth={2}", _url, Escaped(path, "/"), Escaped(token));
    try {
        const QByteArray body = co_await _http.Fetch(std::move(request));
        SetConnected(!_offline);
        co_return body;
    } catch (const HttpError& error) {
        if (session && IsRefusal(error)) {
            session->Expire();
        }
        throw;
    }
}

void RealtimeDatabaseClient::Listen(Engine::Owner& owner, const QString& path, Listener listener) {
    // The loop uses this client and the listener alike, so it ends with whichever goes first.
    struct Subscription : Engine::Owned {
        Engine::Future<> loop;
        void OnEnded() override { loop.Cancel(); }
    };
    const auto subscription = std::make_shared<Subscription>();
    owner.Adopt(subscription);
    subscription->loop = _owner.Start(KeepListening(Normalized(path), std::move(listener)));
}

Engine::Task<> RealtimeDatabaseClient::KeepListening(QString path, Listener listener) {
    for (;;) {
        const Engine::CompletionSource<> restart;
        Engine::Owner attempt;
        _onRestart.Subscribe(attempt, [restart] { restart.SetResult(); });
        if (!_offline) {
            attempt.Start(ReadStream(path, listener, restart));
        }
        co_await restart.GetFuture();
    }
}

Engine::Task<> RealtimeDatabaseClient::ReadStream(QString path, Listener listener, Engine::CompletionSource<> broken) {
    NodeMirror mirror;
    const Engine::CompletionSource<QByteArray> ended;
    Engine::Owner reading;
    // Handlers may end the listening, and this frame with it: from then on the calls below do nothing.
    const auto deliver = reading.Bound(listener.onValue);
    const auto markConnected = reading.Bound([this] { SetConnected(true); });
    HttpRequest request{.headers = {{"Accept", "text/event-stream"}}, .timeoutSeconds = 0};
    request.stallSeconds = OperationSeconds;
    request.onStreamData = [=, &mirror](const QByteArray& piece) {
        try {
            for (const Json& value : mirror.Read(piece)) {
                markConnected();
                deliver(value);
            }
        } catch (const Engine::Error& error) {
            ended.SetError(HttpError(error.what(), 400));
        }
    };
    reading.Start(Engine::Detail::Forward(Send(_session, path, std::move(request)), ended));

    std::optional<QString> fault;
    try {
        co_await ended.GetFuture();
    } catch (const HttpError& error) {
        if (error.status >= 400 && error.status < 500) {
            fault = error.what();
        }
    } catch (const Engine::Error&) {
        // Late or unreadable: as good as lost.
    }
    reading.EndAll();
    if (fault) {
        listener.onError(*fault);
    } else {
        SetConnected(false);
    }
    co_await Engine::Delay(fault ? OperationSeconds : ReconnectSeconds, Engine::TimeBase::Unscaled);
    broken.SetResult();
}

void RealtimeDatabaseClient::GoOnline() {
    _offline = false;
    if (!_connected) {
        _onRestart.Raise();
        _owner.Start(Reconnect());
    }
}

/// Without this the connection would never count as back while nobody listens.
Engine::Task<> RealtimeDatabaseClient::Reconnect() {
    try {
        co_await Ping();
        SetConnected(!_offline);
    } catch (const Engine::Error&) {
        // Still away, which is what everyone has been told.
    }
}

void RealtimeDatabaseClient::GoOffline() {
    _offline = true;
    _onRestart.Raise();
    SetConnected(false);
}

void RealtimeDatabaseClient::SetConnected(bool connected) {
    if (std::exchange(_connected, connected) != connected) {
        OnConnectedChanged.Raise(connected);
    }
}

} // namespace Platform
