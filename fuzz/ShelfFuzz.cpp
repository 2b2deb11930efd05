// The shelf's documents and pictures as the shelf host sends them. The input is the metadata, a NUL, the content,
// a NUL, then the one picture that the host gives for every picture asked for. The chain runs twice, as in two runs
// of the app, so that the second reads the content from the cache; the shelf then orders its apps and loads their
// pictures as its scene does. Whatever the bytes, every request goes to the web, nothing is written outside the
// shelf's folder, and the apps are few, named by application identifiers and their texts short and whole UTF-8.

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/Harness.h"
#include "parents/shelf/ShelfData.h"
#include "parents/shelf/ShelfScene.h"

namespace {

using namespace tavo;

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "broken: {}\n", what);
        std::abort();
    }
}

bool IsShortText(const std::string& text, std::size_t longest) {
    const std::u32string characters = Utf8::Decode(text);
    return characters.size() <= longest && Utf8::Encode(characters) == text;
}

/// A new run of the app's shelf: the lists of the last are gone, and a new controller runs the chain to its end.
void RunChain(Simulation& sim) {
    ShelfData::apps.clear();
    ShelfData::clonesApps.clear();
    ShelfData::notInstalledApps.clear();
    ShelfData::badgeSprite = nullptr;
    ShelfData::canShowShelf = ShelfData::isAllShelfItemsDownloaded = false;
    if (ShelfData::_instance) {
        ShelfData::_instance->object().Destroy();
        ShelfData::_instance = nullptr;
        sim.Step();
    }
    Object::Create(ShelfData::objectName).Add<ShelfData>();
    sim.Step();
    Require(sim.RunUntil([] { return !ShelfData::_instance->isFetching(); }, 60), "the chain ends");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulation& sim = Fuzz::World();
    Fuzz::Forget(sim, "shelf");
    KeyValueStore::DeleteKey(ShelfData::hashKey);
    const std::filesystem::path canary = sim.device.persistentDataFolder() / "canary";
    std::filesystem::create_directories(canary.parent_path());
    if (!Files::WriteAtomically(canary, "kept")) {
        return 0;
    }

    const std::vector<std::string> parts = Fuzz::Parts(data, size, 3);
    const std::string metadataUrl = ShelfData::GetShelfUrl("");
    std::string contentUrl;
    Fuzz::answers().answer = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url == metadataUrl) {
            return Fuzz::Body(parts[0]);
        }
        // The first address after the metadata is that of the content; every later one is a picture's.
        if (contentUrl.empty() || request.url == contentUrl) {
            contentUrl = request.url;
            return Fuzz::Body(parts[1]);
        }
        return Fuzz::Body(parts[2]);
    };
    RunChain(sim);
    RunChain(sim);

    for (const HttpRequest& request : Fuzz::answers().requests) {
        Require(request.url.starts_with("https://"), "every request goes to the web");
    }
    Require(Files::Read(canary) == "kept", "nothing outside the shelf's folder is touched");
    for (const auto& entry : std::filesystem::directory_iterator(sim.device.persistentDataFolder())) {
        Require(entry.path().filename() == "shelf" || entry.path() == canary, "nothing is written beside it");
    }
    Require(ShelfData::clonesApps.size() <= 64, "the shelf holds few apps");
    for (const ShelfData::Item& app : ShelfData::clonesApps) {
        Require(ShelfData::IsApplicationIdentifier(app->bundleId), "each is named by an application identifier");
        Require(IsShortText(app->title, 60) && IsShortText(app->featured_title, 60), "its titles are short");
        Require(IsShortText(app->description, 160) && IsShortText(app->featured_description, 160),
                "its descriptions are short");
    }

    ShelfData::ShelfRotationLogic();
    for (const ShelfData::Item& app : ShelfData::apps) {
        ShelfPicture(*app, ShelfItem::ItemType::BigBanner);
        ShelfPicture(*app, ShelfItem::ItemType::SmallBanner);
    }
    if (!ShelfData::apps.empty()) {
        ShelfData::OnCloseForParents(ShelfData::apps.front()->bundleId);
    }
    // So that the next input starts from no stored order, as this one did.
    for (const ShelfData::Item& app : ShelfData::clonesApps) {
        KeyValueStore::DeleteKey("app_" + app->bundleId);
        KeyValueStore::DeleteKey("score_" + app->bundleId);
    }
    return 0;
}
