/*
 * Fills the interface's sound table from JSON, turning each entry's id and clip path into a
 * `Sound`; an unknown id throws midway and leaves the entries read so far.
 */
#include "shell/services/assets/SoundsData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tavo::inline TavoPell::inline Services {
namespace {

SoundID SoundOfName(const std::string& name) {
    if (name != "Click") {
        throw std::invalid_argument(fmt::format("no sound is called \"{}\"", name));
    }
    return SoundID::Click;
}

}  // namespace

void from_json(const nlohmann::json& data, SoundsData& asset) {
    // Loading into a filled asset replaces its table instead of adding to it.
    asset.sounds.clear();
    for (const nlohmann::json& sound : data.at("sounds")) {
        asset.sounds.push_back({SoundOfName(sound.at("id")), LoadClip(sound.at("clip"))});
    }
}

}  // namespace tavo::inline TavoPell::inline Services
