#include <cstdlib>

#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/lessons/Number4Acquaintance.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 4 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson4 : public LessonTest<Number4Acquaintance> {
protected:
    explicit Lesson4(Vec2 size = {1920, 1080}) : LessonTest(4, size) {
        carrots = GameHelper::GetChildren(lesson()->object().Child("items"));
    }

    /// Each followed drag is given this long to settle.
    bool FollowHint(float settle = 2) { return LessonTest::FollowHint(settle); }

    Object& Rabbit() { return lesson()->object().Child("spine"); }
    /// Counted from 1, as the rabbit's places are. A carrot given to the rabbit moves to its place.
    Object& Carrot(int k) { return *carrots.at(k - 1); }
    Object& Place(int k) { return Rabbit().Child(std::to_string(k)); }

    std::vector<Ref<Object>> carrots;
};

TEST_F(Lesson4, FollowingTheHintsGivesTheRabbitFourCarrotsCountedOneToFour) {
    sim.Run(5);
    EXPECT_THAT(Heard("levels/number4/task1"), Not(IsEmpty()));
    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 4);
    }
    EXPECT_EQ(placed, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Carrot(k).parent(), &Place(k)) << "carrot " << k << " is in the rabbit's arms, in turn";
    }
    const Vec2 start = Rabbit().position();
    sim.Run(4);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_LT(Rabbit().position().x, start.x - 5) << "it rolls away to the left";
    EXPECT_NEAR(Rabbit().rotation(), 40, 0.5f);
    EXPECT_EQ(lesson()->object().Child("ground-1").scale(), Vec2{}) << "the earth has sunk away";
}

TEST_F(Lesson4, ACarrotLetGoShortOfTheRabbitGoesBackIntoTheGround) {
    sim.Run(5);
    Object& carrot = Carrot(2);
    const Vec2 home = carrot.position();
    sim.Drag(home, home + Vec2{2, 1});
    sim.Run(3);
    EXPECT_THAT(carrot.position(), IsAt(home.x, home.y));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(carrot));
    EXPECT_NEAR(carrot.scale().x, 0.7f, 1e-3f);
    EXPECT_EQ(carrot.Require<Skeleton>().order, 20) << "behind the heaped front of its patch again";
    EXPECT_TRUE(AskForHint()) << "and the hand still has it to show";
    EXPECT_THAT(Counted(), IsEmpty());
}

TEST_F(Lesson4, ACarrotBroughtToTheRabbitGoesToItsFirstFreePlaceAtOnce) {
    sim.Run(5);
    sim.Drag(Carrot(1).position(), Place(1).position());
    sim.Run(2);
    ASSERT_TRUE(GameHelper::IsObjectInstalled(Place(1)));

    // Brought to its feet, which are nearer the second place than the third, a carrot still takes the second.
    sim.Press(Carrot(3).position());
    sim.SlideTo(Rabbit().position(), 0.5f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(Carrot(3))) << "placed before the finger is lifted";
    sim.Release();
    sim.Run(0.5f);
    EXPECT_EQ(Carrot(3).parent(), &Place(2));
}

TEST_F(Lesson4, NoHintComesOnceTheLastCarrotIsGivenWhileTheOneBeforeIsStillBeingCounted) {
    sim.Run(5);
    ASSERT_TRUE(FollowHint());
    ASSERT_TRUE(FollowHint());
    // The third placement restarts the hints when it has been counted, which is after the fourth.
    ASSERT_TRUE(FollowHint(0.1f));
    ASSERT_TRUE(FollowHint(0.1f));
    lesson()->lastHint.reset();
    sim.Run(25);
    EXPECT_FALSE(lesson()->lastHint);
    EXPECT_EQ(lesson()->cursorSpine->color.a, 0);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(Lesson4, ATapOnTheRabbitGigglesOverWhatItDoesAndASecondTapMeanwhileDoesNothing) {
    sim.Run(5);
    sim.Tap(Rabbit().position() + Vec2{0, 2});
    const auto& rabbit = Rabbit().Require<Skeleton>();
    EXPECT_EQ(rabbit.CurrentAnimation(2), "tap");
    EXPECT_EQ(rabbit.CurrentAnimation(), "idle");
    sim.Run(0.3f);
    const std::size_t giggles = Heard("emotions/").size();
    EXPECT_GT(giggles, 0U);
    sim.Tap(Rabbit().position() + Vec2{0, 2});
    sim.Run(0.2f);
    EXPECT_EQ(Heard("emotions/").size(), giggles);
    sim.Run(1);
    EXPECT_EQ(rabbit.CurrentAnimation(2), "") << "the tap no longer holds the bones that it keys";
    sim.Tap(Rabbit().position() + Vec2{0, 2});
    EXPECT_EQ(rabbit.CurrentAnimation(2), "tap");
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson4-<width>.png".
using Lesson4Frames = SheetTest<Lesson4>;

TEST_P(Lesson4Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 4, 3);
    float elapsed = 0;
    for (const float moment : {0.3f, 0.9f, 1.9f, 2.6f, 3.4f}) {
        sim.Run(moment - std::exchange(elapsed, moment));
        sheet.Capture();
    }
    sim.Run(5 - elapsed);
    while (const auto hint = AskForHint()) {
        sheet.Drag(hint->points[0], hint->points[1], 0.25f);
        sim.Run(0.6f);
        sheet.Capture();
        sim.Run(1.4f);
    }
    sheet.Run(2.1f, 3);
    sheet.Save(SheetName("lesson4"));
}

INSTANTIATE_TEST_SUITE_P(Lesson4, Lesson4Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
