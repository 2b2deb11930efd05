#pragma once

#include "bake/pictures/Drawing.h"

namespace tavo::bake {

/// Cuts a drawing into sprites: one for each element with an id, less those below it that have their own.
/// The sheet also says where each was drawn, and where each element with `data-marker` stands.
Outputs BakeSheet(const Drawing& drawing, const std::string& path);

/// For a "*.sheet.svg" file.
std::vector<Job> PlanSheet(const std::filesystem::path& file, const Content& content);

}  // namespace tavo::bake
