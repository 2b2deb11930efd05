/*
 * Fetches the shelf's metadata, content and pictures as one chain of coroutines and publishes the
 * result in static fields. Each step awaits the next: the metadata sets _baseUrl and _shelfUrl,
 * the stored hash decides between the cached content and a new download, and both ways fill apps
 * and clonesApps before the pictures are asked for. Text from the host passes through parsing
 * helpers that limit its length, and through name and address checks before it becomes a path or a
 * request. The cache folder has to exist before the chain starts, because its steps write there.
 */
#include "parents/shelf/ShelfData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/bundles/BundleCache.h"
#include "shell/localization/Localization.h"
#include "shell/utils/InternetManager.h"
#include "shell/utils/PlatformCheck.h"

namespace tavo::inline AppUtils::inline Shelf {
namespace {

using nlohmann::json;

// Upper bounds on an answer in bytes: 65,536 for the metadata, 1,048,576 for the content and
// 8,388,608 for a picture.
constexpr std::size_t largestMetadata = std::size_t{64} << 10;
constexpr std::size_t largestContent = std::size_t{1} << 20;
constexpr std::size_t largestPicture = std::size_t{8} << 20;
/// More than any shelf shows; the rest of a longer list is dropped.
constexpr std::size_t mostApps = 64;
/// In characters: a title fits one line of an entry, a description two.
constexpr std::size_t longestTitle = 60;
constexpr std::size_t longestDescription = 160;
constexpr std::size_t longestName = 200;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back;
// "a/b.json" gives "b.json", and an address that ends in a slash gives an empty name.
std::string LastSegment(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

/// The text with its broken bytes mended, cut to a number of characters.
std::string Mended(std::string_view text, std::size_t longest) {
    // Cutting decoded characters rather than bytes never splits a multi-byte one: 60 Cyrillic
    // letters stay whole although they take 120 bytes.
    std::u32string characters = Utf8::Decode(text);
    if (characters.size() > longest) {
        characters.resize(longest);
    }
    return Utf8::Encode(characters);
}

std::string TextOf(const json& object, const char* member, std::size_t longest = longestName) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        Log::Debug("shelf: \"{}\" is not a text, and is left empty", member);
        return {};
    }
    return Mended(found->get_ref<const std::string&>(), longest);
}

// Gives 0 for an absent member, a fraction such as 3.0, a number in quotes or one outside the
// range of int, such as 3000000000.
int WholeOf(const json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_number_integer()) {
        return 0;
    }
    // A number above the largest signed 64-bit one is kept unsigned, and as a signed one would wrap to a small one.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::numeric_limits<int>::max()) {
        return 0;
    }
    const auto value = found->get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : 0;
}

std::optional<json> ObjectIn(std::string_view text) {
    // The parser refuses broken UTF-8, so one bad byte would otherwise lose the whole document.
    // Valid text never has more characters than bytes, so the limit cuts nothing from it. With
    // exceptions off, a syntax error gives a discarded value, which is not an object.
    json document = json::parse(Mended(text, text.size()), nullptr, false);
    if (!document.is_object()) {
        Log::Debug("shelf: the answer is not a JSON object");
        return std::nullopt;
    }
    return document;
}

// The identifier is the one required member: without a valid one the entry is dropped, while the
// other members fall back to empty texts, 0 or no countries.
std::optional<ShelfData::Item> AppOf(const json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    auto app = std::make_shared<ShelfData::ShelfItemInfo>();
    app->bundleId = TextOf(entry, "bundleId");
    if (!ShelfData::IsApplicationIdentifier(app->bundleId)) {
        Log::Debug("shelf: \"{}\" is not an application identifier, and its app is left out", app->bundleId);
        return std::nullopt;
    }
    app->title = TextOf(entry, "title", longestTitle);
    app->description = TextOf(entry, "description", longestDescription);
    app->featured_title = TextOf(entry, "featured_title", longestTitle);
    app->featured_description = TextOf(entry, "featured_description", longestDescription);
    app->icon = TextOf(entry, "icon");
    app->banner = TextOf(entry, "banner");
    app->url = TextOf(entry, "url");
    app->serverDefinedScore = WholeOf(entry, "serverDefinedScore");
    app->score = WholeOf(entry, "score");
    if (const auto countries = entry.find("countries"); countries != entry.end() && countries->is_array()) {
        for (const json& country : *countries) {
            if (country.is_string()) {
                app->countries.push_back(Mended(country.get_ref<const std::string&>(), longestName));
            }
        }
    }
    return app;
}

