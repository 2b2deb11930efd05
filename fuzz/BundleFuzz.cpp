// A content bundle as the content host sends it: downloaded, checked into the cache, mounted, and its scenes
// loaded as the menu loads them. Whatever the bytes, a bundle that does not open leaves nothing in the
// cache, and one that opens is cached without a draft beside it.

#include <cstdlib>

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "fuzz/Harness.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/BundleCache.h"

namespace {

using namespace tavo;

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "broken: {}\n", what);
        std::abort();
    }
}

constexpr const char* entry = "numbers-scene";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulation& sim = Fuzz::World();
    Fuzz::Forget(sim, "bundles");
    Fuzz::Forget(sim, "checksum.json");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Fuzz::answers().answer = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url == std::string(Fuzz::contentFolder) + "numbers.bundle") {
            return Fuzz::Body(bytes);
        }
        return std::nullopt;
    };

    Object& caller = Object::Create("caller");
    caller.Add<AssetBundleManager>();
    sim.Step();
    bool loaded = false;
    bool failed = false;
    caller.Add<Component>().StartRoutine(AssetBundleManager::DownloadBundle(
        "numbers", [](float) {}, [&](AssetBundle&, bool) { loaded = true; }, [&] { failed = true; }));
    Require(sim.RunUntil([&] { return loaded || failed; }, 2), "the download ends");
    Require(BundleCache::IsCached(entry) == loaded, "only a bundle that opens is cached");
    Require(!std::filesystem::exists(BundleCache::PathOf(entry).string() + ".draft"), "no draft is left");

    if (loaded) {
        AssetBundle& bundle = *AssetBundleManager::activeAssetBundle;
        // Each of its scenes is loaded as the menu loads one, and runs for a few frames.
        for (const std::string& scene : bundle.GetAllScenePaths()) {
            if (Scenes::CanLoad(scene)) {
                Scenes::LoadAdditive(scene);
                sim.Run(0.1f);
                Scenes::Unload(scene);
                sim.Step();
            }
        }
        bundle.Unload();
        AssetBundleManager::activeAssetBundle = {};
    }
    caller.Destroy();
    sim.Step();
    return 0;
}
