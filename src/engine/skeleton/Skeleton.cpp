/*
 * Plays a rig's animations and draws the result. Each step advances the animator and then tells
 * the listeners what happened; drawing takes the animator's pose, turns the lagging bones in that
 * copy, places the bones from parent to child and paints the slots from back to front. What
 * scripts set goes into the animator as base values, which a track overrides where it keys them.
 * The animator, the slot tints and the spring followers are made together on first use and sized
 * for the current rig, so a change of rig must drop the animator.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tavo {
namespace {

constexpr float springStiffness = 220;
// Below the critical damping of about 30 for this stiffness, so a tip overshoots and sways before
// it settles.
constexpr float springDamping = 13;
// Long frames are cut into steps no longer than this, because the spring would grow unstable in
// coarse ones.
constexpr float springStep = 1.0f / 120;
constexpr float widestSwing = 22;  // degrees
/// A tip further than this from its bone, in world units, was put somewhere else and did not travel there.
constexpr float leap = 3;

// Gives the first part of that name, or nothing.
template <class Part>
std::optional<int> IndexOf(const std::vector<Part>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? std::nullopt : std::optional(static_cast<int>(found - parts.begin()));
}

}  // namespace

void Skeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("rig", _rig);
    fields("skin", _skin);
    fields("animation", _startAnimation);
}

void Skeleton::OnCreated() {
    if (!_skin.empty()) {
        SetSkin(_skin);
    }
    // A script may have started something before the object was created, and that is left to play.
    if (!_startAnimation.empty() && !CurrentEntry(mainTrack)) {
        SetAnimation(mainTrack, _startAnimation, true);
    }
}

// Null only without a rig. The tints and followers are indexed by slot and bone, so they are
// refilled whenever the animator is made anew.
Animator* Skeleton::animator() const {
    if (!_animator && _rig) {
        _animator.emplace(_rig);
        _slotTints.assign(_rig->slots.size(), Color::White());
        _followers.assign(_rig->bones.size(), {});
    }
    return _animator ? &*_animator : nullptr;
}

void Skeleton::SetRig(Rig rig) {
    _rig = std::move(rig);
    _skin.clear();
    _animator.reset();
    // The new rig has other pictures, which have to be asked for even while the skeleton is clear.
    _picturesAsked = false;
}

void Skeleton::SetSkin(const std::string& skin) {
    if (Rig dressed = _rig ? LoadRig(_rig->path, skin) : nullptr) {
        // Taken out before SetRig drops it. The old animator holds its own rig, so the animations
        // that its entries point at stay alive until ContinueFrom has matched them by name. When
        // the new skin fails to load, nothing here runs and the old drawing stays.
        const std::optional<Animator> before = std::move(_animator);
        SetRig(std::move(dressed));
        _skin = skin;
        if (before) {
            animator()->ContinueFrom(*before);
        }
    }
}

// The pointer leads into the rig and is good only while that rig is held. A result other than null
// also means that the animator exists.
const RigData::Animation* Skeleton::FindAnimation(std::string_view name) const {
    if (!HasAnimation(name)) {
        Log::Fault("\"{}\" has no animation \"{}\"", object().name, name);
        return nullptr;
    }
    return &animator()->rig()->animations.find(name)->second;
}

std::optional<int> Skeleton::FindSlot(std::string_view name) const {
    const auto slot = animator() ? IndexOf(_rig->slots, name) : std::nullopt;
    if (!slot) {
        Log::Fault("\"{}\" has no slot \"{}\"", object().name, name);
    }
    return slot;
}

std::optional<int> Skeleton::FindBone(std::string_view name) const {
    const auto bone = animator() ? IndexOf(_rig->bones, name) : std::nullopt;
    if (!bone) {
        Log::Fault("\"{}\" has no bone \"{}\"", object().name, name);
    }
    return bone;
}

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const auto* animation = FindAnimation(name);
    // The spare entry lets a caller adjust what it gets back without checking for a missing
    // animation; no track plays it.
    return animation ? animator()->Play(track, {animation, loop}) : _nowhere;
}

TrackEntry& Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto* animation = FindAnimation(name);
    return animation ? animator()->Queue(track, {.animation = animation, .loop = loop, .delay = delay}) : _nowhere;
}

void Skeleton::FreezeAtStart(int track, std::string_view name) {
    if (const auto* animation = FindAnimation(name)) {
        // With a time scale of 0 the entry's time stays at 0, so the first pose holds until the
        // track changes.
        animator()->Play(track, {.animation = animation, .timeScale = 0});
    }
}

void Skeleton::ClearTrack(int track) {
    if (_animator) {
        _animator->Clear(track);
    }
}

bool Skeleton::HasAnimation(std::string_view name) const { return _rig && _rig->animations.contains(name); }

float Skeleton::Duration(std::string_view name) const {
    const auto* animation = FindAnimation(name);
    return animation ? animation->length : 0;
}

const TrackEntry* Skeleton::CurrentEntry(int track) const { return _animator ? _animator->current(track) : nullptr; }

std::string Skeleton::CurrentAnimation(int track) const {
    const TrackEntry* entry = CurrentEntry(track);
    return entry ? entry->animation->name : "";
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = FindSlot(slot);
    if (!index) {
        return;
    }
    // The -1 sits in a filled optional, so clearing a slot takes the same branch as showing an
    // attachment; only an unknown name leaves it empty.
    if (const auto shown = attachment.empty() ? -1 : IndexOf(_rig->slots[*index].attachments, attachment)) {
        _picturesAsked = false;
        _animator->Set(_rig->PlaceOf(*index, RigData::Shown), static_cast<float>(*shown));
    } else {
        Log::Fault("\"{}\" has no attachment \"{}\" for the slot \"{}\"", object().name, attachment, slot);
    }
}

std::string Skeleton::Attachment(std::string_view slot) const {
    const auto index = FindSlot(slot);
    // Read from the pose, so it is what an animation shows now, which may differ from what was
    // last set.
    const int shown = index ? static_cast<int>(_animator->Pose()[_rig->PlaceOf(*index, RigData::Shown)]) : -1;
    return shown < 0 ? "" : _rig->slots[*index].attachments[shown].name;
}

void Skeleton::SetSlotColor(std::string_view slot, Color slotColor) {
    if (const auto index = FindSlot(slot)) {
        _slotTints[*index] = slotColor;
        // Alpha lives in the pose, where animations can key it; the tint list supplies the colour.
        SetSlotAlpha(slot, slotColor.a);
    }
}

void Skeleton::SetSlotAlpha(std::string_view slot, float alpha) {
    if (const auto index = FindSlot(slot)) {
        _animator->Set(_rig->PlaceOf(*index, RigData::SlotAlpha), alpha);
    }
}

Color Skeleton::SlotColor(std::string_view slot) const {
    const auto index = FindSlot(slot);
    return index ? _slotTints[*index].WithAlpha(_animator->Pose()[_rig->PlaceOf(*index, RigData::SlotAlpha)]) : Color();
}

bool Skeleton::HasBone(std::string_view bone) const { return _rig && IndexOf(_rig->bones, bone); }

Vec2 Skeleton::BonePosition(std::string_view bone) const {
    const auto index = FindBone(bone);
    // Poses the whole skeleton on each call, without the swing of lagging bones. An unknown bone
    // gives the skeleton's own origin.
    return object().localToWorld().Point(index ? PoseBones(_animator->Pose())[*index].toSkeleton.origin : Vec2());
}

Vec2 Skeleton::SlotBonePosition(std::string_view slot) const {
    const auto index = FindSlot(slot);
    return index ? BonePosition(_rig->bones[_rig->slots[*index].bone].name) : object().position();
}

void Skeleton::SetBoneOffset(std::string_view bone, Vec2 offset) {
    if (const auto index = FindBone(bone)) {
        // These are added to the bone's offset, so a zero vector puts it back at rest.
        _animator->Set(RigData::PlaceOf(*index, RigData::X), offset.x);
        _animator->Set(RigData::PlaceOf(*index, RigData::Y), offset.y);
    }
}

void Skeleton::OnAnimate() {
    if (!_animator) {
        return;
    }
    // The handlers run after the step, so they are free to change the animations or the rig.
    Animator::Report report;
    _animator->Advance(Time::delta(), report);
    // All events of the step go out before its completions. Both lists are local, so they outlast
    // an animator that a handler drops.
    for (const AnimationEvent& event : report.events) {
        onEvent.Raise(event);
    }
    for (const std::string& animation : report.completed) {
        onComplete.Raise(animation);
    }
}

std::vector<Skeleton::PosedBone> Skeleton::PoseBones(const std::vector<float>& pose) const {
    std::vector<PosedBone> posed;
    posed.reserve(_rig->bones.size());
    for (const RigData::Bone& bone : _rig->bones) {
        // The count of bones posed so far is the index of the one being posed.
        const float* value = &pose[RigData::PlaceOf(static_cast<int>(posed.size()), RigData::X)];
        const PosedBone parent = bone.parent < 0 ? PosedBone{{}, 1} : posed[bone.parent];
        const Affine local = Affine::From(bone.offset + Vec2{value[RigData::X], value[RigData::Y]},
                                          value[RigData::Rotation], {value[RigData::ScaleX], value[RigData::ScaleY]});
        posed.push_back({parent.toSkeleton * local, parent.alpha * value[RigData::BoneAlpha]});
    }
    return posed;
}

void Skeleton::Draw(Painter& painter, const DrawState& state) {
    if (!animator()) {
        return;
    }
    const Color tint = ColorIn(state);
    // Clear, it shows nothing; it is posed only until the painter has been asked for all that it will show.
    if (tint.a <= 0 && _picturesAsked) {
        return;
    }
    const Affine toWorld = state.artToWorld();
    // Posing is most of the cost of drawing, and a scene may keep many figures off the screen.
    if (painter.OutOfReach(_rig->reach, toWorld)) {
        return;
    }
    std::vector<float> pose = _animator->Pose();
    SwingLaggingBones(toWorld, pose);
    const std::vector<PosedBone> bones = PoseBones(pose);
    // While clear, this starts as true and one page not yet requested turns it false below, so the
    // next draw poses again. While visible it stays false, so turning clear later gets at least
    // one full pass.
    _picturesAsked = tint.a <= 0;

    for (int i = 0; i < std::ssize(_rig->slots); ++i) {
        const RigData::Slot& slot = _rig->slots[i];
        const int shown = static_cast<int>(pose[_rig->PlaceOf(i, RigData::Shown)]);
        if (shown >= 0 && slot.attachments[shown].sprite) {
            const SheetPage* page = slot.attachments[shown].sprite->page.get();
            _picturesAsked = _picturesAsked && (!page || page->requested());
            const float alpha = tint.a * bones[slot.bone].alpha * pose[_rig->PlaceOf(i, RigData::SlotAlpha)];
            // An untinted slot ignores the skeleton's colour but still fades with it, since the
            // alpha above includes the tint's.
            const Color slotColor = slot.untinted ? _slotTints[i] : _slotTints[i] * tint;
            painter.Whole(*slot.attachments[shown].sprite, toWorld * bones[slot.bone].toSkeleton,
                          slotColor.WithAlpha(alpha));
        }
    }
}

// Only the picture swings. No script ever sees it, so it costs nothing in frames that are not drawn.
void Skeleton::SwingLaggingBones(const Affine& toWorld, std::vector<float>& pose) {
    // Measured from the last swing and not from the last frame, as frames in which nothing is
    // drawn never get here.
    const auto elapsed = static_cast<float>(Time::now() - std::exchange(_lastSwing, Time::now()));
    // If the cap is not lower, 0.02 s gives 2.4, rounded up to 3 steps of about 0.0067 s. No time
    // passed means no steps, so the division by their number is never reached with 0.
    const int steps = static_cast<int>(std::ceil(std::min(elapsed, Time::longestFrame) / springStep));
    // Posed before any swing is added, so a lagging parent's swing does not disturb the springs of
    // its children.
    const std::vector<PosedBone> bones = PoseBones(pose);

    for (int i = 0; i < std::ssize(bones); ++i) {
        const RigData::Bone& bone = _rig->bones[i];
        if (bone.lag == 0) {
            continue;
        }
        const Affine boneToWorld = toWorld * bones[i].toSkeleton;
        const Vec2 tip = boneToWorld.Point(bone.tip);
        Follower& follower = _followers[i];
        if (elapsed > 2 * Time::longestFrame || Distance(follower.position, tip) > leap) {
            // After a long gap or a jump the weight starts at rest on the tip, or it would whip
            // across the whole distance.
            follower = {tip, {}};
        }
        for (int step = 0; step < steps; ++step) {
            const float dt = std::min(elapsed, Time::longestFrame) / static_cast<float>(steps);
            // The velocity is updated first and the new one moves the position; this order keeps
            // the spring steadier than the reverse.
            follower.velocity += ((tip - follower.position) * springStiffness - follower.velocity * springDamping) * dt;
            follower.position += follower.velocity * dt;
        }
        // The weight moves in world space, so moving the whole object swings it too. A bone
        // squashed flat has no inverse and gets no swing.
        if (const auto toBone = boneToWorld.Inverse()) {
            const Vec2 behind = toBone->Vector(follower.position - tip);
            // The cross product over the squared length is the sideways lag as a share of the
            // bone's length, close to an angle in radians. A tip at (2, 0) with its weight (0,
            // 0.4) behind gives 0.8 / 4 = 0.2. The length divides, so a lagging bone needs a tip
            // away from its pivot.
            const float sideways =
                (bone.tip.x * behind.y - bone.tip.y * behind.x) / Length(bone.tip) / Length(bone.tip);
            // Small angles are about halved and large ones level off below the widest swing: 0.2
            // radians are 11.5 degrees and become about 5.6, of which a lag of 0.5 adds 2.8.
            const float swing = widestSwing * std::tanh(Degrees(sideways) / (2 * widestSwing));
            pose[RigData::PlaceOf(i, RigData::Rotation)] += bone.lag * swing;
        }
    }
}

}  // namespace tavo
