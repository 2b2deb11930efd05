#pragma once

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "games/core/level/LevelManager.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {

/// A number's final game entered directly, as the menu's level option 5 starts it, under the in-game buttons.
template <class Game>
class FinalGameTest : public AppTest {
protected:
    FinalGameTest(int number, Vec2 screen) : AppTest({.size = screen}) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {number, LevelManager::finalLevel};
        sim.engine().Launch(LevelManager::GetFinalGame(number));
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        EXPECT_TRUE(sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
    }

    static Game* game() { return Scenes::Find<Game>(); }

    static bool touchOn() {
        const Raycaster* touch = Camera::Main()->object().template Get<Raycaster>();
        return touch && touch->enabled();
    }

    void WaitForTouch() {
        ASSERT_TRUE(sim.RunUntil([] { return touchOn(); }, 10));
    }

    /// The numbers spoken so far, in English, in their order.
    std::vector<std::string> Counted() const {
        std::vector<std::string> counted;
        for (const std::string& clip : Heard("English/numbers/")) {
            counted.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return counted;
    }
};

}  // namespace tavo
