#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The downloaded content bundles, each a file in the persistent data folder named after its cache entry. An entry
/// is there only when it is whole: its bytes are written aside and moved in once they open as a bundle, so a cut
/// download or an error page never counts as cached.
namespace tavo::BundleCache {

/// A name that stays inside its folder: not empty, not "." or "..", and without a separator.
bool IsPlainFileName(std::string_view name);

std::filesystem::path folder();
/// Where the entry is kept. The name must be a plain file name.
std::filesystem::path PathOf(const std::string& entry);
bool IsCached(const std::string& entry);

/// False, leaving nothing behind, when the bytes do not open as a bundle or the disk refuses them.
bool Store(const std::string& entry, std::string_view bytes);
void Remove(const std::string& entry);

}  // namespace tavo::BundleCache
