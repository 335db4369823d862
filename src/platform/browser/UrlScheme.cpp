#include "platform/browser/UrlScheme.h"

#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Platform {
namespace {

constexpr auto DesktopEntry = R"([Desktop Entry]
Type=Application
Name=Quillmere
NoDisplay=true
Exec={0} --{1} %u
MimeType={2};
)";

/// Plain paths stay unquoted, because some launchers do not understand quotes.
QString AsExecArgument(QString path) {
    if (!path.contains(QRegularExpression("[^A-Za-z0-9_./+-]"))) {
        return path;
    }
    path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    return '"' + path.replace('\\', "\\\\").replace('%', "%%").replace('\n', "\\n") + '"';
}

/// The text of a mimeapps.list in which `entry` is the default for `type`.
QString WithDefault(const QString& list, const QString& type, const QString& entry) {
    const QString heading = "[Default Applications]";
    QStringList lines = list.isEmpty() ? QStringList() : list.trimmed().split('\n');
    lines.removeIf([&](const QString& line) { return line.startsWith(type + '='); });
    if (!lines.contains(heading)) {
        lines.append(heading);
    }
    lines.insert(lines.indexOf(heading) + 1, type + '=' + entry);
    return lines.join('\n') + '\n';
}

void Update(QString path, const std::function<QString(const QString&)>& change) {
    // A file that is a link, as shared settings often are, stays one.
    if (const QFileInfo file(path); file.exists()) {
        path = file.canonicalFilePath();
    }
    Engine::FileSystem& files = *Engine::FileSystem::Current();
    const QString before = QString::fromUtf8(files.Read(path).value_or(""));
    if (const QString after = change(before); after != before) {
        files.Write(path, after.toUtf8());
    }
}

} // namespace

void RegisterUrlScheme(const QString& scheme, const QString& program) {
    const QString type = "x-scheme-handler/" + scheme;
    const QString entry = scheme + ".desktop";
    Update(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + '/' + entry,
           [&](const QString&) { return Engine::Format(DesktopEntry, AsExecArgument(program), OpenUrlOption, type); });
    Update(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list",
           [&](const QString& list) { return WithDefault(list, type, entry); });
}

} // namespace Platform
