/*
 * Plays a lesson's clips, answers skeleton events with them, and runs one-shot animations that
 * clean up after themselves. Named sounds, random takes and "sound" events without a `play`
 * function all end in `PlayEffect`, which stays silent without a clip or an audio controller.
 */
#include "games/core/lesson/Lesson.h"

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "games/core/helpers/GameHelper.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {

void Lesson::Describe(Fields& fields) { fields("sounds", sounds); }

void Lesson::PlaySound(std::string_view name) const { PlayEffect(PlayFromList(name, sounds)); }

void Lesson::PlaySoundTake(std::string_view name, int takes) const {
    // The upper bound is exclusive: 3 takes draw from 1 to 3.
    PlaySound(std::string(name) + std::to_string(Random::Range(1, takes + 1)));
}

void Lesson::PlayEffect(const Clip& clip) const {
    if (clip && audioController) {
        SoundsPlayerCustom::PlaySoundAlternate(*audioController, clip, true, 1, false);
    }
}

void Lesson::ListenTo(Skeleton& skeleton, std::function<void(std::string_view)> play) {
    skeleton.onEvent.Subscribe(*this, [this, play = std::move(play)](const AnimationEvent& event) {
        if (event.name != "sound") {
            return;
        }
        if (play) {
            play(event.text);
        } else {
            PlaySound(event.text);
        }
    });
}

Object* Lesson::FirstFree(const std::vector<Ref<Object>>& objects) {
    // Empty references in the list are skipped like solved objects; if nothing is left, the result
    // is null.
    const auto free = std::ranges::find_if(
        objects, [](const Ref<Object>& object) { return object && !GameHelper::IsObjectInstalled(*object); });
    return free == objects.end() ? nullptr : free->get();
}

float Lesson::PlayOver(Skeleton& skeleton, int track, std::string_view animation) {
    GameHelper::SetAnimation(skeleton, track, animation, false);
    const float length = skeleton.Duration(animation);
    StartRoutine(ClearWhenDone(&skeleton, track, length));
    return length;
}

/// A later playing of the same one-shot is not finished yet, and clears the track itself when it is.
Routine Lesson::ClearWhenDone(Ref<Skeleton> skeleton, int track, float length) {
    co_await Wait(length);
    // The skeleton may have gone during the wait, so it is tested before its track is read.
    if (!skeleton) {
        co_return;
    }
    // If a 2-second one-shot is started again after 1 second, the first routine wakes at 2, finds
    // the new entry unfinished and leaves it; the second clears it at 3.
    if (const TrackEntry* entry = skeleton->CurrentEntry(track); entry && entry->finished()) {
        skeleton->ClearTrack(track);
    }
}

bool Lesson::ReleasedOver(const Object& thing) {
    const auto* collider = thing.Get<Collider>();
    return Input::pointerWentUp() && collider &&
           collider->Contains(GameHelper::ConvertScreenToWorld(Input::pointerPosition()));
}

bool Lesson::ReleasedOnOpenScreen() { return Input::pointerWentUp() && !IsPointerOverUIObject(); }

}  // namespace tavo
