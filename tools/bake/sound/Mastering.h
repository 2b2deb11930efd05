#pragma once

#include <string>

#include "bake/sound/Samples.h"

namespace tavo::bake {

struct Levels {
    double loudness;  ///< LUFS; a clip shorter than the meter's window is measured with silence after it
    double truePeak;  ///< dBTP
};

Levels Measure(const Samples& samples);
Samples DecodeOpus(const std::string& opus);

/// Cuts the silence from both ends, and fades what is left so that it cannot click.
void TrimSilence(Samples& samples, bool alsoAtStart);

/// Encodes the sound so that, decoded again, it measures `loudness` and peaks under -1 dBTP. One too spiky for
/// that comes out quieter. One that `loops` is coded so that its end runs into its start. Throws for silence.
std::string Master(const Samples& samples, double loudness, int bitsPerSecond, bool loops = false);

}  // namespace tavo::bake
