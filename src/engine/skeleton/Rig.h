#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Fields.h"

namespace tavo {

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;
};

/// A cut-out character as it is stored: bones, the slots that hang on them, and its animations.
/// A pose is one list of numbers, in which every bone and slot has a few places.
struct RigData {
    enum BoneProperty { X, Y, Rotation, ScaleX, ScaleY, BoneAlpha, BonePropertyCount };
    enum SlotProperty { Shown, SlotAlpha, SlotPropertyCount };

    struct Bone {
        std::string name;
        int parent = -1;  ///< always earlier in the list
        Vec2 offset;      ///< from the parent's pivot, at rest
        float lag = 0;    ///< how far it trails behind its parent's movement: 0 not at all, 1 like an ear
        Vec2 tip;         ///< where the weight that trails is, from its pivot
    };
    struct Attachment {
        std::string name;
        Sprite sprite;  ///< its pivot is the bone's
    };
    struct Slot {
        std::string name;
        int bone = 0;
        bool untinted = false;
        std::vector<Attachment> attachments;
    };
    /// The values of one place of the pose over time.
    struct Curve {
        int property = 0;
        bool stepped = false;
        std::vector<float> times;
        std::vector<float> values;

        float At(float time) const;
    };
    struct Animation {
        std::string name;
        float length = 0;
        bool cut = false;  ///< starts without a cross-fade
        std::vector<Curve> curves;
        std::vector<AnimationEvent> events;
    };

    std::string path;  ///< without the skin
    Rect bounds;       ///< at rest
    /// What its parts may cover in any of its animations, more or less, and never less.
    Rect reach;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< from back to front
    std::vector<float> restPose;
    std::map<std::string, Animation, std::less<>> animations;

    static int PlaceOf(int bone, BoneProperty property) { return bone * BonePropertyCount + property; }
    int PlaceOf(int slot, SlotProperty property) const {
        return static_cast<int>(bones.size()) * BonePropertyCount + slot * SlotPropertyCount + property;
    }
};

using Rig = std::shared_ptr<const RigData>;

/// The rig at a resource path, in the named skin or else its first. None is a fault.
Rig LoadRig(const std::string& path, const std::string& skin = "");

/// Starts reading a rig's file out of the way, for `LoadRig` to take up while what this returns is held.
std::shared_ptr<const void> ReadRigAhead(const std::string& path, const std::string& skin = "");

inline void Decode(const FieldValue& value, Rig& field) { field = LoadRig(value.AsText()); }

}  // namespace tavo
