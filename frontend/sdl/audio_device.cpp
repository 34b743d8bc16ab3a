#include "frontend/sdl/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace frontend {

namespace {
// How much sound waits in the device's queue: enough to ride over a slow frame, little
// enough that a tap's sound follows the tap.
constexpr double kQueuedSeconds = 0.06;

// The sound libraries below SDL (ALSA, say) write their own complaints to stderr while a
// device is looked for. The game says in one line what came of it, so theirs are held back
// unless the log is verbose. Only the game's thread runs while this lasts.
class QuietStderr {
public:
    QuietStderr() {
        if (engine::log::isVerbose()) {
            return;
        }
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) {
            restore();
        }
        if (null >= 0) {
            ::close(null);
        }
    }
    ~QuietStderr() { restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    int saved_ = -1;
};

}  // namespace

AudioDevice::AudioDevice(engine::Audio& audio) : audio_(&audio) {
    std::string failure;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            SDL_AudioSpec want{};
            want.freq = 44100;
            want.format = AUDIO_F32SYS;
            want.channels = 1;
            want.samples = 512;
            SDL_AudioSpec have{};
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (device_ == 0) {
                failure = SDL_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            } else {
                sampleRate_ = have.freq;
            }
        }
    }
    if (device_ == 0) {
        engine::log::warning("no sound device (" + failure + "): the game plays silently");
        return;
    }
    mixer_ = std::make_unique<engine::Mixer>(sampleRate_);
    audio_->setOutput(mixer_.get());
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) {
        audio_->setOutput(nullptr);
        const QuietStderr quiet;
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
    const bool queuedNow =
        SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) == 0;
    // Once until it works again: the sound stops, the console does not fill.
    if (queuedNow) {
        queueFailed_ = false;
    } else if (!queueFailed_) {
        queueFailed_ = true;
        engine::log::error(std::string("sound: cannot queue sound on the device: ") + SDL_GetError());
    }
}

}  // namespace frontend
