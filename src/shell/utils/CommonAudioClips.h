#pragma once

#include "engine/scene/Component.h"

namespace tavo::inline AppUtils {

/// The clips that the interface shares, set in scene data for whoever holds a reference to it.
class CommonAudioClips : public Component {
public:
    Clip clickClip;
    Clip parentalGateNumberClickClip;
    Clip parentalGateRightClip;
    Clip parentalGateWrongClip;

    void Describe(Fields& fields) override {
        fields("clickClip", clickClip);
        fields("parentalGateNumberClickClip", parentalGateNumberClickClip);
        fields("parentalGateRightClip", parentalGateRightClip);
        fields("parentalGateWrongClip", parentalGateWrongClip);
    }
};

}  // namespace tavo::inline AppUtils
