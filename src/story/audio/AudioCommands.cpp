/*
 * Defines the story commands for music, ambience and single effects, and registers them with the
 * format. A command's turn ends through Continue, called directly or handed on as a continuation
 * for when a sound or a glide is over. Music and ambience outlast their command and are recorded
 * by clip name for a resumed episode, which is why those clips are checked against the story's
 * lists. Effects are not recorded and need no such entry.
 */
#include "data/records/Player.h"
#include "engine/async/Wait.h"
#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"
#include "story/assets/StoryCatalogue.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "story/format/StageFormat.h"
#include "story/format/StoryFormat.h"
#include "story/journal/SceneStateController.h"

namespace Narrex {
namespace {

using Clips = std::vector<Engine::AudioClip>;

MusicManager& Music() {
    return NarrexManager::Instance()->GetMusicManager();
}

class ClipCommand : public Command {
protected:
    /// Without a clip the story goes on in silence.
    bool Lacks(const Engine::AudioClip& clip) {
        // A true result means that Continue has already been called, so the caller must return
        // without continuing a second time.
        if (!clip) {
            Engine::Log::Error("{0}: there is no clip to play.", GetLocationIdentifier());
            Continue();
        }
        return !clip;
    }
};

/// Starts something that a resumed episode plays again, and so must find in the story's database.
class LoopCommand : public ClipCommand {
protected:
    void Describe(Fields& fields) override {
        fields.Required("audioClip", _audioClip);
        fields.Optional("atTime", _atTime);
        fields.Optional("loop", _loop);
        fields.Optional("fadeDuration", _fadeDuration, "Of what plays before it.");
    }

    void CheckListed(StoryReader& reader, const Clips& clips, const char* list) const {
        // An empty clip is passed over here and is left to Lacks when the command runs. The others
        // must be listed, since a resumed episode has only the saved name to find them by.
        if (_audioClip && !Engine::Contains(clips, _audioClip)) {
            reader.Problem("add \"{0}\" to \"{1}\" in story.json", _audioClip.name, list);
        }
    }

    Engine::AudioClip _audioClip;
    double _atTime = 0;
    bool _loop = true;
    double _fadeDuration = 1;
};

class PlayMusic final : public LoopCommand {
    void Check(StoryReader& reader) override {
        CheckListed(reader, reader.Story().Get<StoryCatalogue>().music, "music");
    }

    void OnEnter() override {
        if (!Lacks(_audioClip)) {
            // The journal's controller gets the clip's name along with ItemId and takes the place
            // of a direct call to the music manager, unlike the ambience below.
            Service<SceneStateController>().ApplyMusic(ItemId, _audioClip.name);
            Continue();
        }
    }
};

class PlayAmbianceSound final : public LoopCommand {
    void Check(StoryReader& reader) override {
        CheckListed(reader, reader.Story().Get<StoryCatalogue>().ambiance, "ambiance");
    }

    void OnEnter() override {
        if (!Lacks(_audioClip)) {
            Music().PlayAmbianceSound(_audioClip, _loop, _fadeDuration, _atTime);
            // StoryDB::GetSound looks this name up in the ambience list, the same list that Check
            // compares with.
            Data::Player::EpisodeData().soundID = _audioClip.name;
            Continue();
        }
    }
};

class StopMusic final : public Command {
    void OnEnter() override {
        Music().StopMusic();
        Continue();
    }
};

class StopAmbiance final : public Command {
    void OnEnter() override {
        Music().StopAmbiance();
        // Without this a resumed episode would still find the name of the stopped ambience.
        Data::Player::EpisodeData().soundID.clear();
        Continue();
    }
};

// The base of the one-shot effects. A derived class picks the clip and calls Play, which then sees
// to ending the turn on each of its paths.
class EffectCommand : public ClipCommand {
protected:
    void Describe(Fields& fields) override {
        fields.Optional("volume", _volume);
        fields.Optional("waitUntilFinished", _waitUntilFinished);
    }

