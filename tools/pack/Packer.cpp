#include "tools/pack/Packer.h"

#include "engine/content/AssetSet.h"
#include "engine/content/Catalog.h"
#include "engine/files/FileSystem.h"
#include "tools/pack/ArtRenderer.h"

#include <QDirIterator>

namespace Pack {
namespace {

const QStringList OutputFolders{"remote", "primary", "mirror"};

/// What a web server that runs as another user can serve: folders 0755, files 0644.
constexpr auto Readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr auto Enterable = Readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

bool IsPublished(const QString& file) {
    return (QFile::permissions(file) & Readable) == Readable;
}

/// The folders that the writes made, and those of an older pack.
void OpenFolders(const QDir& root) {
    QFile::setPermissions(root.absolutePath(), Enterable | QFile::WriteOwner);
    for (const QString& output : OutputFolders) {
        QFile::setPermissions(root.absoluteFilePath(output), Enterable | QFile::WriteOwner);
        for (QDirIterator folder(root.absoluteFilePath(output), QDir::Dirs | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
             folder.hasNext();) {
            QFile::setPermissions(folder.next(), Enterable | QFile::WriteOwner);
        }
    }
}

/// An episode's file, such as AB_1_2.json. Every other file of a story is needed by all its scenes.
bool IsEpisode(const QString& path) {
    return !path.contains('/') && path != "story.json";
}

} // namespace

Packer::Packer(QString source, QString contentDeliveryId, QString buildTarget)
    : _source(std::move(source)), _bucket("quillmere-" + contentDeliveryId), _buildTarget(std::move(buildTarget)) {}

void Packer::WriteTo(const QString& packed) {
    AddRemoteConfiguration();
    AddToBothHosts(_bucket + "/ping.txt", "ok\n");
    for (const QString& code : QDir(_source + "/stories").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        AddStory(code);
    }

    const QDir root(packed);
    Engine::FileSystem files;
    for (const auto [path, data] : _files.asKeyValueRange()) {
        if (const QString file = root.filePath(path); files.Read(file) != data || !IsPublished(file)) {
            files.Write(file, data, Engine::FileSystem::Readers::Everyone);
        }
    }
    OpenFolders(root);
    for (const QString& folder : OutputFolders) {
        for (QDirIterator old(root.absoluteFilePath(folder), QDir::Files, QDirIterator::Subdirectories);
             old.hasNext();) {
            if (const QString file = old.next(); !_files.contains(root.relativeFilePath(file))) {
                files.Remove(file);
            }
        }
    }
}

void Packer::AddRemoteConfiguration() {
    for (const QFileInfo& file : QDir(_source + "/remote").entryInfoList({"*.json"}, QDir::Files)) {
        const QString name = file.fileName();
        const QByteArray text = Engine::ToText(Engine::ReadJsonFile(file.filePath())).toUtf8();
        _files["remote/" + name] = text;
        if (name == "GameBalanceSub.json" || name.startsWith("StoryList.")) {
            AddToBothHosts("quillmere/gameData/" + name, text);
        }
    }
}

void Packer::AddStory(const QString& code) {
    const auto assets = Engine::AssetSet::FromFolder(_source + "/stories/" + code);
    QStringList drawings;
    for (const QString& asset : assets.Paths()) {
        if (assets.File(asset).endsWith(".svg")) {
            drawings.append(assets.File(asset));
        }
    }
    const auto rendered = RenderArt(drawings);

    const QString folder = Engine::Format("{0}/{1}/{2}/", _bucket, code, _buildTarget);
    Engine::Catalog catalog{.location = '{' + code + "_ExtraCatalogURL}"};
    QStringList shared;
    QStringList episodes;
    for (const QString& asset : assets.Paths()) {
        const QString source = assets.File(asset);
        const QString file = rendered.contains(source) ? rendered.at(source) : source;
        const QString path = asset + '.' + QFileInfo(file).suffix();
        if (!Engine::Catalog::IsDataPath(path)) {
            throw Engine::Error("{0}: a story holds only .json, .svg, .png, .jpg and .ogg files, named with letters, "
                                "digits, _ and -: rename or remove it",
                                source);
        }
        const QByteArray data = Engine::FileSystem().Read(file).value();
        catalog.files[path] = Engine::CatalogFile::Describing(path, data);
        AddToBothHosts(folder + path, data);
        (IsEpisode(path) ? episodes : shared).append(path);
    }

    catalog.keys[code + "Wardrobe"] = shared;
    for (const QString& episode : episodes) {
        catalog.keys[episode.section('.', 0, 0)] = shared + QStringList{episode};
    }
    AddToBothHosts(folder + "catalog_1.0.json", catalog.Serialize());
}

void Packer::AddToBothHosts(const QString& path, const QByteArray& data) {
    _files["primary/" + path] = data;
    _files["mirror/" + path] = data;
}

} // namespace Pack
