#include "engine/core/Config.h"
#include "platform/Endpoints.h"
#include "services/EmbeddedServices.h"
#include "services/http/Message.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Timing.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace Bench {
namespace {

using Engine::Json;

/// `{"k0":0,"k1":1,…}`, with as many members as fit in `bytes`, or `members` of them.
QByteArray ObjectText(int members, qsizetype bytes = std::numeric_limits<qsizetype>::max()) {
    QByteArray text = "{";
    for (int at = 0; at < members; ++at) {
        const QByteArray member = QByteArray::fromStdString(fmt::format("{}\"k{}\":{}", at ? "," : "", at, at));
        if (text.size() + member.size() + 1 > bytes) {
            break;
        }
        text += member;
    }
    return text + '}';
}

/// The smaller object is read more often, since a few milliseconds are easily disturbed.
double ReadMilliseconds(int members, int times) {
    const QByteArray text = ObjectText(members);
    return MedianOf(times, [&] { return Milliseconds([&] { Engine::ParseJson(text); }); });
}

/// Sends a request as any program could, and waits for the whole answer.
class Client {
public:
    QByteArray Send(const QString& url, const QByteArray& method, const QByteArray& body) {
        QNetworkRequest request{QUrl(url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = _network.sendCustomRequest(request, method, body);
        QEventLoop waiting;
        QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
        waiting.exec();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            throw Engine::Error("{0} {1}: {2}", QString::fromLatin1(method), url.section('?', 0, 0),
                                reply->errorString());
        }
        return reply->readAll();
    }

    Json Post(const QString& url, const Json& body) {
        return Engine::ParseJson(Send(url, "POST", Engine::ToText(body).toUtf8()));
    }

private:
    QNetworkAccessManager _network;
};

/// From the request to the answer, for a PUT that holds as many members as the services take in one body.
double PutAtLimitMilliseconds() {
    const QTemporaryDir folder;
    const Engine::SystemClock clock;
    const Services::EmbeddedServices services({.dataFolder = folder.path(), .contentFolder = folder.path()}, clock);
    const auto endpoints = Platform::Endpoints::From(Engine::Config::Defaults(), services.BaseUrl());
    Client client;
    const Json custom = client.Post(endpoints.functions + "/getCustomTokenCallable",
                                    {{"data", {{"uid", "guest"}, {"token", "unverified"}}}});
    const QString customToken = Engine::TextOf(Engine::Member(custom, "result"), "token");
    const QString token =
        Engine::TextOf(client.Post(endpoints.databaseSignIn, {{"customToken", customToken}}), "token");
    const QString url = endpoints.realtimeDatabase + "/users/guest/Large.json?auth=" + token;
    const QByteArray body = ObjectText(std::numeric_limits<int>::max(), Services::MaxBodyBytes);
    return MedianOf(3, [&] { return Milliseconds([&] { client.Send(url, "PUT", body); }); });
}

} // namespace

Json MeasureJson() {
    return {{"json_10k_ms", ReadMilliseconds(10'000, 25)},
            {"json_100k_ms", ReadMilliseconds(100'000, 5)},
            {"put_limit_ms", PutAtLimitMilliseconds()}};
}

} // namespace Bench
