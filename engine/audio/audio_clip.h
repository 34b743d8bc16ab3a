#pragma once
// A sound by name and length. There are no sound files: presentation synthesises each clip
// from its name (engine/audio/synth.h), so the name is the whole identity of a clip.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length)
        : data_(std::make_shared<const Data>(Data{std::move(name), length})) {}

    bool empty() const { return data_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    // "" for an empty clip.
    const std::string& name() const;
    float length() const { return data_ ? data_->length : 0.0f; }

    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    struct Data {
        std::string name;
        float length;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
