#pragma once

#include "bake/source/Job.h"

namespace tavo::bake {

/// For a "*.sounds.yaml" file: one job for each of its effects and melodies.
std::vector<Job> PlanSounds(const std::filesystem::path& file, const Content& content);

}  // namespace tavo::bake
