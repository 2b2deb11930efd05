/*
 * Stores sets of baked files on disk, one entry file per key, and reads them back. Store writes
 * the layout that Find parses, so the two must change together. The folder path is the only state
 * that a Cache holds.
 */
#include "bake/pipeline/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>
#include <random>

namespace tavo::bake {

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Cache::Cache(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

// An entry is a count of files, and for each its size, its path on the rest of that line, and its bytes.

std::optional<Outputs> Cache::Find(const std::string& key) const {
    std::ifstream file(_folder / key, std::ios::binary);
    Outputs outputs;
    std::size_t count = 0;
    file >> count;
    for (std::size_t size = 0; count > 0 && file >> size; --count) {
        std::string path;
        std::getline(file.ignore(), path);
        std::string& bytes = outputs[path] = std::string(size, '\0');
        file.read(bytes.data(), static_cast<std::streamsize>(size));
    }
    // A missing entry fails at the count and a cut-off one at a later read, so both count as not
    // found. A stored set of no files comes back empty.
    return file ? std::optional(std::move(outputs)) : std::nullopt;
}

void Cache::Store(const std::string& key, const Outputs& outputs) const {
    // The random suffix keeps bakes that store the same key at once out of each other's drafts.
    const auto draft = _folder / fmt::format("{}.{}", key, std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file << outputs.size() << '\n';
    for (const auto& [path, bytes] : outputs) {
        file << bytes.size() << ' ' << path << '\n' << bytes;
    }
    file.close();
    std::filesystem::rename(draft, _folder / key);
}

}  // namespace tavo::bake
