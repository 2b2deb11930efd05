#pragma once

#include <nlohmann/json.hpp>

#include "bake/pictures/Cutout.h"

namespace tavo::bake {

inline nlohmann::json ToJson(Vec2 point) { return {point.x, point.y}; }

/// Gathers sprites, and packs them onto as few and as small pages as it can. Identical ones share their pixels. The
/// sprites of a named group get pages of their own, so that a scene that shows one group decodes no other.
class Atlas {
public:
    /// `pivot` is in the drawing's coordinates; `details` go into the sprite's entry as they are. A sprite that the
    /// scenes show smaller than it is drawn (`data-drawn-small` on it or around it) goes on pages of its kind, which
    /// the app makes smaller copies of to draw them from.
    void Add(std::string name, Cutout cutout, Vec2 pivot, pugi::xml_node element,
             nlohmann::json details = nlohmann::json::object(), const std::string& group = {});

    /// The sheet and its pages at a resource path. `sheet` holds whatever else the sheet is to say.
    Outputs Write(const std::string& path, nlohmann::json sheet = nlohmann::json::object()) const;

private:
    struct Entry {
        std::string name;
        std::size_t picture;
        Rect bounds;
        nlohmann::json details;
    };

    std::vector<Cutout> _pictures;
    std::vector<std::size_t> _groupOf;  ///< of each picture, an index into `_groups`

    std::vector<std::string> _groups;
    std::vector<bool> _drawnSmall;  ///< of each group
    std::vector<Entry> _entries;
};

}  // namespace tavo::bake
