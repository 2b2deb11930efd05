#pragma once

#include "engine/resources/Resources.h"
#include "games/core/base/BaseGameClass.h"
#include "games/core/level/LevelManager.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {

/// A lesson entered on its own, as the host game would load it, with nobody to hand back to; and a child who does
/// what its hand shows.
template <class Lesson>
class LessonTest : public AppTest {
protected:
    LessonTest(int number, Vec2 size) : AppTest({.size = size}) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {number, LevelManager::lessonLevel};
        sim.engine().Launch(LevelManager::GetAcquaintanceGame(number));
        EXPECT_TRUE(sim.RunUntil([&] { return lesson() && lesson()->isLive(); }, 1));
    }

    Lesson* lesson() { return Scenes::Find<Lesson>(); }

    /// What the hand would show now, if anything.
    std::optional<BaseGameClass::Hint> AskForHint() {
        lesson()->lastHint.reset();
        lesson()->GameHintLogic();
        return lesson()->lastHint;
    }

    /// Does the tap or the drag that the hand shows, lets the lesson settle, and gives whether the hand showed
    /// anything.
    bool FollowHint(float settle) {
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

    /// The voice's counting, as the numbers it said.
    std::vector<std::string> Counted() const {
        std::vector<std::string> counted;
        for (const std::string& clip : Heard("English/numbers/")) {
            counted.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return counted;
    }
};

}  // namespace tavo
