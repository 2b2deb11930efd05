#pragma once

#include "bake/sound/Samples.h"
#include "bake/source/Node.h"

namespace tavo::bake {

struct Performance {
    Samples samples{2};
    double length = 0;  ///< to the end of the last written note or rest; the samples ring on after it
};

/// Plays the layers that have `notes`, together, on the instruments of a General MIDI sound font.
Performance Perform(const std::vector<Node>& layers, const Node& sound, const std::string& soundFont);

}  // namespace tavo::bake
