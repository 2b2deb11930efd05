#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ambient.h"

namespace tavo {

/// The files of the package and of any mounted bundle, by resource path, and a cache of what was made from them.
class Resources : public Ambient<Resources> {
public:
    explicit Resources(const std::filesystem::path& package);
    ~Resources();

    /// Adds a zip file or a folder. False when it does not open as either.
    static bool Mount(const std::filesystem::path& archive);
    static void Unmount(const std::filesystem::path& archive);

    static bool Exists(const std::string& file);
    /// The files of a folder that come from one mounted archive, by resource path, in order.
    static std::vector<std::string> FilesIn(const std::string& folder, const std::filesystem::path& archive);
    /// The bytes of a file; safe on any thread.
    static std::optional<std::string> Read(const std::string& file);
    /// Nothing when the file is missing; one that does not parse is a fault as well.
    static std::shared_ptr<const nlohmann::json> ReadJson(const std::string& file);
    /// Files that a parsed document names, to be read ahead after it.
    using Named = std::function<std::vector<std::string>(const nlohmann::json&)>;
    /// Starts parsing a JSON file out of the way, on a thread of its own, for `ReadJson` to take up, and then the files
    /// that `then` finds named in it, and in those; it keeps the documents while what it returns is held, or until
    /// something is mounted or unmounted.
    static std::shared_ptr<const void> ReadJsonAhead(const std::string& file, Named then = {});
    /// Whether a file asked for ahead is yet to be parsed.
    static bool readingAhead();

    /// The asset made from `file`: the one in the cache, or else what `load` returns.
    template <class Asset, class Load>
    static std::shared_ptr<const Asset> Cached(const std::string& file, Load load) {
        auto& cache = Get()._cache;
        if (const auto found = cache.find(file); found != cache.end()) {
            return std::static_pointer_cast<const Asset>(found->second);
        }
        std::shared_ptr<const Asset> asset = load();
        if (asset) {
            cache.emplace(file, asset);
        }
        return asset;
    }

    /// Frees every cached asset that nothing else holds.
    static void ReleaseUnused();

private:
    struct Ahead;

    static void ForgetParsedAhead();

    std::map<std::string, std::shared_ptr<const void>> _cache;
    std::unique_ptr<Ahead> _ahead;
};

}  // namespace tavo
