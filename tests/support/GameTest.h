#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "games/core/base/BaseGameClass.h"
#include "games/core/level/LevelManager.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {

/// A game started on its own, as the menu would start it, and a child who does what its hand shows. `Game` is the
/// scene's main component; the fixtures of the lessons and of the final games build on this one.
template <class Game>
class GameTest : public AppTest {
protected:
    GameTest(Vec2 size, int number, int level, const std::string& scene) : AppTest({.size = size}) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {number, level};
        sim.engine().Launch(scene);
    }

    static Game* game() { return Scenes::Find<Game>(); }

    static bool touchOn() {
        const Raycaster* touch = Camera::Main()->object().template Get<Raycaster>();
        return touch && touch->enabled();
    }

    /// Runs until the game takes touches, for `within` seconds at the most, and gives whether it does.
    bool TouchComesWithin(float within) {
        return sim.RunUntil([] { return touchOn(); }, within);
    }

    /// What the hand would show now, if anything.
    std::optional<BaseGameClass::Hint> AskForHint() {
        game()->lastHint.reset();
        game()->GameHintLogic();
        return game()->lastHint;
    }

    /// Does the tap or the drag that the hand shows, lets the game settle for `settle` seconds, and gives whether
    /// the hand showed anything.
    bool FollowHint(float settle = 1) {
        const auto hint = AskForHint();
        if (!hint) {
            return false;
        }
        if (hint->kind == BaseGameClass::Hint::Kind::Tap) {
            sim.Tap(hint->points.front());
        } else {
            sim.Drag(hint->points.front(), hint->points.back());
        }
        sim.Run(settle);
        return true;
    }

    /// The numbers spoken so far, in English, in their order.
    std::vector<std::string> Counted() const { return this->Said("English/numbers/"); }
};

}  // namespace tavo
