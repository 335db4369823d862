/*
 * Opens an SDL output that pulls stereo float frames from the mixer through a callback, which SDL
 * runs on its own thread. HasDevice tells the mixer whether such a callback is there to drive it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/MainLoop.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace Engine {

AudioDevice::AudioDevice(Mixer& mixer) : _mixer(mixer) {
    SDL_AudioSpec format{.freq = SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 2048};
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* buffer, int bytes) {
        // SDL counts in bytes: at 8 bytes a frame, a request for 16384 bytes becomes a span of
        // 2048 frames.
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame)});
    };

    // The game saves on SIGTERM, so SDL must leave the signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_device == 0) {
        Log::Warning("[Audio] Playing without sound: {0}", SDL_GetError());
        return;
    }
    mixer.HasDevice = true;
    // SDL opens a device paused, so the callback starts only here.
    SDL_PauseAudioDevice(_device, 0);
    MainLoop::Current().OnPause.Subscribe(_owner, [this](bool paused) { SDL_PauseAudioDevice(_device, paused); });
}

AudioDevice::~AudioDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    SDL_Quit();
    _mixer.HasDevice = false;
}

} // namespace Engine
