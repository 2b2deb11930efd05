/*
 * Keeps no index: whether an entry exists is asked of the file system, and each access by entry
 * name goes through PathOf(), which refuses a name that could leave the folder. Store() works on a
 * draft beside the final file and renames it only after a trial mount.
 */
#include "shell/bundles/BundleCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ports/Platform.h"
#include "engine/resources/Resources.h"

namespace tavo::BundleCache {

bool IsPlainFileName(std::string_view name) {
    // The explicit length of 3 keeps the null character in the set, where a plain literal would
    // end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::filesystem::path folder() { return Platform::device().persistentDataFolder() / "bundles"; }

std::filesystem::path PathOf(const std::string& entry) {
    if (!IsPlainFileName(entry)) {
        throw std::invalid_argument("\"" + entry + "\" is not a cache entry");
    }
    return folder() / entry;
}

bool IsCached(const std::string& entry) {
    std::error_code error;
    // The name is tested first because PathOf() throws on a bad one.
    return IsPlainFileName(entry) && std::filesystem::is_regular_file(PathOf(entry), error);
}

bool Store(const std::string& entry, std::string_view bytes) {
    const std::filesystem::path file = PathOf(entry);
    const std::filesystem::path draft = file.string() + ".draft";
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    if (!Files::WriteAtomically(draft, bytes)) {
        Log::Warning("cannot write the bundle {}", draft.string());
        return false;
    }
    bool stored = Resources::Mount(draft);
    if (stored) {
        Resources::Unmount(draft);
        std::filesystem::rename(draft, file, error);
        stored = !error;
    }
    // After a successful rename this finds nothing; after a failed mount or rename it clears the
    // leftover.
    std::filesystem::remove(draft, error);
    return stored;
}

void Remove(const std::string& entry) {
    std::error_code error;
    std::filesystem::remove(PathOf(entry), error);
}

}  // namespace tavo::BundleCache
