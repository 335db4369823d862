#pragma once

#include <QString>

namespace Data {
struct CharacterData;
struct StoryInfo;
} // namespace Data
namespace Engine {
class Config;
}
namespace Narrex {
class Block;
class Character;
class Flowchart;
class ISpeakerAnimator;
class SceneStateController;
class StoryDB;
class StorySaveHandler;
class View;
} // namespace Narrex

namespace Episodes {

struct EpisodeExecutionData {
    /// Null when the episode starts from its beginning.
    Narrex::Block* blockToExecute = nullptr;
    /// A command's item id.
    int commandNumber = 0;
};

/// Sets the scene up from the open episode's record. What the record names and the story no longer has falls back to
/// the story's default, with a warning.
class EpisodeHandler {
public:
    EpisodeHandler(Narrex::StoryDB& storyDB, Narrex::Flowchart& flowchart, Narrex::StorySaveHandler& storySaveHandler,
                   Narrex::SceneStateController& sceneState, Narrex::ISpeakerAnimator& speakers,
                   const Engine::Config& config);

    /// For a record that is new, or the template made of the previous episode's.
    EpisodeExecutionData HandleNewEpisodeAsync(Data::StoryInfo& storyInfo);
    EpisodeExecutionData HandleExistingEpisode();

private:
    void CarryStatsOver(Data::StoryInfo& storyInfo);
    void SetEpisodeData();
    void SetVariable();
    void SetCharacterData();
    void SaveCharacterData(Narrex::Character& character);
    void SetView(Narrex::View* view);
    void SetViewById(const QString& viewID);
    void SetBackground(const QString& backgroundID);
    void PlayMusicAndSound(const QString& musicID, const QString& soundID);

    Narrex::StoryDB& _storyDB;
    Narrex::Flowchart& _flowchart;
    Narrex::StorySaveHandler& _storySaveHandler;
    Narrex::SceneStateController& _sceneState;
    Narrex::ISpeakerAnimator& _speakers;
    /// In one story the hero has a name of her own instead of the player's.
    bool _heroKeepsName;
};

} // namespace Episodes
