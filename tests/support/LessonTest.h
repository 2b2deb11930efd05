#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/tween/Tween.h"
#include "support/GameTest.h"

namespace tavo {

/// A lesson entered on its own, as the host game would load it, with nobody to hand back to; and a child who does
/// what its hand shows.
template <class Lesson>
class LessonTest : public GameTest<Lesson> {
protected:
    LessonTest(int number, Vec2 size)
        : GameTest<Lesson>(size, number, LevelManager::lessonLevel, LevelManager::GetAcquaintanceGame(number)),
          _number(number) {
        EXPECT_TRUE(sim.RunUntil([&] { return lesson() && lesson()->isLive(); }, 1));
    }

    using GameTest<Lesson>::sim;
    using GameTest<Lesson>::Heard;
    using GameTest<Lesson>::AskForHint;
    using GameTest<Lesson>::FollowHint;

    static Lesson* lesson() { return GameTest<Lesson>::game(); }

    /// Runs until the lesson takes touches, for `within` seconds at the most, and gives whether it does.
    bool WaitForTouch(float within = 10) { return this->TouchComesWithin(within); }

    /// Runs until the voice has begun the lesson's task, for `within` seconds at the most, and gives whether it has.
    bool WaitForTask(float within = 10) {
        const std::string task = fmt::format("levels/number{}/task1", _number);
        return sim.RunUntil([&] { return !Heard(task).empty(); }, within);
    }

    /// From now on, keeps in `handShown` the most that the hand has shown, and forgets the hint last given.
    void WatchTheHand() {
        lesson()->lastHint.reset();
        handShown = 0;
        _watching = true;
        sim.afterFrame = [this] {
            if (const Lesson* now = lesson()) {
                handShown = std::max(handShown, now->cursorSpine->color.a);
            }
        };
    }

    /// Lets an ended lesson run on and checks that no hint comes in that time, nor since `WatchTheHand` where that
    /// came first: none given, the hand never seen, and no hint's clock left running.
    void ExpectNoHandFor(float seconds) {
        if (!_watching) {
            WatchTheHand();
        }
        sim.Run(seconds);
        EXPECT_FALSE(lesson()->lastHint) << "a hint was given";
        EXPECT_EQ(handShown, 0) << "the hand showed";
        EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "the hand's clock runs on";
    }

    /// Does the taps that the hand shows, each at the middle of the screen where nothing takes a touch, and gives
    /// each `settle` seconds; `afterEach` sees each tap's number, from 1, once it has settled.
    template <class Check>
    void TapAtTheMiddle(int taps, float settle, Check afterEach) {
        for (int tap = 1; tap <= taps; ++tap) {
            const auto hint = AskForHint();
            ASSERT_TRUE(hint) << "tap " << tap;
            EXPECT_THAT(hint->points.front(), IsAt(0, 0));
            EXPECT_THAT(Collider::At(hint->points.front()), IsEmpty()) << "the animal keeps clear of the hand";
            ASSERT_TRUE(FollowHint(settle));
            afterEach(tap);
        }
    }

    float handShown = 0;

private:
    int _number;
    bool _watching = false;
};

}  // namespace tavo
