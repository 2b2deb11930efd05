// The content host's "checksum.json", and the copy of the last one that a run before stored. The input is the
// stored copy, a NUL, then the host's answer; with no NUL there is no stored copy. Each bundle that either list
// names is in the cache when the check begins; one goes when the stored list gives it another checksum or is
// damaged, and nothing else is removed.

#include <cstdlib>

#include "engine/core/Files.h"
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

std::string CacheEntry(const std::string& bundleFile) {
    return bundleFile.substr(0, bundleFile.size() - std::string_view(".bundle").size()) + "-scene";
}

/// The cache entries of the bundles that a list names; none when it is not a list.
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    for (const AssetBundleManager::Data& data :
         AssetBundleManager::ParseChecksums(list).value_or(std::vector<AssetBundleManager::Data>{})) {
        entries.push_back(CacheEntry(data.name));
    }
    return entries;
}

/// The list's one entry of that name; none when it has none or several.
std::optional<AssetBundleManager::Data> Only(const std::vector<AssetBundleManager::Data>& list,
                                             const std::string& name) {
    std::optional<AssetBundleManager::Data> found;
    for (const AssetBundleManager::Data& data : list) {
        if (data.name == name) {
            if (found) {
                return std::nullopt;
            }
            found = data;
        }
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulation& sim = Fuzz::World();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool hasStored = input.find('\0') != std::string_view::npos;
    const std::vector<std::string> parts = Fuzz::Parts(data, size, 2);
    const std::string& stored = hasStored ? parts[0] : parts[1];
    const std::string& fresh = hasStored ? parts[1] : parts[0];

    const std::filesystem::path storedFile = sim.device.persistentDataFolder() / "checksum.json";
    Fuzz::Forget(sim, "checksum.json");
    Fuzz::Forget(sim, "bundles");
    std::filesystem::create_directories(BundleCache::folder());
    if (!Files::WriteAtomically(sim.device.persistentDataFolder() / "canary", "kept")) {
        return 0;
    }
    if (hasStored && !Files::WriteAtomically(storedFile, stored)) {
        return 0;
    }
    std::vector<std::string> cached = Entries(stored);
    std::ranges::copy(Entries(fresh), std::back_inserter(cached));
    for (const std::string& entry : cached) {
        if (!Files::WriteAtomically(BundleCache::PathOf(entry), "cached")) {
            return 0;
        }
    }

    Fuzz::answers().answer = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url == std::string(Fuzz::contentFolder) + "checksum.json") {
            return Fuzz::Body(fresh);
        }
        return std::nullopt;
    };
    Object& manager = Object::Create("manager");
    manager.Add<AssetBundleManager>();
    sim.Step();
    Require(sim.RunUntil(&AssetBundleManager::IsCacheReady, 1), "the check ends");
    manager.Destroy();

    Require(Files::Read(sim.device.persistentDataFolder() / "canary") == "kept", "nothing else is removed");
    const auto before = AssetBundleManager::ParseChecksums(stored);
    const auto after = AssetBundleManager::ParseChecksums(fresh);
    if (!after) {
        Require(Files::Read(storedFile) == (hasStored ? std::optional(stored) : std::nullopt),
                "a list that does not parse leaves the stored one");
        Require(std::ranges::all_of(cached, &BundleCache::IsCached), "and every cached bundle");
        return 0;
    }
    Require(Files::Read(storedFile) == fresh, "a list that parses is stored as it came");
    for (const AssetBundleManager::Data& now : *after) {
        const std::string entry = CacheEntry(now.name);
        if (!hasStored) {
            Require(BundleCache::IsCached(entry), "with no stored list, the cache is as it was");
        } else if (!before) {
            Require(!BundleCache::IsCached(entry), "with a damaged stored list, no cached bundle is trusted");
        } else if (const auto was = Only(*before, now.name); was && Only(*after, now.name)) {
            Require(BundleCache::IsCached(entry) == (was->crc == now.crc), "a bundle stays with the same checksum");
        }
    }
    return 0;
}
