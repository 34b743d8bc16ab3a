#include "frontend/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace frontend {

namespace {
// How much sound waits in the device's queue: enough to ride over a slow frame, little
// enough that a tap's sound follows the tap.
constexpr double kQueuedSeconds = 0.06;
}  // namespace

AudioDevice::AudioDevice(engine::Audio& audio) : audio_(&audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::warning(std::string("no audio (") + SDL_GetError() + "): playing silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        engine::log::warning(std::string("no audio device (") + SDL_GetError() + "): playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = have.freq;
    mixer_ = std::make_unique<engine::Mixer>(sampleRate_);
    audio_->setOutput(mixer_.get());
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        audio_->setOutput(nullptr);
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::feed() {
    if (device_ == 0) {
        return;
    }
    const auto queued = static_cast<std::size_t>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    const auto wanted = static_cast<std::size_t>(kQueuedSeconds * sampleRate_);
    if (queued >= wanted) {
        return;
    }
    buffer_.resize(wanted - queued);
    mixer_->mix(buffer_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace frontend
