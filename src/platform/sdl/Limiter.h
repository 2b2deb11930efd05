#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace tavo {

/// Keeps a mix from clipping however many sounds coincide: turns it down at once, and back up slowly.
class Limiter {
public:
    static constexpr float ceiling = 0.89f;  // -1 dB

    void Apply(std::span<float> samples) {
        constexpr float recovery = 0.0001f;  // of the way back, each sample
        for (float& sample : samples) {
            _gain += (1 - _gain) * recovery;
            if (std::abs(sample) * _gain > ceiling) {
                _gain = ceiling / std::abs(sample);
            }
            sample *= _gain;
        }
    }

private:
    float _gain = 1;
};

}  // namespace tavo
