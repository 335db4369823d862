/*
 * Builds the whole content tree in memory as a map from path to bytes, then writes it into a fresh
 * folder. The remote configuration and the stories add their files to that map, and what the game
 * downloads is stored twice, under primary and under mirror. Since WriteTo writes only after
 * everything is gathered, a source that is refused stops the pack before the first file is
 * written. Putting the folder in the target's place is left to the caller.
 */
#include "tools/pack/Packer.h"

#include "engine/content/AssetSet.h"
#include "engine/content/Catalog.h"
#include "engine/files/FileSystem.h"
#include "tools/pack/ArtRenderer.h"
#include "tools/pack/FreshFolder.h"
#include "tools/pack/SourceLimits.h"

#include <QDirIterator>

namespace Pack {
namespace {

/// An episode's file, such as AB_1_2.json. Every other file of a story is needed by all its scenes.
bool IsEpisode(const QString& path) {
    // Only a file at the top of the story's folder qualifies, so "art/AB.png" is shared.
    return !path.contains('/') && path != "story.json";
}

Engine::Json ParsedSource(const QString& file, const QString& root) {
    try {
        return Engine::ParseJson(ReadSource(file, root));
    } catch (const Engine::JsonError& error) {
        // Puts the file's name before the message, since the parser is given only the text.
        throw Engine::JsonError("{0}: {1}", file, error.what());
    }
}

} // namespace

Packer::Packer(QString source, QString contentDeliveryId, QString buildTarget)
    : _source(std::move(source)), _bucket("quillmere-" + contentDeliveryId), _buildTarget(std::move(buildTarget)) {}

void Packer::WriteTo(FreshFolder& packed) {
    AddRemoteConfiguration();
    AddToBothHosts(_bucket + "/ping.txt", "ok\n");
    for (const QString& code : QDir(_source + "/stories").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        AddStory(code);
    }
    for (const auto [path, data] : _files.asKeyValueRange()) {
        packed.Write(path, data);
    }
}

void Packer::AddRemoteConfiguration() {
    for (const QFileInfo& file : QDir(_source + "/remote").entryInfoList({"*.json"}, QDir::Files)) {
        const QString name = file.fileName();
        // Parsing and writing the text again means that malformed JSON stops the pack here.
        const QByteArray text = Engine::ToText(ParsedSource(file.filePath(), _source)).toUtf8();
        _files["remote/" + name] = text;
        // These are stored three times: StoryList.1.0.json goes to remote/,
        // primary/quillmere/gameData/ and mirror/quillmere/gameData/.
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
    // All drawings of the story are passed in one call, so that they render side by side.
    const auto rendered = RenderArt(drawings, _source);

    const QString folder = Engine::Format("{0}/{1}/{2}/", _bucket, code, _buildTarget);
    Engine::Catalog catalog{.location = '{' + code + "_ExtraCatalogURL}"};
    QStringList shared;
    QStringList episodes;
    for (const QString& asset : assets.Paths()) {
        const QString source = assets.File(asset);
        const QString file = rendered.contains(source) ? rendered.at(source) : source;
        // The suffix is that of the rendered file: a drawing "art/AB.svg" that has transparency is
        // packed as "art/AB.png".
        const QString path = asset + '.' + QFileInfo(file).suffix();
        if (!Engine::Catalog::IsDataPath(path)) {
            throw Engine::Error("{0}: a story holds only .json, .svg, .png, .jpg and .ogg files, named with letters, "
                                "digits, _ and -: rename or remove it",
                                source);
        }
        // A rendering lies in the cache, outside the source folder, so it is read directly, while
        // other files go through ReadSource.
        const QByteArray data =
            rendered.contains(source) ? Engine::FileSystem().Read(file).value() : ReadSource(source, _source);
        catalog.files[path] = Engine::CatalogFile::Describing(path, data);
        AddToBothHosts(folder + path, data);
        (IsEpisode(path) ? episodes : shared).append(path);
    }

    // The keys wait until the loop is over, because each needs the complete shared list. For a
    // story AB, "ABWardrobe" gets the shared files alone, and "AB_1_2" gets them and AB_1_2.json.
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
