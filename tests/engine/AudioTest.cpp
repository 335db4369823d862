/*
 * Tests audio sources and the mixer without a sound device. The mixer is asked for blocks of
 * samples directly, and their pitch or level is compared with a worked value. Where only the
 * playing time matters, the driver moves the clock and nothing is mixed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public Tests::EngineTest {
protected:
    static std::vector<StereoFrame> Listen(double seconds) {
        std::vector<StereoFrame> heard(static_cast<std::size_t>(seconds * SampleRate));
        Mixer::Current().Mix(heard);
        return heard;
    }

    // Counts the upward crossings of zero in the left channel, one per wave. Over two seconds, one
    // crossing more or less changes the result by half a hertz.
    static double Frequency(const std::vector<StereoFrame>& heard) {
        int rises = 0;
        for (std::size_t index = 1; index < heard.size(); ++index) {
            rises += heard[index - 1].left < 0 && heard[index].left >= 0;
        }
        return rises * double(SampleRate) / double(heard.size());
    }

    /// Half a second of 440 Hz, recorded at half the mixer's rate.
    const AudioClip tone{"tone", "tests/engine/fixtures/tone.ogg"};
    // A constant level in memory, without a file, so the mixed output is simply the sum of the
    // volumes times 0.4.
    const AudioClip level{"level", {}, std::make_shared<std::vector<float>>(SampleRate, 0.4f)};
    AudioSource source;
};

TEST_F(AudioTest, AStreamLoopsAtItsOwnRateTimesThePitch) {
    source.SetClip(tone);
    source.SetLoop(true);
    source.Play();
    // The clip lasts half a second, so two seconds of sound need the loop. Played without
    // converting its rate, it would sound at 880 Hz.
    EXPECT_NEAR(Frequency(Listen(2)), 440, 3);
    source.SetPitch(1.5);
    EXPECT_NEAR(Frequency(Listen(2)), 660, 4);
}

TEST_F(AudioTest, AClipStartsAtItsTimeAndEndsAlsoWithoutADevice) {
    EXPECT_NEAR(tone.Length(), 0.5, 1e-3);
    source.SetClip(tone);
    source.Play(0.3);
    driver.Advance(0.1);
    EXPECT_NEAR(source.Time(), 0.4, 1e-3);
    // 0.3 + 0.1 + 0.15 is 0.55 seconds, past the end at 0.5.
    driver.Advance(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapUnderTheSourceAndGlobalVolumes) {
    source.SetVolume(0.5);
    source.PlayOneShot(level);
    source.PlayOneShot(level, 0.5);
    // (0.4 + 0.4 * 0.5) * 0.5 = 0.3.
    EXPECT_NEAR(Listen(0.1).back().right, 0.3, 1e-3);
    Mixer::Current().GlobalVolume = 0;
    const auto fade = Listen(0.1);
    // A change of the global volume is spread over the block: it starts at the old level and ends
    // at the new one.
    EXPECT_NEAR(fade.front().left, 0.3, 1e-3);
    EXPECT_NEAR(fade.back().left, 0, 1e-3);
}

TEST_F(AudioTest, TheOldestOneShotsGiveWayToAFlood) {
    for (int shot = 0; shot < 100; ++shot) {
        source.PlayOneShot(level, 0.01);
    }
    // Each shot adds 0.4 * 0.01 = 0.004. With 32 kept the sum is 0.128; all hundred would give
    // 0.4.
    EXPECT_NEAR(Listen(0.1).back().right, 32 * 0.004, 1e-3);
}

TEST_F(AudioTest, AFileThatIsNotAudioStaysSilent) {
    source.SetClip({"text", "config/default.json"});
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("not Ogg Vorbis"));
}

} // namespace
