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

#include <random>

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

/// The services with one player's session, reached as any program would reach them.
class Session {
public:
    Session() {
        const auto endpoints = Platform::Endpoints::From(Engine::Config::Defaults(), _services.BaseUrl());
        const Json custom = client.Post(endpoints.functions + "/getCustomTokenCallable",
                                        {{"data", {{"uid", "guest"}, {"token", "unverified"}}}});
        const QString customToken = Engine::TextOf(Engine::Member(custom, "result"), "token");
        _token = Engine::TextOf(client.Post(endpoints.databaseSignIn, {{"customToken", customToken}}), "token");
        _base = endpoints.realtimeDatabase + "/users/guest/";
    }

    QString Url(const QString& path) const { return _base + path + ".json?auth=" + _token; }

    Client client;

private:
    const QTemporaryDir _folder;
    const Engine::SystemClock _clock;
    const Services::EmbeddedServices _services{{.dataFolder = _folder.path(), .contentFolder = _folder.path()}, _clock};
    QString _base;
    QString _token;
};

/// As many members as the services take in one body.
QByteArray LargestBody() {
    return ObjectText(std::numeric_limits<int>::max(), Services::MaxBodyBytes);
}

/// From the request to the answer, for a PUT that holds as many members as the services take in one body.
double PutAtLimitMilliseconds() {
    Session services;
    const QByteArray body = LargestBody();
    return MedianOf(3, [&] { return Milliseconds([&] { services.client.Send(services.Url("Large"), "PUT", body); }); });
}

/// The same for a PUT of one leaf inside such a node, and, while one client writes such leaves back to back, for
/// another's GET of a small node.
std::pair<double, double> LeafMilliseconds() {
    Session services;
    services.client.Send(services.Url("Large"), "PUT", LargestBody());
    services.client.Send(services.Url("Small"), "PUT", "{\"a\":1}");
    std::mt19937 random(26);
    const auto leaf = [&] { return services.Url("Large/k" + QString::number(random() % 500'000)); };
    const double put = MedianOf(25, [&] { return Milliseconds([&] { services.client.Send(leaf(), "PUT", "1"); }); });

    QNetworkAccessManager writer;
    QNetworkAccessManager reader;
    QEventLoop running;
    std::function<void()> write = [&] {
        QNetworkReply* reply = writer.sendCustomRequest(QNetworkRequest(QUrl(leaf())), "PUT", "1");
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
            reply->deleteLater();
            write();
        });
    };
    std::vector<double> waits;
    QElapsedTimer timer;
    std::function<void()> read = [&] {
        timer.start();
        QNetworkReply* reply = reader.get(QNetworkRequest(QUrl(services.Url("Small"))));
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
            reply->deleteLater();
            waits.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            constexpr std::size_t Reads = 50;
            if (waits.size() < Reads) {
                read();
            } else {
                running.quit();
            }
        });
    };
    write();
    read();
    running.exec();
    return {put, Percentile(waits, 0.5)};
}

} // namespace

Json MeasureJson() {
    const auto [leafPut, neighbourGet] = LeafMilliseconds();
    return {{"json_10k_ms", ReadMilliseconds(10'000, 25)},
            {"json_100k_ms", ReadMilliseconds(100'000, 5)},
            {"put_limit_ms", PutAtLimitMilliseconds()},
            {"leaf_put_ms", leafPut},
            {"neighbour_get_ms", neighbourGet}};
}

} // namespace Bench
