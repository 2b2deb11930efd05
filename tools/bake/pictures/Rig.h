#pragma once

#include "bake/source/Job.h"

namespace tavo::bake {

/// Reads the motions of all "*.motions.yaml" files, which every rig may use.
void LoadMotionLibrary(const std::vector<std::filesystem::path>& files);

/// For a "*.rig.yaml" file: one job for each of its variants and skins.
std::vector<Job> PlanRig(const std::filesystem::path& file, const Content& content);

}  // namespace tavo::bake
