#pragma once
// The SDL audio device, fed from the engine's mixer on the game's thread: after each frame
// the queue is topped up to a few frames' worth of sound.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Audio;
class Mixer;
}  // namespace engine

namespace frontend {

class AudioDevice {
public:
    // Opens the default device and becomes the output of `audio`. With no device it stays
    // silent and logs one warning; the sound libraries' own messages are held back unless the
    // log is verbose.
    explicit AudioDevice(engine::Audio& audio);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    // Tops up the device's queue from the mixer. A queue that fails is logged as an error,
    // once until it works again.
    void feed();

private:
    engine::Audio* audio_;
    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    std::unique_ptr<engine::Mixer> mixer_;
    std::vector<float> buffer_;
    bool queueFailed_ = false;
};

}  // namespace frontend
