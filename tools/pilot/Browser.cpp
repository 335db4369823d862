/*
 * Catches the pages that the game opens for a browser and plays the sign-in on them. The
 * constructor routes web links to a slot that keeps the latest URL, TakePage gives it out, SignIn
 * follows it to the callback URL, and ComeBack delivers that to the game. Whether the game still
 * waits is read from the socket files in the temporary home folder.
 */
#include "tools/pilot/Browser.h"

#include "platform/Locate.h"
#include "platform/browser/DesktopBrowserAuth.h"
#include "platform/device/IDevice.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/Url.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QThread>

namespace Tools {
namespace {

constexpr std::array WebSchemes{"http", "https"};
constexpr double PatienceSeconds = 5;

} // namespace

Browser::Browser(Engine::SteppedDriver& driver) : _driver(driver) {
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(folder, QFile::encodeName(Home()));
    }
    for (const char* scheme : WebSchemes) {
        // Qt finds the slot by this name at run time, so renaming Open means changing the string
        // too.
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

Browser::~Browser() {
    std::ranges::for_each(WebSchemes, QDesktopServices::unsetUrlHandler);
}

QUrl Browser::TakePage() {
    if (!_driver.StepUntil([this] { return !_page.isEmpty(); }, PatienceSeconds)) {
        throw Engine::Error("the game has opened no page");
    }
    // Emptied on the way out, so that the next call waits for a new page.
    return std::exchange(_page, {});
}

Engine::Task<QString> Browser::SignIn(QUrl page, QString name) {
    // The page must already carry a query, since the name is joined on with "&".
    QString url = page.toString(QUrl::FullyEncoded) + "&login=" + Platform::Escaped(name);
    // Redirects are followed by hand, because the last one leads to a scheme that is not a web
    // one: that URL ends the loop and is returned unsent.
    while (url.startsWith("http")) {
        const auto answer =
            co_await Platform::Locate<Platform::IHttpClient>().Send({.url = url, .followRedirects = false});
        if (!answer.headers.contains("location")) {
            throw Engine::Error("{0} answered {1}: {2}", Platform::WithoutQuery(url), answer.status,
                                QString(answer.body));
        }
        url = answer.headers["location"];
    }
    co_return url;
}

void Browser::ComeBack(const QString& url) {
    Platform::DesktopBrowserAuth::Deliver(Platform::AppId, url);
    _driver.StepUntil([this] { return !IsGameWaiting(); }, PatienceSeconds);
}

void Browser::AwaitComeBackFromOutside(double limitSeconds) {
    QElapsedTimer waited;
    waited.start();
    while (IsGameWaiting()) {
        if (waited.hasExpired(qint64(limitSeconds * 1000))) {
            throw Engine::Error("nobody brought the sign-in back within {0} seconds", limitSeconds);
        }
        _driver.Settle();
        QThread::msleep(10);
    }
}

bool Browser::IsGameWaiting() const {
    // Sockets are listed under QDir::System, and a filter for plain files would pass them over.
    return !QDir(Home()).entryList({"*.socket"}, QDir::System).isEmpty();
}

} // namespace Tools
