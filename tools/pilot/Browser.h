#pragma once

#include "engine/async/Task.h"
#include "engine/core/SteppedDriver.h"

#include <QTemporaryDir>
#include <QUrl>

namespace Tools {

/// Stands in for the system browser. While it exists, the pages that the game opens come here, and the user's desktop
/// files and runtime folder are throwaway ones, also for the processes started meanwhile.
class Browser : public QObject {
    Q_OBJECT

public:
    explicit Browser(Engine::SteppedDriver& driver);
    ~Browser() override;

    /// The page opened last. Raises an error when the game opens none.
    QUrl TakePage();
    /// Submits the provider's test page under that name, follows the redirects and gives the callback URL.
    static Engine::Task<QString> SignIn(QUrl page, QString name);
    /// Hands the callback URL over, and waits until the game has taken it.
    void ComeBack(const QString& url);
    /// Waits, on the wall clock, for another process to hand the callback over.
    void AwaitComeBackFromOutside(double limitSeconds);

    bool IsGameWaiting() const;
    /// What stands in for the user's data, configuration and runtime folders.
    QString Home() const { return _home.path(); }

private:
    Q_SLOT void Open(const QUrl& url) { _page = url; }

    Engine::SteppedDriver& _driver;
    QTemporaryDir _home;
    QUrl _page;
};

} // namespace Tools
