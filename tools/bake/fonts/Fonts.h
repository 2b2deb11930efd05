#pragma once

#include "bake/source/Job.h"

namespace tavo::bake {

/// For a "*.fonts.yaml" file: the system's fonts that the app carries along, numbered in their order. Those
/// that name `charsets` are cut down to the characters of these.
std::vector<Job> PlanFonts(const std::filesystem::path& file, const Content& content);

}  // namespace tavo::bake
