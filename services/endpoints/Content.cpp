#include "engine/core/Log.h"
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

#include <QDir>
#include <QFile>

namespace Services {
namespace {

Response ServeFile(const QString& folder, const Request& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        throw Refusal(405, "Use GET or HEAD");
    }
    // Resolved first, so that neither ".." nor a link leads out of the folder.
    const QString root = QDir(folder).canonicalPath();
    const QFileInfo found(request.path.contains(QChar::Null) ? root : root + request.path);
    QFile file(found.canonicalFilePath());
    if (root.isEmpty() || !file.fileName().startsWith(root + '/') || !found.isFile() ||
        !file.open(QIODevice::ReadOnly)) {
        throw Refusal::NotFound();
    }
    return {.headers = {{"Content-Type", "application/octet-stream"}}, .body = file.readAll()};
}

} // namespace

/// There is one environment, whichever is asked for. The files are read anew each time, so that an edit shows at once.
Response ServeRemoteConfig(Backstage& backstage, const Request&) {
    Json values = Json::object();
    const QDir folder(backstage.options.contentFolder + "/remote");
    for (const QFileInfo& file : folder.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        try {
            values[file.completeBaseName().toStdString()] = Engine::ReadJsonFile(file.filePath());
        } catch (const Engine::JsonError& error) {
            Engine::Log::Error("[Services] Left out of the remote configuration: {0}", error.what());
        }
    }
    return Response::Of(values);
}

Response ServePrimaryStorage(Backstage& backstage, const Request& request) {
    return ServeFile(backstage.options.contentFolder + "/primary", request);
}

Response ServeMirrorStorage(Backstage& backstage, const Request& request) {
    return ServeFile(backstage.options.contentFolder + "/mirror", request);
}

} // namespace Services
