/*
 * The first frame builds the content address and starts the checksum check, which removes outdated
 * bundles from the cache and then stores the new list. DownloadBundle waits for that check, then
 * loads from the cache or fetches into it and loads from there. The address, the active bundle and
 * the running check are static, so the static calls need no component at hand, but a fetch needs
 * the address to have been built.
 */
#include "shell/bundles/AssetBundleManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/net/WebRequest.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/bundles/BundleCache.h"
#include "shell/utils/InternetManager.h"
#include "shell/utils/PlatformCheck.h"

namespace tavo::inline AppUtils {
namespace {

constexpr std::string_view bundleExtension = ".bundle";
constexpr std::string_view entrySuffix = "-scene";
constexpr const char* checksumFile = "checksum.json";
/// The whole bundle is held in memory on its way to the cache.
constexpr std::size_t largestBundle = std::size_t{512} << 20;

std::filesystem::path StoredChecksums() { return Platform::device().persistentDataFolder() / checksumFile; }

// The cache names a bundle differently from the host: "forest.bundle" there is the entry
// "forest-scene" here. Storing, looking up and removing must all go through this.
std::string CacheEntry(std::string_view stem) { return std::string(stem) + std::string(entrySuffix); }

/// A file address, with every byte but the unreserved ones and the separators escaped.
std::string FileUrl(const std::filesystem::path& folder) {
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(folder).string()) {
        // The cast matters for bytes above 127: a plain char may be negative, which isalnum does
        // not accept.
        if (std::isalnum(static_cast<unsigned char>(c)) ||
            std::string_view("-._~/").find(c) != std::string_view::npos) {
            address += c;
        } else {
            address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return address.ends_with('/') ? address : address + '/';
}

/// Removes the cached copy of each bundle whose checksum has changed. Without a readable old list, no cached copy
/// can be trusted, so that of every bundle in the new list goes.
void RemoveStale(const std::optional<std::vector<AssetBundleManager::Data>>& old,
                 const std::vector<AssetBundleManager::Data>& fresh) {
    const auto remove = [](const AssetBundleManager::Data& entry) {
        // The subtraction cannot wrap, as ParseChecksums lets through only names that end in the
        // extension and are longer than it.
        const std::string_view stem =
            std::string_view(entry.name).substr(0, entry.name.size() - bundleExtension.size());
        Log::Debug("deleting bundle: {}", stem);
        BundleCache::Remove(CacheEntry(stem));
    };
    if (!old) {
        std::ranges::for_each(fresh, remove);
        return;
    }
    for (const AssetBundleManager::Data& before : *old) {
        const auto now = std::ranges::find(fresh, before.name, &AssetBundleManager::Data::name);
        // A bundle that has left the list keeps its cached copy. Checksums are compared as text,
        // so even a change of letter case counts as a new one.
        if (now != fresh.end() && now->crc != before.crc) {
            remove(*now);
        }
    }
}

}  // namespace

std::string BundlesController::productName() { return BuildSettings::productName(); }

std::optional<std::vector<AssetBundleManager::Data>> AssetBundleManager::ParseChecksums(std::string_view text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
    // falls out at the next test.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<Data> entries;
    for (const nlohmann::json& entry : list) {
        // One malformed entry rejects the whole list, whereas a well-formed one with an unfit name
        // is merely skipped below.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("crc") ||
            !entry["crc"].is_string()) {
            return std::nullopt;
        }
        Data data{entry["name"].get<std::string>(), entry["crc"].get<std::string>()};
        if (BundleCache::IsPlainFileName(data.name) && data.name.ends_with(bundleExtension) &&
            data.name.size() > bundleExtension.size()) {
            entries.push_back(std::move(data));
        }
    }
    return entries;
}

std::string AssetBundleManager::HostAddress() {
    std::string host = BuildSettings::contentHost();
    // A host with a scheme is used as it stands. The identifier is appended directly, so the
    // setting has to end in a slash itself.
    if (host.find("://") != std::string::npos) {
        return host;
    }
    // A relative address is a folder that the build lays out beside the package.
    return FileUrl(Platform::device().packagePath().parent_path() / host);
}

void AssetBundleManager::OnFirstFrame() {
    const std::string platformFolder = PlatformCheck::IsDeviceIos() ? "ios" : "android";
    url = HostAddress() + BuildSettings::identifier() + "/" + platformFolder + "/" +
          MyNativeBindings::GetBuildNumber() + "/";
    Log::Debug("URL CDN: {}", url);
    _checksumCheck = StartRoutine(CheckChecksums());
}

Routine AssetBundleManager::CheckChecksums() const {
    const std::string address = url + checksumFile;
    Log::Debug("url: {}", address);
    // Each early return leaves both the cache and the stored list as they were and ends the
    // routine, so waiting downloads go on and cached bundles stay usable offline.
    if (!InternetManager::IsInternetWorking()) {
        Log::Debug("Internet not working");
        co_return;
    }
    const WebRequest request({address});
    co_await request;
    const HttpResponse& response = request.response();
    if (!response.error.empty()) {
        Log::Debug(": Error: {}", response.error);
        co_return;
    }
    if (!response.succeeded()) {
        Log::Debug(": Error: HTTP {}", response.status);
        co_return;
    }
    if (response.body.empty()) {
        co_return;
    }
    Log::Debug("{}", response.body);
    const auto fresh = ParseChecksums(response.body);
    if (!fresh) {
        Log::Warning("the content host's {} is not a list of checksums; the stored one stays", checksumFile);
        co_return;
    }
    std::error_code error;
    // With no stored list, nothing is removed. One that exists but cannot be read or parsed is
    // passed on as nullopt, which clears every bundle in the new list.
    if (std::filesystem::exists(StoredChecksums(), error)) {
        const auto stored = Files::Read(StoredChecksums());
        RemoveStale(stored ? ParseChecksums(*stored) : std::nullopt, *fresh);
    }
    // Only now: were the app stopped before the stale copies had gone, the next start finds them again.
    std::filesystem::create_directories(StoredChecksums().parent_path(), error);
    if (!Files::WriteAtomically(StoredChecksums(), response.body)) {
        Log::Warning("cannot store {}", StoredChecksums().string());
    }
}

bool AssetBundleManager::IsBundleDownloaded(const std::string& nameOfAssetBundle) {
    return BundleCache::IsCached(CacheEntry(nameOfAssetBundle));
}

// The arguments are taken by value because the coroutine outlives the call: references could
// dangle after the first wait. Each way to the end calls exactly one of onCompleteLoad and
// OnLoadFailed.
Routine AssetBundleManager::DownloadBundle(std::string nameOfAssetBundle, std::function<void(float)> showProgress,
                                           std::function<void(AssetBundle&, bool)> onCompleteLoad,
                                           std::function<void()> OnLoadFailed) {
    if (activeAssetBundle && activeAssetBundle->name() == nameOfAssetBundle) {
        onCompleteLoad(*activeAssetBundle, true);
        co_return;
    }
    if (activeAssetBundle) {
        // The old bundle goes before the new one is looked for, so after a failure none is active.
        activeAssetBundle->Unload();
        activeAssetBundle = {};
    }
    const std::string fileName = nameOfAssetBundle + std::string(bundleExtension);
    const std::string entry = CacheEntry(nameOfAssetBundle);
    // The name becomes part of both a path and an address, so it is checked before either is made.
    if (!BundleCache::IsPlainFileName(fileName)) {
        Log::Warning("\"{}\" cannot name a bundle", nameOfAssetBundle);
        OnLoadFailed();
        co_return;
    }
    co_await WaitUntil(&IsCacheReady);

    if (BundleCache::IsCached(entry)) {
        // A copy that does not open is not a failure yet: it is removed, and the code goes on to
        // the download.
        if (AssetBundle* cached = AssetBundle::Load(nameOfAssetBundle, BundleCache::PathOf(entry))) {
            activeAssetBundle = cached;
            onCompleteLoad(*cached, true);
            co_return;
        }
        Log::Warning("the cached bundle {} does not open, and is fetched again", entry);
        BundleCache::Remove(entry);
    }

    Log::Debug("url: {}{}", url, fileName);
    const WebRequest request({.url = url + fileName, .maxAnswerBytes = largestBundle});
    // Progress is shown only while the request is unfinished, so showProgress may never be given
    // 1; the end is told by the other callbacks. Losing the connection gives up at once.
    while (!request.response().done) {
        if (!InternetManager::IsInternetWorking()) {
            OnLoadFailed();
            co_return;
        }
        Log::Debug("Progres: {}", request.response().progress);
        showProgress(request.response().progress);
        co_await NextFrame();
    }
    co_await NextFrame();

    const HttpResponse& response = request.response();
    if (!response.succeeded()) {
        // A request can fail without an error text, as with a 404; the status is logged then.
        Log::Debug("{}: {}", fileName,
                   response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
        OnLoadFailed();
        co_return;
    }
    AssetBundle* bundle = nullptr;
    // The order matters: the bundle is opened from its cache file, so it must be stored first, and
    // a failed store skips the load. A stored file that does not open is found and removed by the
    // next call for the same bundle.
    if (!BundleCache::Store(entry, response.body) ||
        !(bundle = AssetBundle::Load(nameOfAssetBundle, BundleCache::PathOf(entry)))) {
        Log::Warning("{} from {} is not a bundle", fileName, url);
        OnLoadFailed();
        co_return;
    }
    // Set before the callback, which may already look for the active bundle.
    activeAssetBundle = bundle;
    onCompleteLoad(*bundle, false);
}

}  // namespace tavo::inline AppUtils
