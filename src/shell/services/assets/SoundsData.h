#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/resources/Clip.h"

namespace tavo::inline TavoPell::inline Services {

enum class SoundID { Click };

/// The interface's own sounds by name, as a data asset: {"sounds": [{"id": "Click", "clip": path}]}.
struct SoundsData {
    struct Sound {
        SoundID id = SoundID::Click;
        Clip clip;
    };

    std::vector<Sound> sounds;
};

/// Throws on an id that is not a `SoundID`'s name; a missing clip is a fault.
void from_json(const nlohmann::json& data, SoundsData& asset);

}  // namespace tavo::inline TavoPell::inline Services
