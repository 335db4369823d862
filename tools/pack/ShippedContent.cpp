/*
 * Gathers the shipped folders in one pass and writes them in a second. The first pass parses the
 * JSON files, so a broken one throws before anything is rendered or written, and collects the
 * drawings, which RenderArt takes in one call. The second writes each file under its path relative
 * to the source, from the rendered file where there is one and through ReadSource otherwise.
 */
#include "tools/pack/ShippedContent.h"

#include "engine/files/FileSystem.h"
#include "engine/json/Json.h"
#include "tools/pack/ArtRenderer.h"
#include "tools/pack/FreshFolder.h"
#include "tools/pack/SourceLimits.h"

#include <QDirIterator>

namespace Pack {

void WriteShippedContent(const QString& source, FreshFolder& shipped) {
    // Paths as given, so that a message names the file as the writer knows it.
    const QDir root(source);
    const QDir absolute(root.absolutePath());
    QStringList files;
    QStringList drawings;
    for (const QString& folder : ShippedFolders) {
        for (QDirIterator entries(root.filePath(folder), QDir::Files,
                                  QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
             entries.hasNext();) {
            const QString file = entries.next();
            files.append(file);
            if (file.endsWith(".svg")) {
                drawings.append(file);
            } else if (file.endsWith(".json")) {
                Engine::ReadJsonFile(file);
            }
        }
    }
    const auto rendered = RenderArt(drawings, source);
    for (const QString& file : files) {
        const QString made = rendered.contains(file) ? rendered.at(file) : file;
        // Chopping the suffix leaves the dot, so art/a.svg rendered to a png goes from "art/a." to
        // art/a.png.
        const QString path =
            absolute.relativeFilePath(QFileInfo(file).absoluteFilePath()).chopped(QFileInfo(file).suffix().size()) +
            QFileInfo(made).suffix();
        shipped.Write(path,
                      rendered.contains(file) ? Engine::FileSystem().Read(made).value() : ReadSource(file, source));
    }
}

} // namespace Pack