/// Only the secure scheme, or the shelf host's own (a test's host on the loopback address speaks plain HTTP);
/// never a local file.
bool IsAllowedAddress(std::string_view address) {
    // A host without "://" makes find return npos, so its whole text counts as the scheme; an
    // empty host leaves only https. The comparison is case-sensitive.
    const std::string host = BuildSettings::shelfHost();
    const std::string_view scheme = std::string_view(host).substr(0, host.find("://"));
    return address.starts_with("https://") ||
           (!scheme.empty() && scheme != "file" && address.starts_with(std::string(scheme) + "://"));
}

/// A file name as one segment of an address.
std::string Escaped(std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which is
        // undefined. Characters outside the unreserved set become percent codes: "my icon.png"
        // gives "my%20icon.png", and a slash gives "%2F".
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string FailureOf(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
}

bool IsCached(const std::string& name) {
    std::error_code missing;
    return BundleCache::IsPlainFileName(name) &&
           std::filesystem::is_regular_file(ShelfData::CacheFolder() / name, missing);
}

void Fill(ShelfData::ContentJson content) {
    // Copying the vector copies shared pointers, so both lists hold the same records while each
    // can be reordered alone.
    ShelfData::apps = content.apps;
    ShelfData::clonesApps = std::move(content.apps);
}

}  // namespace

std::filesystem::path ShelfData::CacheFolder() { return Platform::device().persistentDataFolder() / "shelf"; }

