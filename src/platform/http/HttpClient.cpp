#include "platform/http/HttpClient.h"

#include "engine/async/OutsideWork.h"
#include "engine/async/Wait.h"
#include "platform/http/Url.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>

namespace Platform {
namespace {

/// A manager opens this many connections to one host and queues the rest.
constexpr int ConnectionsPerManager = 6;

class DirectLoopback final : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return IsLoopback(query.url()) ? QList{QNetworkProxy(QNetworkProxy::NoProxy)} : proxyForQuery(query);
    }
};

QNetworkRequest ToQt(const HttpRequest& request, const QString& requestId) {
    const QUrl url(request.url);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        throw Engine::Error("Not an HTTP URL: {0}", request.url.section('?', 0, 0));
    }
    QNetworkRequest made(url);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        made.setRawHeader(name, value);
    }
    made.setRawHeader("X-Request-Id", requestId.toLatin1());
    made.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                    ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                    : QNetworkRequest::ManualRedirectPolicy);
    return made;
}

/// One request on its way. Destroying it abandons the request, also from inside one of the request's callbacks.
class Exchange {
public:
    Exchange(QNetworkAccessManager& manager, HttpRequest request) : _request(std::move(request)) {
        const QString id = NewUuid();
        const QNetworkRequest made = ToQt(_request, id);
        _reply = _request.method == "HEAD"  ? manager.head(made)
                 : _request.method == "GET" ? manager.get(made)
                                            : manager.sendCustomRequest(made, _request.method, _request.body);
        _work.emplace(id);
        QObject::connect(_reply, &QNetworkReply::readyRead, &_listener, [this] { Read(); });
        QObject::connect(_reply, &QNetworkReply::finished, &_listener, [this] { Finish(); });
        TimeOutAfter(_request.timeoutSeconds);
        _stall = TimeOutAfter(_request.stallSeconds);
    }

    ~Exchange() {
        if (_reply) {
            _reply->disconnect(&_listener);
            _reply->abort();
            _reply->deleteLater();
        }
    }

    Engine::Future<HttpResponse> Answer() const { return _answer.GetFuture(); }

private:
    Engine::Future<> TimeOutAfter(double seconds) {
        const auto timeOut = [answer = _answer] { answer.SetError(Engine::TimedOut()); };
        return seconds > 0 ? Engine::After(_owner, seconds, timeOut, Engine::TimeBase::Unscaled) : Engine::Future<>();
    }

    int Status() const { return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    // Whatever calls out does so last, and on a copy: the callee may destroy this exchange.
    void Read() {
        const QByteArray piece = _reply->readAll();
        _response.status = Status();
        _stall.Cancel();
        if (_request.onStreamData && _response.IsSuccess()) {
            _work.reset();
            Engine::Guarded([receive = _request.onStreamData, &piece] { receive(piece); });
            return;
        }
        _stall = TimeOutAfter(_request.stallSeconds);
        _response.body += piece;
        const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        const qint64 received = _response.body.size();
        if (std::max(received, total) > _request.maxBytes) {
            _answer.SetError(HttpError(Engine::Format("The answer is larger than {0} bytes", _request.maxBytes)));
        } else if (_request.onProgress) {
            Engine::Guarded([=, report = _request.onProgress] { report(received, total); });
        }
    }

    void Finish() {
        _response.status = Status();
        // An error status is an answer; a successful one that broke off is not.
        if (_reply->error() != QNetworkReply::NoError && _response.status < 400) {
            _answer.SetError(HttpError(WithoutQuery(_reply->errorString())));
            return;
        }
        for (const auto& [name, value] : _reply->rawHeaderPairs()) {
            _response.headers.insert(name.toLower(), value);
        }
        _response.body += _reply->readAll();
        _answer.SetResult(std::move(_response));
    }

    HttpRequest _request;
    HttpResponse _response;
    QPointer<QNetworkReply> _reply;
    QObject _listener;
    std::optional<Engine::OutsideWork> _work;
    Engine::CompletionSource<HttpResponse> _answer;
    Engine::Future<> _stall;
    Engine::Owner _owner;
};

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // The run is ending: a waiter that heard of its request's end now might turn to this client again.
    for (const auto& manager : _managers) {
        for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
            reply->blockSignals(true);
        }
    }
}

Engine::Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    const Exchange exchange(FreeManager(), std::move(request));
    co_return co_await exchange.Answer();
}

/// All the services may share one host, where one that hangs must not hold up the requests to the others.
QNetworkAccessManager& HttpClient::FreeManager() {
    for (const auto& manager : _managers) {
        const auto replies = manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        if (std::ranges::count_if(replies, &QNetworkReply::isRunning) < ConnectionsPerManager) {
            return *manager;
        }
    }
    QNetworkAccessManager& added = *_managers.emplace_back(std::make_unique<QNetworkAccessManager>());
    added.setProxyFactory(new DirectLoopback);
    return added;
}

} // namespace Platform
