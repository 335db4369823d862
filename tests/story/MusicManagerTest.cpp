/*
 * Drives the music manager through simulated time and reads the result off its audio source. The
 * fixture starts clip a with no fade, so each test begins with a at full volume, then asks for
 * changes and checks clip or volume during a fade and after it.
 */
#include "story/audio/MusicManager.h"

#include "tests/support/EngineTest.h"

namespace {

class Music : public Tests::EngineTest {
protected:
    Music() {
        music.SetMusicVolume(1);
        music.PlayMusic(a, true, 0, 0);
    }

    QString Playing() const { return source.IsPlaying() ? source.Clip().name : "silence"; }

    const Engine::AudioClip a{"a", "tests/engine/fixtures/tone.ogg"};
    const Engine::AudioClip b{"b", a.file};
    Narrex::MusicManager& music = Project().Add<Narrex::MusicManager>();
    const Engine::AudioSource& source = music.MusicSource();
};

TEST_F(Music, FadesOutAndStartsTheNextClipAtFullVolume) {
    music.PlayMusic(a, true, 1, 0);
    driver.Advance(0.5);
    EXPECT_EQ(source.Volume(), 1) << "the clip that plays is left alone";
    music.PlayMusic(b, true, 1, 0);
    // Half of the one-second fade is over: a still plays, at about 0.5. At 1.1 seconds b has taken
    // its place at 1, with no fade in.
    driver.Advance(0.5);
    EXPECT_EQ(Playing(), "a");
    EXPECT_LT(source.Volume(), 0.6);
    driver.Advance(0.6);
    EXPECT_EQ(Playing(), "b");
    EXPECT_EQ(source.Volume(), 1);
    music.StopMusic();
    driver.Advance(1.1);
    EXPECT_EQ(Playing(), "silence");
}

TEST_F(Music, TheLastRequestWinsOverAPendingStopOrSwitch) {
    const Engine::Action requests[] = {[&] { music.StopMusic(); }, [&] { music.PlayMusic(b, true, 1, 0); }};
    for (const Engine::Action& request : requests) {
        request();
        driver.Advance(0.5);
        music.PlayMusic(a, true, 1, 0);
        driver.Advance(2);
        EXPECT_EQ(Playing(), "a");
        EXPECT_EQ(source.Volume(), 1);
    }
}

TEST_F(Music, AStoryCannotMakeSwitchedOffMusicAudible) {
    music.SetAudioVolume(0.5, 0);
    EXPECT_EQ(source.Volume(), 0.5);
    music.SetAudioVolume(0.8, 1);
    driver.Advance(0.5);
    // The music volume drops to 0 halfway through the one-second change to 0.8, and the rest of
    // that change must not raise it again.
    music.SetMusicVolume(0);
    driver.Advance(1);
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_EQ(music.AmbianceSource().Volume(), 0);
}

} // namespace