bool ShelfData::IsApplicationIdentifier(std::string_view name) {
    if (name.size() > 255) {
        return false;
    }
    int segments = 0;
    // The bound is inclusive so that a trailing dot leaves an empty last segment to refuse.
    // "com.app" yields "com" and "app", then start is 8, past the length of 7, and the loop ends
    // with 2 segments; "com" alone yields 1 and fails.
    for (std::size_t start = 0; start <= name.size(); ++segments) {
        const std::size_t end = std::min(name.find('.', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || !std::isalpha(static_cast<unsigned char>(segment.front())) ||
            !std::ranges::all_of(segment,
                                 [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
            return false;
        }
        start = end + 1;
    }
    return segments >= 2;
}

std::optional<ShelfData::MetaJson> ShelfData::ParseMeta(std::string_view text) {
    const std::optional<json> document = ObjectIn(text);
    if (!document) {
        return std::nullopt;
    }
    return MetaJson{TextOf(*document, "md5"), TextOf(*document, "root", 2048), TextOf(*document, "data", 2048)};
}

std::optional<ShelfData::ContentJson> ShelfData::ParseContent(std::string_view text) {
    const std::optional<json> document = ObjectIn(text);
    if (!document) {
        return std::nullopt;
    }
    ContentJson content{TextOf(*document, "badge"), {}};
    if (const auto list = document->find("apps"); list != document->end() && list->is_array()) {
        for (const json& entry : *list) {
            if (content.apps.size() == mostApps) {
                Log::Debug("shelf: only the first {} apps are kept", mostApps);
                break;
            }
            if (std::optional<Item> app = AppOf(entry)) {
                content.apps.push_back(std::move(*app));
            }
        }
    }
    return content;
}

void ShelfData::OnFirstFrame() {
    // The flag is static and outlives a controller, so once it is set a later controller does not
    // fetch the shelf again.
    if (isAllShelfItemsDownloaded) {
        return;
    }
    if (!_instance) {
        _instance = this;
        // The chain runs on this component, so its object has to survive scene changes for the
        // downloads to finish.
        object().KeepAcrossScenes();
    }
    CreatePathToSave();
    _chain = StartRoutine(DownloadMetaJson(GetShelfUrl("")));
}

void ShelfData::CreatePathToSave() {
    shefPersistantDataPath = CacheFolder();
    std::error_code error;
    std::filesystem::create_directories(shefPersistantDataPath, error);
    if (error) {
        Log::Warning("cannot make the shelf's folder: {}", error.message());
    }
}

std::string ShelfData::GetShelfUrl(std::string languageShortCode) {
    if (languageShortCode.empty()) {
        languageShortCode = Localization::CurrentLanguageCode();
    }
    const char* store = "ios";
    if (Platform::device().operatingSystem() == OperatingSystem::Android) {
        store = PlatformCheck::IsDeviceAmazon() ? "amazon" : "android";
    }
    Log::Debug("languageShortCode: {}", languageShortCode);
    std::string code = languageShortCode;
    // The address uses its own spellings: "zh-TW" becomes "zh-hant", and "he" becomes "iw". The
    // later cases match anywhere in the code, so "fr-CA" also gives "fr"; a code that fits no case
    // passes unchanged.
    if (code == "zh-CN") {
        code = "zh-hans";
    } else if (code == "zh-TW" || code == "zh") {
        code = "zh-hant";
    } else if (code.find("fr") != std::string::npos) {
        code = "fr";
    } else if (code.find("nl") != std::string::npos) {
        code = "nl";
    } else if (code.find("he") != std::string::npos || code.find("iw") != std::string::npos) {
        code = "iw";
    }
    std::string host = BuildSettings::shelfHost();
    // A trailing slash would double the one in the format below. An empty host gives an empty
    // address, at which DownloadMetaJson stops without a request.
    while (host.ends_with('/')) {
        host.pop_back();
    }
    return host.empty() ? std::string() : fmt::format("{}/shelf/v3/{}/metadata.{}.json", host, store, Escaped(code));
}

Routine ShelfData::DownloadMetaJson(std::string url) {
    if (url.empty()) {
        Log::Debug("the build names no shelf host, so the shelf stays empty");
        co_return;
    }
    Log::Debug("url: {}", url);
    if (!InternetManager::IsInternetWorking()) {
        Log::Debug("Internet not working");
    }
    const WebRequest request({.url = url, .maxAnswerBytes = largestMetadata});
    co_await request;
    // Only transport errors end here. An HTTP error status still passes its body on, because a
    // "Not Found" page is what makes OnRequestCompleted turn to English.
    if (const HttpResponse& response = request.response(); !response.error.empty()) {
        Log::Debug("{}: Error: {}", LastSegment(url), response.error);
    } else {
        co_await OnRequestCompleted(std::move(url), response.body);
    }
}

Routine ShelfData::OnRequestCompleted(std::string url, std::string text) {
    if (text.empty() || text.find("Not Found") != std::string::npos) {
        Log::Debug("JSON is empty");
        // Comparing the addresses ends the recursion: when the English metadata itself is missing,
        // url equals english and nothing more is asked.
        if (const std::string english = GetShelfUrl("en"); url != english) {
            co_await DownloadMetaJson(english);
        }
        co_return;
    }
    const std::optional<MetaJson> meta = ParseMeta(text);
    if (!meta) {
        co_return;
    }
    if (meta->md5.empty() && meta->root.empty() && meta->data.empty()) {
        Log::Debug("Invalid JSON");
        co_return;
    }
    if (!IsAllowedAddress(meta->root) || !IsAllowedAddress(meta->data)) {
        Log::Warning("the shelf's metadata points to an address that is not allowed; the shelf stays empty");
        co_return;
    }
    _baseUrl = meta->root + "/";
    _shelfUrl = meta->data;
    co_await ValidateShelfMetadata(meta->md5);
}

std::string ShelfData::ContentFileName() const { return LastSegment(_shelfUrl); }

Routine ShelfData::ValidateShelfMetadata(std::string hash) {
    // The lists are emptied before either way runs, so a failure leaves no apps from an earlier
    // chain.
    apps.clear();
    clonesApps.clear();
    if (!BundleCache::IsPlainFileName(ContentFileName())) {
        Log::Debug("\"{}\" cannot name the shelf's content", ContentFileName());
        co_return;
    }
    // The hash is compared as text with the one stored along with the last content. The file has
    // to be there too, since the stored key can outlive it.
    const bool same = KeyValueStore::HasKey(hashKey) && KeyValueStore::GetString(hashKey) == hash;
    if (same && IsCached(ContentFileName())) {
        co_await LoadContentJson();
    } else {
        co_await DownloadContentJson(std::move(hash));
    }
}

Routine ShelfData::DownloadContentJson(std::string hash) {
    const std::string name = ContentFileName();
    const WebRequest request({.url = _shelfUrl, .maxAnswerBytes = largestContent});
    co_await request;
    const HttpResponse& response = request.response();
    if (!response.succeeded()) {
        Log::Debug("{}: Error: {}", name, FailureOf(response));
        co_return;
    }
    // Parsed before it is written, so an answer that is not a JSON object never replaces the
    // cached file.
    std::optional<ContentJson> content = ParseContent(response.body);
    if (!content) {
        co_return;
    }
    // The hash is kept only with the content that it stands for, so that an error page is never taken for it.
    if (!Files::WriteAtomically(shefPersistantDataPath / name, response.body)) {
        Log::Warning("cannot keep the shelf's content in {}", shefPersistantDataPath.string());
        co_return;
    }
    KeyValueStore::SetString(hashKey, std::move(hash));
    apps.clear();
    clonesApps.clear();
    // Copied out first, because Fill takes over the content.
    const std::string badge = content->badge;
    Fill(std::move(*content));
    co_await DownloadImageAndSave(badge, false, true);
    // The list is passed by value, so a rotation that reorders apps during the downloads does not
    // disturb the loop.
    co_await DownloadAppPictures(apps);
}

Routine ShelfData::LoadContentJson() {
    const std::string name = ContentFileName();
    const std::optional<std::string> text = Files::Read(shefPersistantDataPath / name);
    if (!text) {
        Log::Debug("{}: Error: it cannot be read", name);
        co_return;
    }
    std::optional<ContentJson> content = ParseContent(*text);
    if (!content) {
        // It does not stand for the stored hash any more, so the next run fetches it again.
        KeyValueStore::DeleteKey(hashKey);
        co_return;
    }
    apps.clear();
    clonesApps.clear();
    const std::string badge = content->badge;
    Fill(std::move(*content));
    co_await DownloadImageAndSave(badge, false, true);
    std::vector<Item> missing;
    std::ranges::copy_if(apps, std::back_inserter(missing),
                         [](const Item& app) { return !IsCached(app->icon) || !IsCached(app->banner); });
    if (missing.empty()) {
        Log::Debug("all shelf items are loaded/downloaded");
        CheckToShowShelf();
        co_return;
    }
    co_await DownloadAppPictures(std::move(missing));
}

Routine ShelfData::DownloadAppPictures(std::vector<Item> missing) {
    for (std::size_t i = 0; i < missing.size(); ++i) {
        co_await DownloadImageAndSave(missing[i]->banner, false, false);
        // Only the last icon carries the flag: with three apps that is i = 2, after the other
        // pictures have been tried. A failed picture returns normally, so the loop goes on to the
        // next.
        co_await DownloadImageAndSave(missing[i]->icon, i + 1 == missing.size(), false);
    }
}

Routine ShelfData::DownloadImageAndSave(std::string iconName, bool isLast, bool isBadge) {
    if (!BundleCache::IsPlainFileName(iconName)) {
        Log::Debug("\"{}\" cannot name a picture of the shelf", iconName);
        co_return;
    }
    const WebRequest request({.url = _baseUrl + Escaped(iconName), .maxAnswerBytes = largestPicture});
    co_await request;
    const HttpResponse& response = request.response();
    if (!response.succeeded()) {
        Log::Debug("{}", FailureOf(response));
        co_return;
    }
    const std::filesystem::path file = shefPersistantDataPath / iconName;
    if (!Files::WriteAtomically(file, response.body)) {
        Log::Warning("cannot keep {} in {}", iconName, shefPersistantDataPath.string());
        co_return;
    }
    // An earlier icon may have failed, so reaching the last one does not prove the set complete.
    // Banners are not required here.
    if (isLast && std::ranges::all_of(apps, [](const Item& app) { return IsCached(app->icon); })) {
        Log::Debug("all items are downloaded");
        CheckToShowShelf();
    }
    if (isBadge) {
        StartRoutine(LoadBadgeFromCache(file));
    }
}

Routine ShelfData::LoadBadgeFromCache(std::filesystem::path path) {
    if (const std::optional<std::string> file = Files::Read(path)) {
        if (std::optional<Bitmap> picture = Platform::display().Decode(*file)) {
            badgeSprite = MakeSprite("badge", std::move(*picture));
        }
    }
    co_return;
}

// The shelf can show when at least one listed app is not installed; an empty list gives false. The
// loop goes on after the first such app, so each of them is logged. The flag at the end is set
// whatever the outcome.
void ShelfData::CheckToShowShelf() {
    canShowShelf = false;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        if (!MyNativeBindings::CanOpenApplication(apps[i]->bundleId)) {
            Log::Debug("apps[{}]: {}", i, apps[i]->bundleId);
            canShowShelf = true;
        }
    }
    isAllShelfItemsDownloaded = true;
}

}  // namespace tavo::inline AppUtils::inline Shelf
