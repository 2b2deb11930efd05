/*
 * Reads an Opus resource into a clip that holds its encoded bytes and its length; clips are cached
 * by file, and one loaded under another name shares those bytes.
 */
#include "engine/resources/Clip.h"

#include <opusfile.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tavo {
namespace {

constexpr float opusSampleRate = 48000;

Clip ReadClip(const std::string& path) {
    auto bytes = Resources::Read(path + ".opus");
    if (!bytes) {
        return nullptr;
    }
    const std::unique_ptr<OggOpusFile, decltype(&op_free)> file(
        op_open_memory(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), nullptr), &op_free);
    if (!file) {
        return nullptr;
    }
    // The library counts samples at 48 kHz whatever the rate of the source, so 96000 samples make
    // 2 seconds. It reads `bytes` in place, so the length is taken before they are moved away.
    const float length = static_cast<float>(op_pcm_total(file.get(), -1)) / opusSampleRate;
    return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), path, length,
                                       std::make_shared<const std::string>(std::move(*bytes)));
}

}  // namespace

Clip FindClip(const std::string& path) {
    // Only a clip that was read is cached, so a missing one is looked for again at the next call.
    return Resources::Cached<AudioClip>(path + ".opus", [&] { return ReadClip(path); });
}

Clip LoadClip(const std::string& path) {
    Clip clip = FindClip(path);
    if (!clip) {
        Log::Fault("no clip \"{}\"", path);
    }
    return clip;
}

Clip LoadClipAs(const std::string& name, const std::string& path) {
    const Clip clip = LoadClip(path);
    return clip ? std::make_shared<AudioClip>(name, name, clip->length, clip->opus) : nullptr;
}

}  // namespace tavo
