#pragma once

#include <vector>

namespace tavo::bake {

constexpr int sampleRate = 48000;

/// Sound at `sampleRate`, with the channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    std::size_t frames() const { return values.size() / channels; }
};

inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(seconds * sampleRate + 0.5); }

}  // namespace tavo::bake
