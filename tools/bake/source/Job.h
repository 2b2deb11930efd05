#pragma once

#include <functional>
#include <map>

#include "bake/source/Values.h"

namespace tavo::bake {

/// Baked files by their path in the package.
using Outputs = std::map<std::string, std::string>;

/// One piece of work. It runs only when no earlier bake has done one with the same `inputs`.
struct Job {
    Location where;
    std::string inputs;  ///< everything that the outputs depend on
    std::function<Outputs()> run;
};

/// The folder of sources, and the settings of the build.
struct Content {
    std::filesystem::path root;
    Values settings;

    /// A source's path within the content, up to the first dot of its name.
    std::string DefaultPath(const std::filesystem::path& file) const {
        const std::string name = file.filename();
        return (file.parent_path() / name.substr(0, name.find('.'))).lexically_relative(root).lexically_normal();
    }

    /// The file that a source means by "name" (beside it) or "/folder/name" (from the top of the content).
    std::filesystem::path Resolve(const std::string& reference, const Location& from) const {
        const auto file = reference.starts_with('/') ? root / reference.substr(1) : from.file.parent_path() / reference;
        if (!std::filesystem::is_regular_file(file)) {
            throw SourceError(from, fmt::format("no file \"{}\"", reference));
        }
        return file.lexically_normal();
    }
};

}  // namespace tavo::bake