    void Play(const Engine::AudioClip& clip) {
        if (Lacks(clip)) {
            return;
        }
        Music().PlaySound(clip, _volume);
        if (_waitUntilFinished) {
            // The wait is the clip's own length, tied to this turn; the audio source is not asked
            // whether it still plays.
            Engine::After(WhileExecuting(), clip.Length(), Continuation());
        } else {
            Continue();
        }
    }

private:
    double _volume = 1;
    bool _waitUntilFinished = false;
};

class PlaySound final : public EffectCommand {
    void Describe(Fields& fields) override {
        fields.Required("audioClip", _audioClip);
        // The clip comes first and the shared fields follow. Leaving out the base call would drop
        // "volume" and "waitUntilFinished" from the command.
        EffectCommand::Describe(fields);
    }

    void OnEnter() override { Play(_audioClip); }

    Engine::AudioClip _audioClip;
};

class PlayRandomSound final : public EffectCommand {
    void Describe(Fields& fields) override {
        fields.Required("soundClip", _soundClip);
        EffectCommand::Describe(fields);
    }

    void OnEnter() override {
        const int index = Engine::Runtime::Current().Chance().Integer(0, static_cast<int>(_soundClip.size()));
        // The index is used only when the list has entries. An empty list yields an empty clip,
        // which Play logs through Lacks before the story goes on.
        Play(_soundClip.empty() ? Engine::AudioClip() : _soundClip[index]);
    }

    Clips _soundClip;
};

/// Glides a property of the music and the ambience to a value.
template <Engine::Detail::Id Property, auto Set, int DefaultSeconds>
class GlideCommand final : public Command {
    void Describe(Fields& fields) override {
        // The template's text serves as the field's name, so one class reads "volume" for one
        // command and "pitch" for the other.
        fields.Optional(Property.text, _value);
        fields.Optional("fadeDuration", _fadeDuration);
        fields.Optional("waitUntilFinished", _waitUntilFinished);
    }

    // Continue is not called here: Continuation is given the flag and settles whether the story
    // waits for the glide.
    void OnEnter() override { (Music().*Set)(_value, _fadeDuration, Continuation(_waitUntilFinished)); }

    // For the volume, 1 is the whole of the player's own setting and not an absolute loudness.
    double _value = 1;
    // One second for the volume and none for the pitch. With 0 the manager finishes the glide at
    // once, so waiting for it by default costs no time.
    double _fadeDuration = DefaultSeconds;
    bool _waitUntilFinished = true;
};

using SetAudioVolume = GlideCommand<"volume", &MusicManager::SetAudioVolume, 1>;
using SetAudioPitch = GlideCommand<"pitch", &MusicManager::SetAudioPitch, 0>;

} // namespace

// The command classes are local to this source, so they reach the story format only through this
// function. A new command needs its line here.
void AddAudioCommands(StoryFormat& format) {
    format.AddCommand<PlayMusic>("Audio", "PlayMusic",
                                 "Switches the music. It always loops from its start, after a fade of a second.");
    format.AddCommand<StopMusic>("Audio", "StopMusic", "Fades the music out.");
    format.AddCommand<PlayAmbianceSound>("Audio", "PlayAmbianceSound", "Switches the ambience.");
    format.AddCommand<StopAmbiance>("Audio", "StopAmbiance", "Fades the ambience out.");
    format.AddCommand<PlaySound>("Audio", "PlaySound", "Plays an effect once.");
    format.AddCommand<PlayRandomSound>("Audio", "PlayRandomSound", "Plays one effect of a list.");
    format.AddCommand<SetAudioVolume>("Audio", "SetAudioVolume", "Changes the volume of music and ambience.");
    format.AddCommand<SetAudioPitch>("Audio", "SetAudioPitch", "Changes the pitch of music and ambience.");
}

} // namespace Narrex
