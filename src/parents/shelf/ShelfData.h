#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Object.h"

namespace tavo::inline AppUtils::inline Shelf {

/// The shelf of the maker's other apps: two JSON documents and their pictures, fetched once a run from the shelf
/// host into a cache folder, so that an unchanged shelf is read from the disk. The parsed list is shared by the
/// whole app, through the static fields, with the menu's badge and the shelf pages.
///
/// The chain: the metadata of the current language (English when that has none), the content that it names
/// (fetched only when its hash has changed or its file is gone), the badge picture, then every app's banner and
/// icon that the cache lacks. Any failure is logged and ends the chain; the shelf then stays empty for the run.
class ShelfData : public Component {
public:
    static constexpr const char* objectName = "[Shelf Data Controller]";
    static constexpr const char* hashKey = "shelf-hash";

    /// One app on the shelf, shared by reference between the lists.
    struct ShelfItemInfo {
        std::string bundleId;  ///< an application identifier, checked when the content is read
        std::string title;
        std::string description;
        std::string featured_title;
        std::string featured_description;
        std::string icon;    ///< file names relative to the metadata's root
        std::string banner;  ///<
        std::string url;     ///< an app with an empty one has no store link
        int serverDefinedScore = 0;
        int score = 0;
        std::vector<std::string> countries;  ///< the store countries that may show it; empty for all
    };
    using Item = std::shared_ptr<ShelfItemInfo>;

    struct MetaJson {
        std::string md5;
        std::string root;
        std::string data;
    };

    struct ContentJson {
        std::string badge;
        std::vector<Item> apps;
    };

    static inline Ref<ShelfData> _instance;
    /// The working list: the content's apps in order after a read, the rotated list after a rotation.
    static inline std::vector<Item> apps;
    /// The same records in the content's order.
    static inline std::vector<Item> clonesApps;
    static inline std::vector<Item> notInstalledApps;
    static inline Sprite badgeSprite;
    static inline bool canShowShelf = false;
    static inline bool isAllShelfItemsDownloaded = false;
    static inline bool hasOpenedTheMarket = false;

    void CreatePathToSave();
    /// The metadata's address for a language code (the current language's when empty); empty when the build has
    /// no shelf host.
    static std::string GetShelfUrl(std::string languageShortCode);
    Routine DownloadMetaJson(std::string url);
    static Routine LoadBadgeFromCache(std::filesystem::path path);
    static void CheckToShowShelf();

    /// Whether the chain that this controller started is still on its way.
    bool isFetching() const { return _chain.running(); }

    /// The shelf folder in the persistent data folder.
    static std::filesystem::path CacheFolder();

    /// Each reads what it can of its document: a member of the wrong type counts as absent, long texts are cut
    /// and broken UTF-8 is mended. None when the text is not a JSON object.
    static std::optional<MetaJson> ParseMeta(std::string_view text);
    static std::optional<ContentJson> ParseContent(std::string_view text);

    /// Whether a name can be an Android application identifier, and so a key, a file name and a store link.
    static bool IsApplicationIdentifier(std::string_view name);

    // The rotation: the order in which the shelf shows its apps, from the install states and the stored scores.
    static std::vector<Item> ShelfRotationLogic();
    static void ResetScores();
    static std::vector<Item> SortAppsByScore(const std::vector<Item>& list);
    static std::vector<Item> FilterAppsByStoreLocale();
    static void OnNotInstalledAppHasOpened(const std::string& bundleId);
    static void OnCloseForParents(const std::string& bundleId);

protected:
    void OnFirstFrame() override;

private:
    Routine OnRequestCompleted(std::string url, std::string text);
    Routine ValidateShelfMetadata(std::string hash);
    Routine DownloadContentJson(std::string hash);
    Routine LoadContentJson();
    Routine DownloadAppPictures(std::vector<Item> missing);
    Routine DownloadImageAndSave(std::string iconName, bool isLast, bool isBadge);
    std::string ContentFileName() const;

    std::string _baseUrl;
    std::string _shelfUrl;
    std::filesystem::path shefPersistantDataPath;
    RunningRoutine _chain;
};

}  // namespace tavo::inline AppUtils::inline Shelf
