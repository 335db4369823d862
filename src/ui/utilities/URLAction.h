#pragma once

#include "platform/Locate.h"
#include "platform/system/ISystemApps.h"

namespace Ui {

/// For a control that opens a fixed link.
class URLAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER URL)

public:
    Q_INVOKABLE void OpenURL() const { Platform::Locate<Platform::ISystemApps>().OpenURL(URL); }

private:
    QString URL;
};

} // namespace Ui
