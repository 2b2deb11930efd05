#pragma once

#include "bake/pictures/Atlas.h"

namespace tavo::bake {

/// The bones and slots of a rig, cut from one drawing of the whole character.
struct RigParts {
    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 pivot;
        float lag = 0;
        std::optional<Rect> ink;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        bool untinted = false;
        int shown = 0;  ///< -1 for none
        std::vector<std::string> attachments;
    };

    std::vector<Bone> bones{{"root"}};
    std::vector<Slot> slots;
    /// Around all that shows at rest, but for the shadow.
    std::optional<Rect> bounds;
    /// Attachment k of slot i is the sprite "i.k".
    Atlas atlas;

    explicit RigParts(const Drawing& drawing);

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;

private:
    using Pictures = std::vector<std::pair<std::string, std::vector<pugi::xml_node>>>;

    void AddChildren(const Drawing& drawing, pugi::xml_node group, int bone);
    void AddPart(const Drawing& drawing, pugi::xml_node element, int bone);
    void AddSlot(const Drawing& drawing, pugi::xml_node element, Slot slot, const Pictures& pictures);
};

}  // namespace tavo::bake
