/*
 * Brings the scene, the flowchart and the characters in line with the episode's record, or starts
 * that record from the scene's defaults. A new episode takes over the stats of the one before,
 * records the characters and saves; an existing one puts the background, view, music, variables
 * and characters back and returns the saved position. Both ways share the same setters, which take
 * an empty name to mean the default. Those setters also keep the scene state and the active view
 * current.
 */
#include "episodes/lifecycle/EpisodeHandler.h"

#include "characters/cast/RecordedNames.h"
#include "characters/drawers/ExtendedCharacter.h"
#include "data/records/EpisodeData.h"
#include "data/records/Player.h"
#include "data/records/StoryInfo.h"
#include "engine/core/Config.h"
#include "story/assets/StoryDB.h"
#include "story/audio/MusicManager.h"
#include "story/camera/CameraManager.h"
#include "story/camera/View.h"
#include "story/engine/Flowchart.h"
#include "story/engine/NarrexManager.h"
#include "story/journal/SceneStateController.h"
#include "story/saves/SaveHandlers.h"
#include "story/scenery/Background.h"
#include "story/speakers/Character.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Episodes {
namespace {

using namespace Data;
using namespace Narrex;
using Characters::ExtendedCharacter;
using Characters::HeroName;
using Characters::NameOrNone;

constexpr auto PlayerName = "{$Name}";
constexpr double ViewFadeSeconds = 0.1;
constexpr double MusicFadeSeconds = 1;

/// Passes on what a saved name led to, and warns when that is nothing.
template <class Found>
Found Checked(Found found, const char* kind, const QString& name) {
    // An empty name means that nothing was saved, so it passes silently. Only a name that was
    // saved and led to nothing is worth a warning.
    if (!found && !name.isEmpty()) {
        Engine::Log::Warning("[EpisodeHandler] The saved {0} \"{1}\" is not in this scene.", kind, name);
    }
    return found;
}

void Restore(ExtendedCharacter& drawer, const CharacterData& saved) {
    // Any saved value other than TRUE turns the elements off, while the index is passed on either
    // way.
    drawer.SetDrawElements(saved.drawElements == DrawElements::TRUE, saved.characterElementsIndex);
    drawer.SetTempCloth(saved.tempClothRef);
    drawer.SetTempHair(saved.tempHairRef);
    drawer.SetTempAcessory(saved.tempAccessoryRef);
    drawer.SetTempAcessoryExtra(saved.tempAccessoryExtRef);
    drawer.SetTempFaceStyle(saved.tempFaceStyleRef);
    drawer.ActiveEmotionAtlas = saved.activeEmotionAtlas;
}

/// False for a value that is not of the variable's type.
bool Restore(Flowchart& flowchart, const SerializedVariable& saved) {
    bool parsed = true;
    if (saved.type == SerializedVariable::IntegerType) {
        // The flowchart is touched only when the whole text is a number: "12" sets 12, while "abc"
        // or "1.5" leaves the variable as it was and returns false.
        if (const int value = saved.value.toInt(&parsed); parsed) {
            flowchart.SetIntegerVariable(saved.name, value);
        }
    } else if (saved.type == SerializedVariable::StringType) {
        flowchart.SetStringVariable(saved.name, saved.value);
    } else if (saved.type == SerializedVariable::BooleanType) {
        const QString value = saved.value.trimmed().toLower();
        // Case and surrounding spaces do not matter, so " True " is accepted. Anything else, "1"
        // and "0" included, is refused rather than read as false.
        if (parsed = value == "true" || value == "false"; parsed) {
            flowchart.SetBooleanVariable(saved.name, value == "true");
        }
    } else {
        // An unknown type is reported here and still returns true, so that SetVariable does not
        // warn a second time.
        Engine::Log::Warning("Unknown variable type: {0}", saved.name);
    }
    return parsed;
}

} // namespace

