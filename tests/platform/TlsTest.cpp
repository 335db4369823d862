/*
 * Starts an HTTPS server and a secure websocket server on the loopback address, both with one
 * self-signed certificate made on the spot, and runs the platform's clients against them twice.
 * The first pass uses the process-wide default TLS configuration as it was and expects refusal.
 * The second puts the certificate among that configuration's CA certificates and expects both
 * connections to open.
 */
#include "platform/http/HttpClient.h"
#include "platform/websocket/WebSocketFactory.h"
#include "tests/support/EngineTest.h"

#include <QHttpServer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslKey>
#include <QWebSocketServer>

namespace {

using TlsTest = Tests::EngineTest;

TEST_F(TlsTest, OnlyATrustedCertificateOpensAConnection) {
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -keyout - -out - "
                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    // Both -keyout and -out name the standard output, so this one text holds the key and the
    // certificate, and each is parsed from it below.
    const QByteArray pem = openssl.readAllStandardOutput();
    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back even when an
    // assertion returns early.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration serving = usual;
    serving.setLocalCertificate(QSslCertificate(pem));
    serving.setPrivateKey(QSslKey(pem, QSsl::Ec));
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);

    QHttpServer web;
    web.sslSetup(serving);
    web.route("/", [] { return "hello"; });
    const Platform::HttpRequest request{
        .url = Engine::Format("https://127.0.0.1:{0}/", web.listen(QHostAddress::LocalHost))};
    QWebSocketServer sockets({}, QWebSocketServer::SecureMode);
    sockets.setSslConfiguration(serving);
    sockets.listen(QHostAddress::LocalHost);
    const auto socketOpens = [&] {
        const auto socket = Platform::WebSocketFactory().Create(sockets.serverUrl().toString());
        socket->Connect();
        driver.Settle();
        return socket->ReadyState() == Platform::IWebSocket::State::Open;
    };

    EXPECT_THROW(Await(Platform::HttpClient().Fetch(request)), Platform::HttpError);
    EXPECT_FALSE(socketOpens());

    QSslConfiguration trusting = usual;
    trusting.setCaCertificates({QSslCertificate(pem)});
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(Await(Platform::HttpClient().Fetch(request)), "hello");
    EXPECT_TRUE(socketOpens());
}

} // namespace
