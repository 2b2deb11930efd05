#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/bundles/AssetBundle.h"

namespace tavo::inline AppUtils {

/// The product bundle that the intro downloads; the build names it.
struct BundlesController {
    static std::string productName();
};

/// Downloads the content bundles that the package leaves out, keeps them in the cache, and keeps that cache fresh
/// against the content host's list of checksums. A scene that opens no later than the intro holds one, which builds
/// the content address and checks the list on its first frame; at most one bundle is loaded at a time.
class AssetBundleManager : public Component {
public:
    /// One entry of a "checksum.json": a bundle's file name, ending in ".bundle", and its checksum as text.
    struct Data {
        std::string name;
        std::string crc;
    };

    /// The content address: the host's, then the app's identifier, platform folder and build number.
    static inline std::string url;
    static inline Ref<AssetBundle> activeAssetBundle;

    /// For the caller to start. A bundle in the cache is loaded from there, with no progress and no network; any
    /// other is fetched with progress from 0 to 1. `onCompleteLoad` learns whether the bundle was cached.
    static Routine DownloadBundle(std::string nameOfAssetBundle, std::function<void(float)> showProgress,
                                  std::function<void(AssetBundle&, bool)> onCompleteLoad,
                                  std::function<void()> OnLoadFailed);
    static bool IsBundleDownloaded(const std::string& nameOfAssetBundle);
    /// Whether the check of the cache against the host is over, so that a download may begin.
    static bool IsCacheReady() { return !_checksumCheck.running(); }

    /// The entries of a checksum list, less those whose names are not plain file names of bundles; nothing when
    /// the text is not such a list.
    static std::optional<std::vector<Data>> ParseChecksums(std::string_view text);

protected:
    void OnFirstFrame() override;

private:
    static std::string HostAddress();
    Routine CheckChecksums() const;

    /// Downloads wait for it, so that none is served a copy that it is about to find stale.
    static inline RunningRoutine _checksumCheck;
};

}  // namespace tavo::inline AppUtils
