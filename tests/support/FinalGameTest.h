#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "support/FrameSheet.h"
#include "support/GameTest.h"

namespace tavo {

/// A number's final game entered directly, as the menu's level option 5 starts it, under the in-game buttons.
template <class Game>
class FinalGameTest : public GameTest<Game> {
protected:
    FinalGameTest(int number, Vec2 screen)
        : GameTest<Game>(screen, number, LevelManager::finalLevel, LevelManager::GetFinalGame(number)) {
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        EXPECT_TRUE(this->sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
    }

    using GameTest<Game>::game;
    using GameTest<Game>::touchOn;

    /// Whether the game has ended: its balloons have come.
    static bool ended() { return Scenes::Find<FinalParticles>() != nullptr; }

    void WaitForTouch(float within = 10) { ASSERT_TRUE(this->TouchComesWithin(within)); }

    /// Runs until the game takes touches again or has ended, for `within` seconds at the most.
    void WaitForTouchOrEnd(float within) {
        ASSERT_TRUE(this->sim.RunUntil([] { return touchOn() || ended(); }, within));
    }

    /// Taps where the hand shows until it shows nothing, with a shot `shotAfter` seconds after each tap, and then
    /// waits for touch to come back or for the balloons.
    void TapHintsOnto(FrameSheet& sheet, float shotAfter) {
        while (const auto hint = this->AskForHint()) {
            this->sim.Tap(hint->points.front());
            sheet.Run(shotAfter, 1);
            WaitForTouchOrEnd(10);
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
};

}  // namespace tavo
