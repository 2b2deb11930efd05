/*
 * Reads whole files, and replaces them by way of a draft that is renamed into place.
 */
#include "engine/core/Files.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace tavo::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const std::filesystem::path& path, const char* mode) {
    // A failed fopen gives a null pointer, for which unique_ptr does not call fclose.
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
    const File file = Open(path, "wb");
    // fwrite returns 0 for zero bytes, so empty content is let through beforehand. fflush must
    // precede fsync, which sees only what has left the C library's buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = Open(path, "rb");
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken counts as unreadable.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // The draft lies beside the target, since a rename cannot cross file systems.
    const std::filesystem::path draft = path.string() + ".part";
    std::error_code error;
    if (WriteThrough(draft, bytes)) {
        std::filesystem::rename(draft, path, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace tavo::Files
