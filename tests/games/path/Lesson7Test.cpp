#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number7Acquaintance.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 7 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson7 : public LessonTest<Number7Acquaintance> {
protected:
    Lesson7() : LessonTest(7, {1920, 1080}) {}

    /// Each followed drag is given this long to settle.
    bool FollowHint() { return LessonTest::FollowHint(1.5f); }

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
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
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
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Drag(hint->points[0], hint->points[1], 0.2f);
    }
    ExpectNoHandFor(25);
}

}  // namespace
}  // namespace tavo
