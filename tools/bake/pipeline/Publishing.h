#pragma once

#include "bake/source/Job.h"

namespace tavo::bake {

/// Lays out the app's data folder: the package, the fonts beside it, and a content host that offers the bundle.
/// It touches only what has changed.
void Publish(Outputs package, const Outputs& bundle, const Values& settings, const std::filesystem::path& folder);

}  // namespace tavo::bake
