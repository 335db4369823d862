#pragma once

#include "platform/browser/IBrowserAuth.h"
#include "ui/factories/UIFactory.h"

namespace Accounts {

/// One sign-in in the system browser. It lies over the overlay and offers to cancel, since a desktop browser never
/// says that it was closed. The callback URL carries a token or a code, so its query is never logged.
class SystemBrowserAuthHandler : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Report = std::function<void(const QString&)>;
    using Factory = Ui::UIFactory<QString, QString, Report, Report, SystemBrowserAuthHandler>;

    SystemBrowserAuthHandler(QString authUrl, QString callbackUri, Report onSuccess, Report onError,
                             Platform::IBrowserAuth& browser);

    Q_INVOKABLE void Cancel();
    void Cleanup();

private:
    void OnFirstFrame() override;
    void OnCompleted(const QString& url);
    void OnError(int code, const QString& message);

    QString _authUrl;
    QString _callbackUri;
    Report _onSuccess;
    Report _onError;
    Platform::IBrowserAuth& _browser;
    /// Owns the browser session.
    Engine::Owner _session;
};

} // namespace Accounts
