/*
 * Keeps an event stream open and passes each changed value to the handler subscribed to its path.
 * StreamLoop calls ConnectAndRead again after every end or connection error, with a pause between.
 * Lines are parsed on the reading thread, while handlers run from actions posted to the main loop.
 * Both sides use the handler map, so each access to it takes the mutex.
 */
#include "data/server/HttpStreamingDatabaseService.h"

#include "engine/async/OutsideWork.h"
#include "engine/async/Wait.h"
#include "engine/json/Record.h"
#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/http/LineReaderThread.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

constexpr double ReconnectSeconds = 2;

struct RealtimeUpdate {
    QString path;
    QString value;
    RECORD_FIELDS(path, value)
};

void Post(QObject& mainThread, Engine::Action action) {
    // Queued even when the caller is on the same thread, so the action never runs inside the call
    // to Post.
    QMetaObject::invokeMethod(
        &mainThread, [action = std::move(action)] { Engine::Guarded(action); }, Qt::QueuedConnection);
}

} // namespace

HttpStreamingDatabaseService::HttpStreamingDatabaseService(const QString& userID, const Platform::Endpoints& endpoints,
                                                           Platform::IPlayerAccount& account)
    : _streamUrl(endpoints.eventStream + "/stream/users/" + Platform::Escaped(userID)), _account(account) {}

void HttpStreamingDatabaseService::Start() {
    // Ends an earlier loop first, so that two never read side by side.
    Stop();
    _owner.Start(StreamLoop());
}

void HttpStreamingDatabaseService::Subscribe(const QString& path, Handler handler) {
    const std::scoped_lock lock(_mutex);
    // A path has one handler: subscribing again replaces the earlier one.
    _handlers[path] = std::move(handler);
}

void HttpStreamingDatabaseService::Unsubscribe(const QString& path) {
    const std::scoped_lock lock(_mutex);
    _handlers.erase(path);
}

Engine::Task<> HttpStreamingDatabaseService::StreamLoop() {
    for (;;) {
        try {
            co_await ConnectAndRead();
        } catch (const Engine::Error& error) {
            Log::Error("[STREAM] connection error: {0}", error.what());
        }
        // Also reached after an end without error, so a stream that closes at once is reopened
        // after 2 seconds rather than in a tight loop.
        co_await Engine::Delay(ReconnectSeconds, Engine::TimeBase::Unscaled);
    }
}

Engine::Task<> HttpStreamingDatabaseService::ConnectAndRead() {
    QString token;
    // Asked on each attempt. When signed out, the stream is still tried, with an empty token.
    if (_account.IsSignedIn()) {
        token = co_await _account.AccessToken();
    }
    const QString requestId = Platform::NewUuid();
    // Reset once connected, or on leaving this coroutine if that never happens. It stands before
    // mainThread because a posted action refers to it.
    std::optional<Engine::OutsideWork> connecting(std::in_place, requestId);
    const Engine::CompletionSource<QString> ended;
    // What is still posted to it when the reading stops is dropped with it.
    QObject mainThread;
    const Platform::LineReaderThread::Handlers handlers{
        .onConnected =
            [&] {
                Log::Info("[STREAM] connected");
                Post(mainThread, [&connecting] { connecting.reset(); });
            },
        .onLine = [&](const QByteArray& line) { HandleMessage(line, mainThread); },
        .onEnded = [&](const QString& error) { Post(mainThread, [ended, error] { ended.SetResult(error); }); },
    };
    // Declared last and so destroyed first: its callbacks use the locals above by reference, which
    // must outlive the reading.
    const Platform::LineReaderThread reader(_streamUrl, token, requestId, handlers);
    // An empty text is an ordinary end; anything else becomes the error that StreamLoop logs.
    if (const QString error = co_await ended.GetFuture(); !error.isEmpty()) {
        throw Engine::Error(error);
    }
}

void HttpStreamingDatabaseService::HandleMessage(const QByteArray& line, QObject& mainThread) {
    try {
        const auto update = Engine::FromJson<RealtimeUpdate>(Engine::ParseJson(line), Engine::Reading::Strict);
        if (update.path.isEmpty()) {
            return;
        }
        // The lock lasts for this if statement only and is free again before the call is posted.
        if (const std::scoped_lock lock(_mutex); !_handlers.contains(update.path)) {
            Log::Info("[STREAM] unhandled: {0} = {1}", update.path, update.value);
            return;
        }
        // Looked up again there, because it may be unsubscribed meanwhile.
        Post(mainThread, [this, update] {
            if (const Handler handler = HandlerOf(update.path)) {
                handler(update.value);
            }
        });
    } catch (const Engine::JsonError& error) {
        Log::Warning("[STREAM] parse error: {0}", error.what());
    }
}

HttpStreamingDatabaseService::Handler HttpStreamingDatabaseService::HandlerOf(const QString& path) {
    const std::scoped_lock lock(_mutex);
    const auto found = _handlers.find(path);
    // Returns a copy, so the handler runs without the lock and may itself subscribe or
    // unsubscribe, even its own path, without a deadlock.
    return found == _handlers.end() ? Handler() : found->second;
}

} // namespace Data
