/*
 * Hands the loaded player records to the database under keys made from the story and, for an
 * episode, also its slot, season and progress. The slot is read once, in the constructor, so a
 * later change of the active slot does not redirect a handler that already exists.
 */
#include "story/saves/SaveHandlers.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "engine/core/MainLoop.h"
#include "story/assets/StoryDB.h"
#include "story/engine/Block.h"

namespace Narrex {

using Data::DBProcessor;
using Data::Player;

WardrodeSaveHandler::WardrodeSaveHandler(CharacterDB& characterDB)
    : _storyID(characterDB.storyID), _activeSlotIndex(Player::GetActiveSlotIndex(_storyID)) {}

void WardrodeSaveHandler::SaveEpisodeData() const {
    if (const auto& episode = Player::Instance().episodeData) {
        DBProcessor::SetData(EpisodeKey(), episode->Serialize());
    }
}

void WardrodeSaveHandler::SaveWardrobeData() const {
    if (const auto& wardrobe = Player::Instance().wardrobeData) {
        DBProcessor::SetData(Data::DataKeys::Wardrobe(_storyID), wardrobe->Serialize());
    }
}

QString WardrodeSaveHandler::EpisodeKey() const {
    // The key follows the episode's season and progress at the time of the call, so after either
    // changes, the next save goes to another key. Callers check first that an episode is loaded.
    const Data::EpisodeData& episode = Player::EpisodeData();
    return Data::DataKeys::Episode(_storyID, _activeSlotIndex, episode.currentSeason, episode.seasonProgress);
}

StorySaveHandler::StorySaveHandler(StoryDB& storyDB) : WardrodeSaveHandler(storyDB) {
    // The callback uses `this`, so the subscription must not outlive the handler; it is made with
    // the member `_owner` for that reason. Resuming saves nothing.
    Engine::MainLoop::Current().OnPause.Subscribe(_owner, [this](bool paused) {
        if (paused) {
            SaveHandler();
        }
    });
}

void StorySaveHandler::SaveStoryData() const {
    if (const auto& story = Player::Instance().storyData) {
        DBProcessor::SetData(Data::DataKeys::Story(_storyID), story->Serialize());
    }
}

void StorySaveHandler::SaveHandler() const {
    if (const auto& episode = Player::Instance().episodeData) {
        DBProcessor::SaveHandler(EpisodeKey(), episode->Serialize());
    }
}

void SetSavePoint(const Command& command) {
    Data::EpisodeData& episode = Player::EpisodeData();
    episode.savedBlock = command.ParentBlock->BlockName;
    episode.savedCommand = command.ItemId;
}

} // namespace Narrex
