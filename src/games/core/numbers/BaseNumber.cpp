/*
 * Dresses a figure in its rig, colour and tag, and turns its animation events into sounds.
 * `SetupSkeleton` and the first frame both end in `Listen`, so they may come in either order.
 * Events stay silent until the first frame has set `player`, after the clips are loaded.
 */
#include "games/core/numbers/BaseNumber.h"

#include "engine/scene/Object.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {

std::string BaseNumber::RigPath(int number) { return fmt::format("spine/numbers/spine number{}_SkeletonData", number); }

void BaseNumber::OnFirstFrame() {
    // Each path is drawn at random when read, so the figure keeps the takes drawn here.
    jumpSoundEffect = LoadClip(NumbersAnimationData::soundJump());
    moveSoundEffect = LoadClip(NumbersAnimationData::soundMove());
    wrongSoundEffect = LoadClip(NumbersAnimationData::soundWrong());
    flipSoundEffect = LoadClip(NumbersAnimationData::soundFlip());
    transformTag = object().tag;
    Listen();
    player = &AudioManager::controller();
}

void BaseNumber::SetupSkeleton(int currentNumber, int colorID, const std::string& tag) {
    Log::Debug("spine number{}_SkeletonData", currentNumber);
    spine().SetRig(LoadRig(RigPath(currentNumber)));
    // For number 7, a `colorID` of -1 gives the colour of 7, and a `colorID` of 3 that of 3.
    spine().color = NumbersAnimationData::GetNumberColor(colorID == -1 ? currentNumber : colorID);
    if (tag != "-") {
        object().tag = tag;
        transformTag = tag;
    }
    Listen();
}

/// The skeleton keeps its subscribers through a change of rig, so one subscription serves every rig it is given.
void BaseNumber::Listen() {
    // The exchange returns the old flag, so only the first call subscribes.
    if (!std::exchange(_listening, true)) {
        spine().onEvent.Subscribe(*this, [this](const AnimationEvent& event) { OnEvent(event); });
    }
}

void BaseNumber::OnEvent(const AnimationEvent& event) {
    if (isMuted || !player) {
        return;
    }
    // The event's text picks the clip; an unknown text gives null and no sound.
    const Clip* clip = event.text == "jump"    ? &jumpSoundEffect
                       : event.text == "flip"  ? &flipSoundEffect
                       : event.text == "move"  ? &moveSoundEffect
                       : event.text == "wrong" ? &wrongSoundEffect
                                               : nullptr;
    if (clip) {
        SoundsPlayerCustom::PlaySoundAlternate(*player, *clip, true, 1, false);
    }
}

}  // namespace tavo
