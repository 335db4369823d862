#pragma once

#include "data/records/CharacterData.h"
#include "data/records/ChoiceHistory.h"
#include "data/records/SaveData.h"
#include "data/records/SerializedVariable.h"

namespace Data {

/// One episode of one story in one save slot: all that is needed to resume it.
struct EpisodeData : SaveDataOf<EpisodeData> {
    static constexpr auto Name = "EpisodeData";

    int currentSeason = 0;
    /// The episode within the season, from 0.
    int seasonProgress = 0;

    /// The save point: a block's name and a command's item id.
    QString savedBlock;
    int savedCommand = 0;
    QString viewID;
    QString BackgroundID;
    QString musicID;
    /// The ambience.
    QString soundID;

    /// The asset ids of the hero's looks.
    int currentType = 0;
    int currentCloth = 0;
    int currentHair = 0;
    int currentAccessory = 0;
    int currentFaceStyle = 0;
    int element = 0;

    /// The categories that the episode's wardrobe offers, and the looks in them.
    bool activeRace = true;
    bool activeCloth = true;
    bool activeHair = true;
    bool activeAccessory = true;
    bool activeFaceStyle = true;
    std::vector<int> avalibleCloth;
    std::vector<int> avalibleHair;
    std::vector<int> avalibleJewelry;
    std::vector<int> avalibleFaceStyle;
    std::vector<int> avalibleType;

    EpisodeForks episodeFork;
    CharacterData::List characterDatas;
    SerializedVariable::List variables;
    /// The variables as the previous episode left them.
    SerializedVariable::List lastVariables;

    RECORD_FIELDS(currentSeason, seasonProgress, savedBlock, savedCommand, viewID, BackgroundID, musicID, soundID,
                  currentType, currentCloth, currentHair, currentAccessory, currentFaceStyle, element, activeRace,
                  activeCloth, activeHair, activeAccessory, activeFaceStyle, avalibleCloth, avalibleHair,
                  avalibleJewelry, avalibleFaceStyle, avalibleType, episodeFork, characterDatas, variables,
                  lastVariables, lastModified)

    /// These make a look available and put it on.
    void AddType(int id) { Engine::AddOnce(avalibleType, currentType = id); }
    void AddCloth(int id) { Engine::AddOnce(avalibleCloth, currentCloth = id); }
    void AddHair(int id) { Engine::AddOnce(avalibleHair, currentHair = id); }
    void AddAccessory(int id) { Engine::AddOnce(avalibleJewelry, currentAccessory = id); }
    void AddFaceStyle(int id) { Engine::AddOnce(avalibleFaceStyle, currentFaceStyle = id); }

    void AddFork(const QString& id) { Engine::AddOnce(episodeFork.Forks, id); }
};

} // namespace Data
