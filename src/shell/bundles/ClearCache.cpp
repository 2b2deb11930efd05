#include "shell/bundles/ClearCache.h"

#include "engine/ports/Platform.h"

namespace tavo::inline AppUtils {

void ClearCache::OnButtonClicked() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::device().persistentDataFolder(), error)) {
        // Removes a link itself, and the contents of a real folder only.
        if (std::filesystem::remove_all(entry.path(), error); error) {
            Log::Warning("cannot remove {}: {}", entry.path().string(), error.message());
        }
    }
}

}  // namespace tavo::inline AppUtils
