/*
 * Fetches the player's id from the database layer at each use, either as labelled text or for the
 * clipboard.
 */
#pragma once

#include "data/database/DBProcessor.h"
#include "platform/system/ISystemApps.h"
#include "ui/base/UIComponent.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

/// The button that copies the player's id.
class CopyToClipboard : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tools window")

public:
    explicit CopyToClipboard(Platform::ISystemApps& system) : _system(system) {}

    static QString TextUID() { return "UID: " + Data::DBProcessor::GetUserID(); }

    // The clipboard gets the bare id, without the "UID: " that TextUID puts before it for display.
    Q_INVOKABLE void Copy() const {
        _system.CopyToClipboard(Data::DBProcessor::GetUserID());
        Ui::ModalManager::Show("UID", {{"OK"}});
    }

private:
    Platform::ISystemApps& _system;
};

} // namespace Shell
