#pragma once

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Animator.h"

namespace tavo {

/// An animated rig, in the world or on a canvas. Its colour multiplies every slot but the untinted ones.
/// Naming an animation, slot, attachment or bone that the rig lacks is a fault, and changes nothing.
class Skeleton : public Renderer {
public:
    /// The track of a character's main animations.
    static constexpr int mainTrack = 1;

    Event<const AnimationEvent&> onEvent;
    /// With the animation's name, at the end of each playing or lap.
    Event<const std::string&> onComplete;

    /// Starts afresh with another rig. Subscriptions stay.
    void SetRig(Rig rig);
    /// Changes the drawing and lets the animations go on.
    void SetSkin(const std::string& skin);
    const Rig& rig() const { return _rig; }

    /// Replaces what plays and is queued on the track. The entry is good until the track next changes.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after the one before it ends.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Holds the first pose of an animation.
    void FreezeAtStart(int track, std::string_view name);
    void ClearTrack(int track);

    bool HasAnimation(std::string_view name) const;
    float Duration(std::string_view name) const;
    const TrackEntry* CurrentEntry(int track) const;
    /// The name of what the track plays or holds; empty when it has nothing.
    std::string CurrentAnimation(int track = mainTrack) const;

    /// An empty name clears the slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    std::string Attachment(std::string_view slot) const;
    void SetSlotColor(std::string_view slot, Color slotColor);
    void SetSlotAlpha(std::string_view slot, float alpha);
    Color SlotColor(std::string_view slot) const;

    bool HasBone(std::string_view bone) const;
    /// In the world, as posed now.
    Vec2 BonePosition(std::string_view bone) const;
    Vec2 SlotBonePosition(std::string_view slot) const;
    /// Moves a bone from where it rests, in its parent bone's space.
    void SetBoneOffset(std::string_view bone, Vec2 offset);

    Rect localBounds() const override { return _rig ? _rig->bounds : Rect(); }
    void Draw(Painter& painter, const DrawState& state) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnAnimate() override;

private:
    struct PosedBone {
        Affine toSkeleton;
        float alpha;
    };
    /// The weight at the tip of a lagging bone, on a spring.
    struct Follower {
        Vec2 position;
        Vec2 velocity;
    };

    /// Made on first use, so that a script may set up a skeleton whose object is not active yet.
    Animator* animator() const;
    const RigData::Animation* FindAnimation(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindBone(std::string_view name) const;
    std::vector<PosedBone> PoseBones(const std::vector<float>& pose) const;
    void SwingLaggingBones(const Affine& toWorld, std::vector<float>& pose);

    Rig _rig;
    std::string _skin;
    std::string _startAnimation;
    mutable std::optional<Animator> _animator;
    mutable std::vector<Color> _slotTints;
    mutable std::vector<Follower> _followers;
    double _lastSwing = -1;
    /// Whether, while clear, it has had the pictures of all that it shows asked for.
    bool _picturesAsked = false;
    TrackEntry _nowhere;
};

}  // namespace tavo
