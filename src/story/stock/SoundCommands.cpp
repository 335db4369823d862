/*
 * Plays, pauses, stops and fades a scene's audio sources, and plays effects made from a settings
 * string. ControlAudio starts one fade per run: FadeIn may also start the source, FadeOut pauses
 * or stops it at the end. Both return the fade's future, which OnEnter either waits for in a
 * coroutine or leaves to run while the story goes on. PlaySynthSound parses its string in Check,
 * to report mistakes to the writer, and again when it runs.
 */
#include "engine/async/Wait.h"
#include "engine/audio/Synthesiser.h"
#include "story/audio/MusicManager.h"
#include "story/engine/Flowchart.h"
#include "story/engine/NarrexManager.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {
namespace {

/// A command whose "display" chooses among several things to do.
template <class Choice>
class ControlWithDisplay : public Command {
protected:
    void Describe(Fields& fields) override { fields.Required("display", _display); }

    Choice _display{};
};

enum class ControlAudioType { PlayOnce, PlayLoop, PauseLoop, StopLoop, ChangeVolume };

constexpr auto EnumNames(ControlAudioType) {
    return std::array{"PlayOnce", "PlayLoop", "PauseLoop", "StopLoop", "ChangeVolume"};
}

class ControlAudio final : public ControlWithDisplay<ControlAudioType> {
    using enum ControlAudioType;

    void Describe(Fields& fields) override {
        // The override hides the base's version, so without this call the display field would not
        // be described.
        ControlWithDisplay::Describe(fields);
        fields.Required("audioSource", _audioSource, "Playing it stops the other sources of its tag.");
        fields.Optional("startVolume", _startVolume, "Where the fade of a start or a change of volume begins.");
        fields.Optional("endVolume", _endVolume, "A pause or a stop fades from here to silence.");
        fields.Optional("fadeDuration", _fadeDuration, "In seconds; the volume moves evenly.");
        fields.Optional("waitUntilFinished", _waitUntilFinished, "For the fade, and with PlayOnce for the sound.");
    }

    void OnEnter() override {
        SoundEmitter* source = _audioSource.Value().Get();
        // A missing source must still lead to Continue, or the block would stay at this command.
        if (!source) {
            Continue();
            return;
        }
        const Engine::Future<> fade =
            _display == PauseLoop || _display == StopLoop ? FadeOut(*source) : FadeIn(*source);
        _waitUntilFinished ? StartRoutine(ContinueAfter(fade, source)) : Continue();
    }

    Engine::Future<> FadeIn(SoundEmitter& source) const {
        const Engine::Future<> fade = source.Fade(_startVolume, _endVolume, _fadeDuration);
        // ChangeVolume only fades: it neither silences other sources nor starts this one again.
        if (_display != ChangeVolume) {
            for (SoundEmitter* other : Detail::SceneRootOf(&GetFlowchart())->FindAll<SoundEmitter>()) {
                // An empty tag forms no group, so untagged sources do not stop each other.
                if (other != &source && !source.tag.isEmpty() && other->tag == source.tag) {
                    other->Stop();
                }
            }
            // Assigned for PlayOnce as well, since an earlier PlayLoop may have left the source
            // looping.
            source.settings.loop = _display == PlayLoop;
            source.Play();
        }
        return fade;
    }

    Engine::Future<> FadeOut(SoundEmitter& source) const {
        // The volume is put back once the source is paused or stopped, so that it is not left at
        // 0. With an endVolume of 0.8 it falls from 0.8 to 0, the source stops, and the setting
        // reads 0.8 again. The choice and the volume are captured by value, so the callback does
        // not need the command.
        return source.Fade(_endVolume, 0, _fadeDuration, [&source, pause = _display == PauseLoop, volume = _endVolume] {
            pause ? source.Pause() : source.Stop();
            source.settings.volume = volume;
        });
    }

    // The QPointer becomes null if the source is destroyed during the fade. The second wait is
    // then skipped, and Continue is still reached.
    Engine::Task<> ContinueAfter(Engine::Future<> fade, QPointer<SoundEmitter> source) {
        co_await fade;
        if (_display == PlayOnce && source) {
            co_await source->UntilSilent();
        }
        Continue();
    }

    AudioSourceData _audioSource;
    double _startVolume = 1;
    double _endVolume = 1;
    double _fadeDuration = 0;
    bool _waitUntilFinished = false;
};

class PlaySynthSound final : public Command {
    void Describe(Fields& fields) override {
        fields.Required("SettingsString", _settingsString,
                        "Such as `wave=Square frequency=220 slide=-2 attack=0.01 sustain=0.1 decay=0.2 volume=0.5`. "
                        "Waves are Sine, Square, Saw and Noise; the slide is in octaves a second.");
        fields.Optional("waitDuration", _waitDuration);
        fields.Optional("ParentTransform", _parentTransform, "Changes nothing, since sounds have no place.");
    }

    void Check(StoryReader& reader) override {
        try {
            // Called for its error alone; the parsed result is dropped.
            Engine::Synthesiser::Parse(_settingsString.literal);
        } catch (const Engine::Error& error) {
            reader.Problem(QString::fromUtf8(error.what()));
        }
    }

    void OnEnter() override {
        try {
            const Engine::AudioClip clip = Engine::Synthesiser::Parse(_settingsString.Value()).Render();
            NarrexManager::Instance()->GetMusicManager().PlaySound(clip);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{0}: {1}", GetLocationIdentifier(), error.what());
        }
        // Stands outside the try, so the story also goes on after a faulty string. The time is the
        // story's waitDuration and not the clip's length: a wait of 1 with a clip of 3 seconds
        // continues while the sound still plays.
        Engine::After(WhileExecuting(), _waitDuration, [this] { Continue(); });
    }

    StringDataMulti _settingsString;
    double _waitDuration = 0;
    ObjectRef _parentTransform;
};

} // namespace

void AddSoundCommands(StoryFormat& format) {
    format.AddCommand<ControlAudio>("Audio", "ControlAudio", "Plays, pauses, stops or fades an audio source.");
    format.AddCommand<PlaySynthSound>("Audio", "PlaySynthSound", "Plays an effect that is made up from settings.");
}

} // namespace Narrex
