#pragma once

#include "bake/sound/Samples.h"
#include "bake/source/Node.h"

namespace tavo::bake {

/// One channel of a layer that is a swept `tone`, a band of `noise` or a little creature's `vowels`.
/// It lasts as long as the keys of its `level`, and peaks at 1.
std::vector<float> Synthesise(const Node& layer);

}  // namespace tavo::bake
