#pragma once

#include <filesystem>

/// Where the files that come with the program are: in "data" beside it.
namespace tavo::Installation {

inline std::filesystem::path DataFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

inline std::filesystem::path Package() { return DataFolder() / "package.zip"; }
inline std::filesystem::path Fonts() { return DataFolder() / "fonts"; }

/// The bundle on the content host that the build lays out, for tools that have no need to download it.
inline std::filesystem::path LocalBundle() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder() / "content-host")) {
        if (entry.path().extension() == ".bundle") {
            return entry.path();
        }
    }
    return {};
}

}  // namespace tavo::Installation