EpisodeHandler::EpisodeHandler(StoryDB& storyDB, Flowchart& flowchart, StorySaveHandler& storySaveHandler,
                               SceneStateController& sceneState, ISpeakerAnimator& speakers,
                               const Engine::Config& config)
    : _storyDB(storyDB),
      _flowchart(flowchart),
      _storySaveHandler(storySaveHandler),
      _sceneState(sceneState),
      _speakers(speakers),
      _heroKeepsName(config.Text("StoryWithNamedHero") == Engine::NameOf(storyDB.storyID)) {}

EpisodeExecutionData EpisodeHandler::HandleNewEpisodeAsync(StoryInfo& storyInfo) {
    // True for each episode but the story's first: season 0 with progress 1 qualifies, and so does
    // season 1 with progress 0. At season 0, progress 0 there are no earlier stats to carry.
    if (storyInfo.seasonProgress >= 1 || storyInfo.currentSeason != 0) {
        SetVariable();
        CarryStatsOver(storyInfo);
        // The first branch changes the story's stats and the second may fill them, so each saves
        // the player's record itself.
        Player::SavePlayerData();
    } else if (storyInfo.variables.empty()) {
        // Gives each stat of the story an entry without a value. This happens only while the list
        // is empty, so starting again adds no duplicates.
        for (const StoryAsset& alias : _storyDB.GetAliases()) {
            storyInfo.variables.push_back({.name = alias.key});
        }
        Player::SavePlayerData();
    }
    for (Character* character : Character::ActiveCharacters()) {
        // Characters are recorded before SetEpisodeData, which ends by saving the episode.
        SaveCharacterData(*character);
    }
    SetEpisodeData();
    // The empty result has a null block, which makes StartOrLoad begin at its target block.
    return {};
}

EpisodeExecutionData EpisodeHandler::HandleExistingEpisode() {
    const EpisodeData& episode = Player::EpisodeData();
    // The background must precede the view here too, since setting it moves the views.
    SetBackground(episode.BackgroundID);
    SetViewById(episode.viewID);
    PlayMusicAndSound(episode.musicID, episode.soundID);
    SetVariable();
    SetCharacterData();
    // If the saved block is not found, StartOrLoad drops the command number as well and begins the
    // episode anew.
    return {_flowchart.FindBlock(episode.savedBlock), episode.savedCommand};
}

void EpisodeHandler::CarryStatsOver(StoryInfo& storyInfo) {
    for (const StoryAsset& alias : _storyDB.GetAliases()) {
        // A stat that is missing from the episode's record keeps the value it has in the story's
        // progress.
        if (const auto* stat = Engine::FindBy(Player::EpisodeData().variables, &SerializedVariable::name, alias.key)) {
            storyInfo.UpdateVariableValue(stat->name, stat->value, {});
        }
    }
}

void EpisodeHandler::SetEpisodeData() {
    // The background comes first, because it moves the views.
    SetBackground({});
    SetViewById({});
    PlayMusicAndSound({}, {});
    // Saving comes last, when the scene state already holds the names of the chosen background and
    // music.
    _storySaveHandler.SaveEpisodeData();
}

void EpisodeHandler::SetVariable() {
    // A copy: setting a variable may write to the record's list.
    for (const SerializedVariable& saved : SerializedVariable::List(Player::EpisodeData().variables)) {
        if (!Restore(_flowchart, saved)) {
            Engine::Log::Warning("[EpisodeHandler] The saved value of \"{0}\" is no {1}.", saved.name, saved.type);
        }
    }
}

void EpisodeHandler::SetCharacterData() {
    for (Character* character : Character::ActiveCharacters()) {
        const auto* saved = Engine::FindBy(Player::EpisodeData().characterDatas, &CharacterData::id, character->Name());
        // A character without a record keeps the looks the scene gave it, and is recorded now if
        // it has anything to record.
        if (!saved) {
            SaveCharacterData(*character);
            continue;
        }
        // An empty saved name does not blank the one set in the scene.
        if (!saved->characterName.isEmpty()) {
            character->NameText = saved->characterName;
        }
        if (ExtendedCharacter* drawer = ExtendedCharacter::Of(*character)) {
            Restore(*drawer, *saved);
        }
    }
}

