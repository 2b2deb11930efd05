#pragma once

#include "games/core/base/BaseGameClass.h"

namespace tavo {

/// What every lesson and final game shares, whether the child drags or taps: the scene's own clips, picked by name,
/// the characters' "sound" events that play them, and a tap anywhere on the open screen.
class Lesson : public BaseGameClass {
public:
    /// The scene's own clips, picked by name.
    std::vector<Clip> sounds;

    void Describe(Fields& fields) override;

protected:
    /// The name by which the lessons know their character.
    static constexpr const char* characterName = "spine";

    /// The first object of the list that is not solved yet.
    static Object* FirstFree(const std::vector<Ref<Object>>& objects);

    /// Plays the scene's clip of this name, if it has one, beside whatever already sounds.
    void PlaySound(std::string_view name) const;
    /// One of the takes "name1" to "name<takes>", chosen at random, so that a repeated sound is never quite the same.
    void PlaySoundTake(std::string_view name, int takes) const;
    void PlayEffect(const Clip& clip) const;
    /// A "sound" event of the skeleton plays the clip that it names, or hands the name to `play`, which may choose
    /// one of its takes instead.
    void ListenTo(Skeleton& skeleton, std::function<void(std::string_view)> play = nullptr);
    /// Plays a one-shot on a track above the main one, over what that plays, and clears the track once it has
    /// ended, so that the character does not keep its last pose there. Gives its length.
    float PlayOver(Skeleton& skeleton, int track, std::string_view animation);

    /// Whether the finger left the screen in this frame over nothing that takes touches: neither the interface nor,
    /// while touch is on, a thing of the scene. The lessons in which the child taps anywhere count such taps.
    static bool ReleasedOnOpenScreen();
    /// Whether the finger left the screen in this frame over the thing's collider, even while touch is off or the
    /// collider rests: a lesson that counts taps on the open screen still lets its character answer one.
    static bool ReleasedOver(const Object& thing);

private:
    Routine ClearWhenDone(Ref<Skeleton> skeleton, int track, float length);
};

}  // namespace tavo
