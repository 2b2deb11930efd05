#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/lessons/Number7Acquaintance.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The lesson of 7 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson7 : public AppTest {
protected:
    Lesson7() {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {7, LevelManager::lessonLevel};
        sim.engine().Launch(LevelManager::GetAcquaintanceGame(7));
        EXPECT_TRUE(sim.RunUntil([&] { return lesson() && lesson()->isLive(); }, 1));
    }

    Number7Acquaintance* lesson() { return Scenes::Find<Number7Acquaintance>(); }

    /// Does what the hand shows, and gives whether it showed anything.
    bool FollowHint() {
        lesson()->lastHint.reset();
        lesson()->GameHintLogic();
        if (!lesson()->lastHint) {
            return false;
        }
        sim.Drag(lesson()->lastHint->points[0], lesson()->lastHint->points[1]);
        sim.Run(1.5f);
        return true;
    }

    std::vector<Ref<Object>> Apples() { return GameHelper::GetChildren(lesson()->object().Child("items")); }
};

TEST_F(Lesson7, FollowingTheHintsGivesTheHedgehogSevenApplesCountedOneToSeven) {
    sim.Run(5);
    EXPECT_THAT(Heard("levels/number7/task1"), Not(IsEmpty()));
    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 7);
    }
    EXPECT_EQ(placed, 7);
    sim.Run(4);
    std::vector<std::string> counted;
    for (const std::string& clip : Heard("English/numbers/")) {
        counted.push_back(clip.substr(clip.rfind('/') + 1));
    }
    EXPECT_THAT(counted, ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson7, AnAppleLetGoFarFromHerGoesHomeAndOneDraggedCloseIsWornAtOnce) {
    sim.Run(5);
    Object& apple = *Apples().front();
    const Vec2 home = apple.position();
    sim.Drag(home, {0, -4});
    sim.Run(2);
    EXPECT_THAT(apple.position(), IsAt(home.x, home.y));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(apple));

    const Vec2 slot = lesson()->object().Child("spine/1").position();
    sim.Press(home);
    sim.SlideTo(slot, 0.5f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(apple)) << "placed before the finger is lifted";
    sim.Release();
}

TEST_F(Lesson7, TheLastTwoApplesGivenQuicklyLeaveNoHintToComeAfterTheEnd) {
    sim.Run(5);
    for (int placed = 0; placed < 5; ++placed) {
        ASSERT_TRUE(FollowHint());
    }
    // The sixth is still being counted when the seventh comes.
    for (int quick = 0; quick < 2; ++quick) {
        lesson()->lastHint.reset();
        lesson()->GameHintLogic();
        ASSERT_TRUE(lesson()->lastHint);
        sim.Drag(lesson()->lastHint->points[0], lesson()->lastHint->points[1], 0.2f);
    }
    sim.Run(25);
    EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "no hint loop runs on";
    EXPECT_EQ(lesson()->cursorSpine->color.a, 0);
}

}  // namespace
}  // namespace tavo
