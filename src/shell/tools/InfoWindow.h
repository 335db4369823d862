#pragma once

#include "engine/localization/Localization.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

/// For a button that explains something: `onClicked: InfoWindow.Show("Key")`.
class InfoWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Show(const QString& infoKey) const {
        Ui::ModalManager::Show("Info", Ui::GenericModalContent{.Body = Engine::Localization::Translate(infoKey)},
                               {{"OK"}});
    }
};

} // namespace Shell
