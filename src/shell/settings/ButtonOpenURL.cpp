/*
 * Turns link keys into addresses from the configuration and hands them to the system to open.
 * Links() offers just the keys that have an address, and Open() gives the support letter a subject
 * with the version, platform, store and player.
 */
#include "shell/settings/ButtonOpenURL.h"

#include "data/database/DBProcessor.h"
#include "engine/core/Config.h"
#include "platform/http/Url.h"
#include "platform/system/ISystemApps.h"

namespace Shell {
namespace {

QString StoreName(const QString& installer) {
    static const QHash<QString, QString> stores{{"unknown", ""},
                                                {"com.android.vending", "Google Play"},
                                                {"com.amazon.venezia", "Amazon Appstore"},
                                                {"com.huawei.appmarket", "Huawei AppGallery"},
                                                {"com.samsung.android.app.samsungapps", "Samsung Galaxy Store"},
                                                {"ru.vk.store", "RuStore"}};
    // An installer missing from the table is returned as it is, so the subject still tells it;
    // "unknown" gives an empty name.
    return stores.value(installer, installer);
}

} // namespace

void ButtonOpenURL::Open(const QString& link) const {
    // The subject is escaped because its spaces and slashes go into the query of a mailto address.
    _system.OpenURL(link == "support" ? "mailto:" + Address(link) + "?subject=" + Platform::Escaped(SupportSubject())
                                      : Address(link));
}

QStringList ButtonOpenURL::Links() const {
    QStringList links{"support", "telegram", "vk", "facebook", "privacy", "terms"};
    links.removeIf([this](const QString& link) { return Address(link).isEmpty(); });
    return links;
}

QString ButtonOpenURL::Address(const QString& link) const {
    return _config.Text("links/" + link.toStdString());
}

QString ButtonOpenURL::SupportSubject() const {
    return Engine::Format("Support v{0} / {1} / {2} / {3}", _config.Text("AppVersion"), _system.PlatformName(),
                          StoreName(_system.InstallerName()), Data::DBProcessor::GetUserID());
}

void SendEmail::Send(const Engine::Config& config, Platform::ISystemApps& system) {
    // Reads links/mail, a different key from the links/support that Open() uses.
    system.OpenURL("mailto:" + config.Text("links/mail"));
}

} // namespace Shell
