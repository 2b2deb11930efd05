#pragma once

#include "bake/source/Job.h"

namespace tavo::bake {

struct BakeOptions {
    Content content;
    std::filesystem::path output;
    std::filesystem::path cache;
    /// The bake's own sources. A change to a stage's code makes its cached outputs stale.
    std::filesystem::path toolSources;
};

struct BakeResult {
    std::vector<std::string> errors;  ///< each with its file and line
    int jobs = 0;
    int jobsRun = 0;
};

/// Bakes all content, on every core. With any error, the output folder is left as it was.
BakeResult Bake(const BakeOptions& options);

}  // namespace tavo::bake
