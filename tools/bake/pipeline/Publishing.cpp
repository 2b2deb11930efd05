/*
 * Writes the finished bake to the app's data folder, leaving files alone whose content has not
 * changed. Publish first takes the fonts out of the package, then zips the rest, then zips the
 * bundle and writes a checksum file that names it. Archives are compared by the digest in their
 * comment, loose files by their bytes.
 */
#include "bake/pipeline/Publishing.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include "bake/pipeline/Cache.h"
#include "engine/core/Files.h"

namespace tavo::bake {
namespace {

/// Every file bears this date (the start of 2020), so that the same content gives the same archive.
constexpr zip_uint16_t fixedDate = (2020 - 1980) << 9 | 1 << 5 | 1;

// Covers paths and bytes, so a renamed file counts as a change. How the files are packed is not
// covered: after a change to that alone, an archive already there stays as it is.
std::string DigestOf(const Outputs& files) {
    std::string digests;
    for (const auto& [path, bytes] : files) {
        digests += path + Sha256(bytes);
    }
    return Sha256(digests);
}

void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    if (Files::Read(file) != bytes && !Files::WriteAtomically(file, bytes)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// The archive's comment is the digest of its content, which it gives back.
std::string WriteZip(const std::filesystem::path& file, const Outputs& files) {
    const std::string digest = DigestOf(files);
    if (zip_t* old = zip_open(file.c_str(), ZIP_RDONLY, nullptr)) {
        const bool current = zip_get_archive_comment(old, nullptr, 0) == digest;
        zip_discard(old);
        if (current) {
            return digest;
        }
    }
    std::filesystem::create_directories(file.parent_path());
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) {
        throw std::runtime_error("cannot write " + file.string());
    }
    for (const auto& [path, bytes] : files) {
        // The zip source only points at `bytes`, which zip_close reads, so `files` must live until
        // then.
        const auto index = zip_file_add(archive, path.c_str(),
                                        zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
        // PNG and Opus are compressed already, so deflating them would cost time for next to no
        // gain.
        const bool packed = path.ends_with(".png") || path.ends_with(".opus");
        zip_set_file_compression(archive, index, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, packed ? 0 : 3);
        zip_file_set_dostime(archive, index, 0, fixedDate, 0);
    }
    zip_set_archive_comment(archive, digest.data(), digest.size());
    if (zip_close(archive) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), zip_strerror(archive)));
    }
    return digest;
}

/// The typesetter opens fonts as files, so they are taken out of the package.
void MoveOutFonts(Outputs& package, const std::filesystem::path& folder) {
    std::error_code noneYet;
    // With the error code, a `fonts` folder that does not exist yet gives an empty loop and not an
    // exception.
    for (const auto& old : std::filesystem::directory_iterator(folder / "fonts", noneYet)) {
        if (!package.contains("fonts/" + old.path().filename().string())) {
            std::filesystem::remove(old);
        }
    }
    std::erase_if(package, [&](const auto& file) {
        if (file.first.starts_with("fonts/")) {
            WriteIfChanged(folder / file.first, file.second);
        }
        return file.first.starts_with("fonts/");
    });
}

}  // namespace

void Publish(Outputs package, const Outputs& bundle, const Values& settings, const std::filesystem::path& folder) {
    // This has to come before the archive is written, since it removes the fonts from `package`.
    MoveOutFonts(package, folder);
    WriteZip(folder / "package.zip", package);

    const auto host = folder / "content-host" / settings.at("identifier") / "android" / settings.at("buildNumber");
    const std::string name = settings.at("productName") + ".bundle";
    // An archive without a file would not be written at all.
    const std::string digest = WriteZip(host / name, bundle.empty() ? Outputs{{"empty", ""}} : bundle);
    // The `crc` field holds the SHA-256 digest from WriteZip.
    WriteIfChanged(host / "checksum.json", nlohmann::json::array({{{"name", name}, {"crc", digest}}}).dump());
}

}  // namespace tavo::bake
