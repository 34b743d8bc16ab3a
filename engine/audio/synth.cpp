/*
 * Builds a clip's samples from nothing but its name, length and sample rate, so equal arguments
 * give the same sound. The name is hashed, and the hash is spent piece by piece on choosing a
 * generator, a pitch and a variation. Names containing "Music" get a melody, others a tone, a
 * chirp, a chord or a noise burst. The generators write at whatever level they reach; the result
 * is then scaled to a fixed peak, and its ends are faded last.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
// Degrees of the major pentatonic scale, in semitones.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Mix the high bits down: the low bits of FNV-1a alone are too alike for similar names.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

// Takes a few bits of the hash at a time.
class Bits {
public:
    explicit Bits(std::uint64_t h) : h_(h) {}
    unsigned take(unsigned count) {
        // Works as mixed-radix digits: from 23, take(4) returns 3 and leaves 5, then take(10)
        // returns 5. Each call changes what later ones see, so reordering calls alters the sounds.
        // A count of 0 would divide by zero.
        const unsigned v = static_cast<unsigned>(h_ % count);
        h_ /= count;
        return v;
    }

private:
    std::uint64_t h_;
};

double noteFrequency(int semitonesFromA4) {
    return 440.0 * std::exp2(semitonesFromA4 / 12.0);
}

// Scale degree `step` above the root (any integer), in semitones.
int scaleStep(int step) {
    // Rounds the octave down for negative steps, keeping the table index in 0..4. Step 7 is octave
    // 1, index 2, giving 16 semitones; step -1 is octave -1, index 4, giving -3.
    const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
    return octave * 12 + kPentatonic[step - octave * 5];
}

// A soft tone: a sine with a little of its octave.
double voice(double phase) {
    return std::sin(phase) + 0.25 * std::sin(2 * phase);
}

void fadeEnds(std::vector<float>& s, int sampleRate) {
    // The fade-in lasts 5 ms and the fade-out 20 ms, each capped at a quarter of the clip so that
    // they cannot overlap in short ones.
    const std::size_t attack = std::min(s.size() / 4, static_cast<std::size_t>(sampleRate / 200));
    const std::size_t release = std::min(s.size() / 4, static_cast<std::size_t>(sampleRate / 50));
    for (std::size_t i = 0; i < attack; ++i) {
        s[i] *= static_cast<float>(i) / static_cast<float>(attack);
    }
    for (std::size_t i = 0; i < release; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
    }
}

void normalise(std::vector<float>& s, float peak) {
    float most = 0;
    for (const float v : s) {
        most = std::max(most, std::fabs(v));
    }
    // A silent buffer is left as it is, which also avoids dividing by zero.
    if (most > 0) {
        for (float& v : s) {
            v *= peak / most;
        }
    }
}

void tone(std::vector<float>& s, double rate, double f, double length) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The wobble scales the elapsed time inside the phase, not the frequency itself, so the
        // pitch swing widens as the tone goes on.
        const double vibrato = 1 + 0.004 * std::sin(kTau * 5.5 * t);
        s[i] = static_cast<float>(voice(kTau * f * t * vibrato) * std::exp(-3.0 * t / length));
    }
}

void chirp(std::vector<float>& s, double rate, double f, double length, bool up) {
    const double ratio = up ? 2.0 : 0.5;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Phase is accumulated because the frequency changes with every sample: over the clip, 440
        // Hz glides towards 880 going up or 220 going down.
        phase += kTau * f * std::pow(ratio, t / length) / rate;
        s[i] = static_cast<float>(voice(phase) * std::exp(-1.5 * t / length));
    }
}

void chord(std::vector<float>& s, double rate, int root, double length, unsigned flavour) {
    static constexpr int kChords[][3] = {{0, 4, 7}, {0, 5, 9}, {0, 4, 9}};
    const int* notes = kChords[flavour % 3];
    // Notes enter one after another, at most 0.06 s apart. A 0.4 s clip uses 0.05 s, so the third
    // note still starts a quarter of the way in.
    const double stagger = std::min(0.06, length / 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const double start = stagger * k;
            if (t >= start) {
                const double u = t - start;
                sum += voice(kTau * noteFrequency(root + notes[k]) * u) * std::exp(-2.5 * u / length);
            }
        }
        s[i] = static_cast<float>(sum);
    }
}

void noiseBurst(std::vector<float>& s, double rate, double f, double length, std::uint64_t seed) {
    // The xorshift below would stay at zero forever from a zero state, so the lowest bit is forced
    // on.
    std::uint64_t state = seed | 1;
    // A one-pole low-pass: the cut-off gives each burst its own colour.
    const double smoothing = std::exp(-kTau * std::min(f * 4, rate / 3) / rate);
    double filtered = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits divided by 2^53 give a value in [0, 1), stretched here to [-1, 1).
        const double white = static_cast<double>(state >> 11) / 9007199254740992.0 * 2 - 1;
        filtered = filtered * smoothing + white * (1 - smoothing);
        const double t = static_cast<double>(i) / rate;
        s[i] =
            static_cast<float>((filtered * 3 + 0.2 * std::sin(kTau * f * t)) * std::exp(-4.0 * t / length));
    }
}

// A melody on the pentatonic scale: one note a beat, wandering by small steps, over a soft
// bass note each bar. Every note dies away within its beat, so the clip ends silent and
// loops cleanly.
void melody(std::vector<float>& s, double rate, Bits bits, std::uint64_t seed) {
    // Beats last 0.28, 0.32, 0.36 or 0.40 s.
    const double beat = 0.28 + 0.04 * bits.take(4);
    const int root = -9 - static_cast<int>(bits.take(5));  // around C4
    const std::size_t beatSamples = static_cast<std::size_t>(beat * rate);
    // At a tiny sample rate a beat rounds down to no samples, and the loop below would never
    // advance.
    if (beatSamples == 0) {
        return;
    }
    std::uint64_t state = seed | 1;
    int step = 5;
    // Only whole beats are written. A remainder at the end stays silent, as does a whole clip
    // shorter than one beat.
    for (std::size_t start = 0, n = 0; start + beatSamples <= s.size(); start += beatSamples, ++n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top five bits are used because the low bits of this kind of generator repeat with
        // short periods.
        const unsigned pick = static_cast<unsigned>(state >> 59);  // 0..31
        if (pick < 6) {
            step -= 2;
        } else if (pick < 14) {
            step -= 1;
        } else if (pick < 22) {
            step += 1;
        } else if (pick < 26) {
            step += 2;
        }  // else repeat the note
        // Keeps the lead between 4 and 24 semitones above the root, however long the walk drifts
        // one way.
        step = std::clamp(step, 2, 10);
        // A rest silences the lead only, and never falls on the first beat of a bar.
        const bool rest = pick == 31 && n % 4 != 0;
        const double lead = noteFrequency(root + scaleStep(step));
        // The bass alternates by bar between the root and the fifth above it, an octave below the
        // lead's root.
        const double bass = noteFrequency(root - 12 + scaleStep(n / 4 % 2 == 0 ? 0 : 3));
        for (std::size_t i = 0; i < beatSamples; ++i) {
            const double u = static_cast<double>(i) / rate;
            // Rises over the first 12.5 ms, then decays; the last factor pulls it to zero at the
            // beat's end, so neighbouring notes join without a click.
            const double envelope = std::min(1.0, u * 80) * std::exp(-4.0 * u / beat) * (1 - u / beat);
            double v = rest ? 0 : voice(kTau * lead * u) * envelope;
            if (n % 4 == 0 || n % 4 == 2) {
                v += 0.5 * std::sin(kTau * bass * u) * envelope;
            }
            s[start + i] = static_cast<float>(v);
        }
    }
}

}  // namespace

std::vector<float> synthesize(std::string_view name, float lengthSeconds, int sampleRate) {
    const float length = std::clamp(lengthSeconds, 0.0f, kMaxSynthSeconds);
    // Written as a negation so that a NaN length, which passes through clamp unchanged, is
    // rejected too.
    if (!(length > 0) || sampleRate <= 0) {
        return {};
    }
    std::vector<float> s(static_cast<std::size_t>(std::lround(static_cast<double>(length) * sampleRate)),
                         0.0f);
    // A positive length can still round to no samples.
    if (s.empty()) {
        return s;
    }
    const std::uint64_t h = hashName(name);
    Bits bits(h);
    const double rate = sampleRate;
    if (name.find("Music") != std::string_view::npos) {
        melody(s, rate, bits, h);
        normalise(s, 0.3f);
    } else {
        const unsigned kind = bits.take(4);
        // The ten steps give roots from -12 to 9: step 9 is 21 semitones up, about 740 Hz.
        const int root = -12 + scaleStep(static_cast<int>(bits.take(10)));  // A3 up two octaves
        const double f = noteFrequency(root);
        switch (kind) {
            case 0:
                tone(s, rate, f, length);
                break;
            case 1:
                chirp(s, rate, f, length, bits.take(2) == 0);
                break;
            case 2:
                chord(s, rate, root, length, bits.take(3));
                break;
            default:
                noiseBurst(s, rate, f, length, h);
                break;
        }
        normalise(s, 0.5f);
    }
    // Comes after scaling because the fades only lower samples, so the peak limit still holds.
    fadeEnds(s, sampleRate);
    return s;
}

}  // namespace engine
