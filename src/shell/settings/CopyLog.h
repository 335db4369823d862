/*
 * Shows the log file's path in a dialog, under a translated heading, when QML calls the singleton.
 */
#pragma once

#include "engine/localization/Localization.h"
#include "engine/text/Markup.h"
#include "shell/tools/LogFile.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

/// Tells where the log is: `onClicked: CopyLog.Copy()`.
class CopyLog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Copy() const {
        // The path is escaped so that no character in it is read as markup.
        Ui::ModalManager::Show(Engine::Localization::Translate("SavingLogsPath") + ":\n" +
                                   Engine::EscapeMarkup(LogFile::Path()),
                               {{"ОК"}});
    }
};

} // namespace Shell
