#pragma once

#include "engine/core/Config.h"
#include "platform/Locate.h"
#include "platform/PlatformInstaller.h"
#include "platform/http/IHttpClient.h"
#include "services/EmbeddedServices.h"
#include "services/auth/TokenSigner.h"
#include "tests/support/EngineTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace Tests {

using Services::Fault;

/// Adds the local services to a fixture: on its clock, with an empty content folder, reached over real sockets.
template <class Fixture = EngineTest>
class WithServices : public Fixture {
protected:
    WithServices() {
        this->driver.HeldRequests = [this] { return services.HeldRequests(); };
    }

    /// Binds the platform's clients in the project. A test may change `endpoints` first.
    void InstallPlatform() { Platform::PlatformInstaller{endpoints}.InstallBindings(this->Project().Context()); }

    /// Puts a file into the packed content: "remote/Key.json", "primary/bucket/ping.txt".
    void Publish(const QString& path, const QByteArray& content) const {
        QFile file(serverFolder.filePath("content/" + path));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    /// What the provider would give the player it knows as `subject`: an id token, or a store code.
    QString Proof(const QString& provider, const QString& subject) const {
        return services.Signer().Sign(Services::Audience::Identity, {{"iss", provider}, {"sub", subject}});
    }

    /// For what the server says unasked, which virtual time does not wait for. Steps no frames.
    static bool Arrives(const std::function<bool()>& condition) {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(std::chrono::seconds(20));
        while (!condition() && patience.isActive()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return condition();
    }

    QTemporaryDir serverFolder;
    Services::EmbeddedServices services{{serverFolder.path(), serverFolder.filePath("content"), 0, true}, this->clock};
    Platform::Endpoints endpoints = Platform::Endpoints::From(Engine::Config::Defaults(), services.BaseUrl());
};

using ServicesTest = WithServices<>;

} // namespace Tests