void EpisodeHandler::SaveCharacterData(Character& character) {
    const ExtendedCharacter* drawer = ExtendedCharacter::Of(character);
    // One temporary item is enough for a full record. A character wearing none gets no record
    // here, and neither does one without a drawer.
    if (drawer && (drawer->TempCloth.current || drawer->TempHair.current || drawer->TempAcessory.current ||
                   drawer->TempAcessoryExtra.current || !drawer->TempFaceStyle.current.name.isEmpty())) {
        CharacterData::SetValue(
            {.id = character.Name(),
             .characterName = character.NameText,
             .drawElements = drawer->drawCharacterElements ? DrawElements::TRUE : DrawElements::FALSE,
             .characterElementsIndex = drawer->characterElementsIndex,
             .activeEmotionAtlas = drawer->ActiveEmotionAtlas,
             .tempClothRef = NameOrNone(drawer->TempCloth.current.name),
             .tempHairRef = NameOrNone(drawer->TempHair.current.name),
             .tempAccessoryRef = NameOrNone(drawer->TempAcessory.current.name),
             .tempAccessoryExtRef = NameOrNone(drawer->TempAcessoryExtra.current.name),
             .tempFaceStyleRef = NameOrNone(drawer->TempFaceStyle.current.name)});
    }
    // Runs whether or not a record was made above, and after it, because that record took the name
    // the scene had given the hero. The placeholder then replaces it both on the character and in
    // the record.
    if (character.Name() == HeroName && !_heroKeepsName) {
        character.NameText = PlayerName;
        CharacterData::SetName(HeroName, PlayerName);
    }
}

void EpisodeHandler::SetView(View* view) {
    if (Engine::Camera* camera = Engine::Camera::Main(); camera && view) {
        NarrexManager::Instance()->GetCameraManager().FadeToView(*camera, *view, ViewFadeSeconds, false);
    }
    // Set even when there is no camera or the view is null, so a null view clears the active one.
    _speakers.activeView = view;
}

void EpisodeHandler::SetViewById(const QString& viewID) {
    View* saved = Checked(View::FindById(viewID), "view", viewID);
    Background* background = Background::Instance();
    // Without a usable saved view the background's AUTHOR view is taken. With no background
    // either, null goes on to SetView.
    SetView(saved || !background ? saved : &background->AUTHOR);
}

void EpisodeHandler::SetBackground(const QString& backgroundID) {
    const BackgroundTemplate* saved = Checked(_storyDB.GetBackgroundAssets(backgroundID), "background", backgroundID);
    const BackgroundTemplate* chosen = saved ? saved : _storyDB.GetDefaultBackground();
    // The scene state is changed only together with the background itself, so it never names one
    // that was not set here.
    if (Background* background = Background::Instance(); background && chosen) {
        background->SetBackground(*chosen);
        _sceneState.CurrentBackground = chosen->name;
    }
}

void EpisodeHandler::PlayMusicAndSound(const QString& musicID, const QString& soundID) {
    MusicManager& player = NarrexManager::Instance()->GetMusicManager();
    const Engine::AudioClip saved = Checked(_storyDB.GetMusic(musicID), "music", musicID);
    const Engine::AudioClip music = saved ? saved : _storyDB.GetDefaultMusic();
    player.PlayMusic(music, true, MusicFadeSeconds, 0);
    // Records the clip actually chosen, which is the default's name when the saved one was not
    // found.
    _sceneState.CurrentMusic = music.name;
    // Ambience has no default. Without a saved sound, nothing new is started.
    if (const Engine::AudioClip ambience = Checked(_storyDB.GetSound(soundID), "ambience", soundID)) {
        player.PlayAmbianceSound(ambience, true, MusicFadeSeconds, 0);
    }
}

} // namespace Episodes
