#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include <physfs.h>

#include "engine/core/Log.h"

namespace tavo {
namespace {

/// No resource of ours comes near this; an archive that claims more is damaged.
constexpr PHYSFS_sint64 largestFile = 64 << 20;

}  // namespace

Resources::Resources(const std::filesystem::path& package) {
    if (PHYSFS_init(nullptr) == 0 || !Mount(package)) {
        PHYSFS_deinit();
        throw std::runtime_error(fmt::format("cannot open the package {}", package.string()));
    }
}

Resources::~Resources() { PHYSFS_deinit(); }

bool Resources::Mount(const std::filesystem::path& archive) { return PHYSFS_mount(archive.c_str(), nullptr, 1) != 0; }

void Resources::Unmount(const std::filesystem::path& archive) {
    PHYSFS_unmount(archive.c_str());
    ReleaseUnused();
}

bool Resources::Exists(const std::string& file) { return PHYSFS_exists(file.c_str()) != 0; }

std::vector<std::string> Resources::FilesIn(const std::string& folder, const std::filesystem::path& archive) {
    std::vector<std::string> files;
    char** names = PHYSFS_enumerateFiles(folder.c_str());
    for (char** name = names; name && *name; ++name) {
        const std::string path = folder + "/" + *name;
        const char* source = PHYSFS_getRealDir(path.c_str());
        if (source && std::filesystem::path(source) == archive) {
            files.push_back(path);
        }
    }
    PHYSFS_freeList(names);
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> Resources::Read(const std::string& file) {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> handle(PHYSFS_openRead(file.c_str()), &PHYSFS_close);
    const PHYSFS_sint64 size = handle ? PHYSFS_fileLength(handle.get()) : -1;
    if (size < 0 || size > largestFile) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (PHYSFS_readBytes(handle.get(), bytes.data(), bytes.size()) != size) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(const std::string& file) {
    const auto text = Read(file);
    if (!text) {
        return nullptr;
    }
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    if (document->is_discarded()) {
        Log::Fault("the resource \"{}\" is damaged", file);
        return nullptr;
    }
    return document;
}

void Resources::ReleaseUnused() {
    // One asset may hold the last reference to another, as a rig does to its sheet.
    while (std::erase_if(Get()._cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace tavo
