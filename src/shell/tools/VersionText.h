/*
 * Joins the legal notice and the translated version line into one text, and tells QML to read it
 * again when the language changes.
 */
#pragma once

#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "engine/localization/Localization.h"
#include "ui/base/UIComponent.h"

namespace Shell {

namespace VersionChecker {

// ToolsWindows uses this too, so both places word the version alike.
inline QString Version(const Data::LocalConfigService& config) {
    return Engine::Localization::Translate("AppVersion") + ": " + config.AppVersion;
}

} // namespace VersionChecker

/// The legal notice and the version, at the foot of the settings.
class VersionText : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    VersionText(const Engine::Config& config, const Data::LocalConfigService& build)
        : _legalNotice(config.Text("LegalNotice")), _build(build) {
        Engine::Localization::OnLanguageChanged().Subscribe(*this, [this] { Q_EMIT textChanged(); });
    }

Q_SIGNALS:
    void textChanged();

private:
    // Built at each read, so the version's label follows the language, while the notice stays as
    // the constructor read it. With an empty notice the joined text would start with a line break,
    // which trimmed() removes.
    QString Text() const { return (_legalNotice + '\n' + VersionChecker::Version(_build)).trimmed(); }

    QString _legalNotice;
    const Data::LocalConfigService& _build;
};

} // namespace Shell
