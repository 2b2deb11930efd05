#pragma once

#include "engine/scene/Component.h"

namespace tavo {

/// What the back key does in the app's own scenes: in a game it leaves for the menu after a moment; in the menu it
/// closes the settings or asks whether to quit; in the intro, on the parents' page and past an open gate it keeps
/// still. Part of the persistent overlay.
class SystemButtonBack : public Component {
public:
    static constexpr float gameDelay = 0.5f;  // seconds

    void Escape();

protected:
    void OnFirstFrame() override;

private:
    Routine BackToMenu();
};

}  // namespace tavo
