#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavo::Files {

/// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a kill or a power cut at any instant leaves the old or the new bytes, never a mix.
/// False when the file system refuses.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tavo::Files
