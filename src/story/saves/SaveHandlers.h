#pragma once

#include "data/records/StoryID.h"
#include "engine/async/Owner.h"

#include <QString>

namespace Narrex {

class CharacterDB;
class Command;
class StoryDB;

/// Starts the writes of the open story's records, into the slot that was active when the scene began.
/// A record that is not loaded is not written.
class WardrodeSaveHandler {
public:
    explicit WardrodeSaveHandler(CharacterDB& characterDB);

    void SaveEpisodeData() const;
    void SaveWardrobeData() const;

protected:
    QString EpisodeKey() const;

    Data::StoryID _storyID;

private:
    int _activeSlotIndex;
};

/// The episode scene's handler, which also saves the episode whenever the game is put aside.
class StorySaveHandler : public WardrodeSaveHandler {
public:
    explicit StorySaveHandler(StoryDB& storyDB);

    void SaveStoryData() const;
    void SaveHandler() const;

private:
    Engine::Owner _owner;
};

/// Makes the command the place where the open episode resumes. Nothing is written yet.
void SetSavePoint(const Command& command);

} // namespace Narrex
