#pragma once

#include "engine/skeleton/Skeleton.h"
#include "shell/sound/AudioController.h"

namespace tavo {

/// A figure of a number or sign: it loads its rig, takes its colour and tag, and makes a sound at each jump, move,
/// flip and wrong of its animations unless it is muted.
class BaseNumber : public Component {
public:
    Clip jumpSoundEffect;
    Clip moveSoundEffect;
    Clip wrongSoundEffect;
    Clip flipSoundEffect;
    AudioController* player = nullptr;
    /// The number as text, which the sum reads back.
    std::string transformTag;
    bool isMuted = false;

    Skeleton& spine() { return object().Require<Skeleton>(); }

    /// `colorID` -1 takes the colour of the number itself; `tag` "-" leaves the tag as it is.
    void SetupSkeleton(int currentNumber, int colorID = -1, const std::string& tag = "-");

    static std::string RigPath(int number);

protected:
    void OnFirstFrame() override;

private:
    void Listen();
    void OnEvent(const AnimationEvent& event);

    bool _listening = false;
};

}  // namespace tavo
