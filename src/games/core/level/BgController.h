#pragma once

#include "engine/scene/Scenes.h"

namespace tavo {

/// Keeps the first background that carries it for the rest of the run; later ones remove themselves.
class BgController : public Component {
protected:
    void OnFirstFrame() override {
        if (Scenes::Find<BgController>() == this) {
            object().KeepAcrossScenes();
        } else {
            object().Destroy();
        }
    }
};

}  // namespace tavo
