#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number14Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The bowl has risen and the tap waits for the first drop.
constexpr float untilReady = 2;
/// A drop takes this long to fall, and the tap waits for it.
constexpr float dropTime = 0.7f;

/// The lesson of 14 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson14 : public LessonTest<Number14Acquaintance> {
protected:
    explicit Lesson14(Vec2 size = {1920, 1080}) : LessonTest(14, size) {}

    Object& bowl() { return lesson()->object().Child("slot"); }
    Object& surface() { return bowl().Child("water_top"); }
    /// Named for the way it faces, once it has turned.
    Skeleton& fish() { return *bowl().GetInTree<Skeleton>(); }
    Vec2 onTheFish() { return fish().object().Require<Collider>().bounds().centre(); }
};

class Lesson14Screens : public Lesson14, public testing::WithParamInterface<Vec2> {
protected:
    Lesson14Screens() : Lesson14(GetParam()) {}
};

TEST_P(Lesson14Screens, FollowingTheHandFillsTheBowlDropByDropCountedOneToFourteen) {
    sim.Run(untilReady);
    EXPECT_THAT(Heard("levels/number14/task1"), Not(IsEmpty()));
    const float start = surface().position().y;
    for (int drop = 1; drop <= 14; ++drop) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        EXPECT_THAT(hint->points.front(), IsAt(0, 0));
        EXPECT_THAT(Collider::At(hint->points.front()), IsEmpty()) << "the fish keeps clear of the hand";
        ASSERT_TRUE(FollowHint(dropTime));
    }
    sim.Run(0.2f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"));
    EXPECT_NEAR(surface().position().y - start, 0.14f * 10.8f, 1e-3f);

    // The surface line spans the bowl at the height of the fourteenth drop, inside its glass.
    const Vec2 glass = GameHelper::SizeOfSpriteRenderer(bowl().Child("aquarium"));
    const float height = 14 * 0.025f * glass.y;
    const float chord = 2 * std::sqrt(glass.x * glass.x / 4 - height * height);
    const Object& line = surface().Child("top");
    EXPECT_NEAR(line.scale().x, chord / GameHelper::SizeOfSpriteRenderer(line).x - 0.17f, 1e-3f);

    FollowHint(0.5f);
    EXPECT_EQ(Counted().size(), 14U) << "a fifteenth tap lets no drop fall";
    sim.Run(4);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_LT(bowl().position().y, -5.4f) << "the bowl went down out of sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson14Screens, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}));

TEST_F(Lesson14, TwoQuickTapsLetOneDropFallCountedAsItLandsAndATapOnTheFishLetsNone) {
    sim.Run(untilReady);
    sim.Tap({0, 0});
    sim.Run(0.1f);
    sim.Tap({3, 2});
    sim.Run(0.35f);
    EXPECT_THAT(Counted(), IsEmpty()) << "the drop is still falling";
    sim.Run(0.15f);
    EXPECT_THAT(Counted(), ElementsAre("1"));

    sim.Tap(onTheFish());
    sim.Run(dropTime);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_EQ(Heard("right").size(), 1U);
}

TEST_F(Lesson14, OnceItHasTurnedTheFishSomersaultsWhenTappedAndSwimsOnWhileTheCountGoesOn) {
    sim.Run(untilReady);
    Skeleton& swimmer = fish();
    sim.Tap(onTheFish());
    EXPECT_EQ(swimmer.CurrentAnimation(2), "") << "no trick before it has turned";

    ASSERT_TRUE(sim.RunUntil([&] { return swimmer.object().name != "fish"; }, 9));
    const std::string facing = swimmer.object().name;
    sim.Tap(onTheFish());
    EXPECT_EQ(swimmer.CurrentAnimation(2), facing + "_flip");
    FollowHint(dropTime);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    sim.Run(1);
    EXPECT_EQ(swimmer.CurrentAnimation(2), "") << "the trick's track is cleared when it ends";
    EXPECT_EQ(swimmer.CurrentAnimation(), "idle");
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson14-<width>.png".
class Lesson14Frames : public Lesson14Screens {};

TEST_P(Lesson14Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 5, 6, 4);
    for (int i = 0; i < 4; ++i) {
        sim.Run(untilReady / 4);
        sheet.Capture();
    }
    for (int drop = 1; drop <= 14; ++drop) {
        sim.Tap({0, 0});
        sim.Run(drop % 3 == 1 ? 0.3f : dropTime);
        if (drop % 3 == 1) {
            sheet.Capture();
            sim.Run(dropTime - 0.3f);
        }
        sheet.Capture();
    }
    while (!sheet.full()) {
        sim.Run(0.4f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("lesson14-{}.png", static_cast<int>(GetParam().x)));
}

INSTANTIATE_TEST_SUITE_P(Screens, Lesson14Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}));

}  // namespace
}  // namespace tavo
