#pragma once

#include "data/gamedata/StoryList.h"
#include "engine/audio/AudioClip.h"
#include "story/assets/StoryAsset.h"
#include "story/scenery/SceneryTemplates.h"

#include <QMap>

namespace Narrex {

/// The "database" section of story.json: what a CharacterDB or a StoryDB is made from.
struct StoryCatalogue {
    Data::StoryID storyID{};
    Data::StoryType storyType{};

    std::map<StoryAssetTypes, std::vector<StoryAsset>> lists;
    /// Positions in the lists, separated by ";".
    QMap<StoryAssetTypes, QString> defaults;
    std::vector<StoryAsset> variableAliases;
    std::vector<StoryAsset> characterAliases;
    StoryAssetBundle bundle;

    std::vector<Engine::AudioClip> music;
    std::vector<Engine::AudioClip> ambiance;
    std::vector<Engine::AudioClip> sound;
    Engine::AudioClip defaultMusic;

    std::vector<BackgroundTemplate> backgroundAssets;
    std::vector<CutSceneTemplate> cutSceneAssets;
    QString defaultBackground;

    void Describe(Fields& fields);
    void OnRead(StoryReader& reader);
};

} // namespace Narrex
