#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number19Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 19 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson19 : public LessonTest<Number19Acquaintance> {
protected:
    explicit Lesson19(Vec2 size = {1920, 1080}) : LessonTest(19, size) {}

    /// Each followed drag is given this long to land.
    bool FollowHint(float settle = 1.5f) { return LessonTest::FollowHint(settle); }

    Object& deer() { return lesson()->object().Child("spine"); }
    Skeleton& skeleton() { return deer().Require<Skeleton>(); }
    Object& gift(int k) { return *lesson()->object().Find("items/gift" + std::to_string(k)); }
    Object& place(int p) { return lesson()->object().Child("poses/place" + std::to_string(p)); }
    /// A gift is on a stump, wherever it has gone since.
    Object& waiting(int k) {
        for (int p = 1; p <= 3; ++p) {
            if (Object* found = place(p).Find("gift" + std::to_string(k))) {
                return *found;
            }
        }
        Object* elsewhere = lesson()->object().Find("gift" + std::to_string(k));
        return elsewhere ? *elsewhere : gift(k);
    }
    Vec2 dropPoint() { return skeleton().BonePosition("position_gifts"); }
};

TEST_F(Lesson19, NineGiftsFallByThemselvesCountedAsTheyLandHalfASecondApart) {
    ASSERT_TRUE(WaitForTask(15));
    EXPECT_EQ(Counted(), Numbers(1, 9));
    const std::vector<double> times = HeardAt("English/numbers/");
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times[0], 1 + skeleton().Duration("appear") + 1, 0.02) << "a second after it began to fall";
    for (std::size_t k = 1; k < times.size(); ++k) {
        EXPECT_NEAR(times[k] - times[k - 1], 0.5, 0.02);
    }
    EXPECT_EQ(skeleton().Attachment("active_numbers"), "num9");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(skeleton().Attachment("active_slot" + std::to_string(k)), std::to_string(k)) << "the stack shows it";
        EXPECT_EQ(gift(k).Require<SpriteRenderer>().color.a, 0);
    }
    EXPECT_EQ(skeleton().Attachment("active_slot10"), "");
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(GameHelper::IsObjectInstalled(place(p))) << "the first wave waits on every stump";
    }
}

TEST_F(Lesson19, FollowingTheHintsBringsTenMoreCountedOnToNineteen) {
    ASSERT_TRUE(WaitForTask(15));
    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 10);
    }
    EXPECT_EQ(placed, 10);
    sim.Run(6);
    EXPECT_EQ(Counted(), Numbers(1, 19));
    EXPECT_EQ(skeleton().Attachment("active_numbers"), "num19");
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(skeleton().Attachment("active_slot" + std::to_string(k)), std::to_string(k));
    }
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(skeleton().CurrentAnimation(), "disapear");
}

TEST_F(Lesson19, AGiftGoesToThePlaceOfItsOwnNameWhileTheVoiceCountsOn) {
    ASSERT_TRUE(WaitForTask(15));
    Object& twelfth = waiting(12);
    sim.Drag(twelfth.position(), dropPoint());
    sim.Run(1.5f);
    EXPECT_LT(Distance(twelfth.position(), skeleton().BonePosition("active_bone12")), 0.05f)
        << "the deer breathes, and its stack sways a little with it";
    EXPECT_EQ(skeleton().Attachment("active_slot12"), "12");
    EXPECT_EQ(skeleton().Attachment("active_slot10"), "");
    EXPECT_EQ(Counted().back(), "10");
    EXPECT_EQ(skeleton().Attachment("active_numbers"), "num10");
}

TEST_F(Lesson19, AGiftLetGoAwayFromTheStackGoesBackToItsStumpAndTheHandComesBack) {
    ASSERT_TRUE(WaitForTask(15));
    Object& tenth = waiting(10);
    const Vec2 home = tenth.position();
    const Vec2 away = home + Vec2{3, 1};
    ASSERT_GE(Distance(away, dropPoint()), 0.24f * 10.8f);
    sim.Drag(home, away);
    const float back = 2 * Distance(away, home) / 10.8f;
    sim.Run(back + 0.05f);
    EXPECT_THAT(tenth.position(), IsAt(home.x, home.y));
    EXPECT_NEAR(tenth.scale().x, 1, 1e-3) << "as large as on its stump";
    EXPECT_NEAR(tenth.rotation(), 0, 1e-3);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(tenth));
    EXPECT_EQ(Counted().size(), 9U);
    lesson()->lastHint.reset();
    sim.Run(9.5f - back);
    EXPECT_FALSE(lesson()->lastHint) << "the hand waits ten seconds after the miss";
    sim.Run(1);
    ASSERT_TRUE(lesson()->lastHint);
    EXPECT_THAT(lesson()->lastHint->points[0], IsAt(home.x, home.y));
}

TEST_F(Lesson19, AGiftIsTakenOnlyWhenLetGoWithinAQuarterOfTheScreenOfTheStacksMiddle) {
    ASSERT_TRUE(WaitForTask(15));
    const float h = 10.8f;
    for (const auto& [k, reach, taken] : {std::tuple{10, 0.25f, false}, {10, 0.23f, true}, {11, 0.2f, true}}) {
        Object& gift = waiting(k);
        sim.Drag(gift.position(), dropPoint() + Vec2{-reach * h, 0});
        sim.Run(2);
        EXPECT_EQ(GameHelper::IsObjectInstalled(gift), taken) << "gift " << k << " let go " << reach << " away";
    }
    EXPECT_EQ(Counted(), Numbers(1, 11));
}

// The wave's other gifts wait after one is given, and so does the hand that shows them.
TEST_F(Lesson19, WavesComeOnlyWhenAllThreeAreOnTheStackAndTheLastComesAlone) {
    ASSERT_TRUE(WaitForTask(15));
    ASSERT_TRUE(FollowHint());
    lesson()->lastHint.reset();
    sim.Run(10);
    ASSERT_TRUE(lesson()->lastHint) << "the hand shows the next gift of the wave";
    ASSERT_TRUE(FollowHint());
    EXPECT_EQ(waiting(13).parent()->name, "items") << "not before the third";
    ASSERT_TRUE(FollowHint());
    sim.Run(1);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(GameHelper::IsObjectInstalled(place(p)));
    }
    EXPECT_EQ(waiting(13).parent(), &place(1));
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    sim.Run(1);
    EXPECT_EQ(waiting(19).parent(), &place(2)) << "the last gift waits alone in the middle";
    EXPECT_FALSE(GameHelper::IsObjectInstalled(place(1)));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(place(3)));
}

TEST_F(Lesson19, TwoGiftsGivenQuicklyAreCountedInTheOrderTheyLand) {
    ASSERT_TRUE(WaitForTask(15));
    // The first jumps far, from the stack's edge to its top; the second a short way, to the bottom row.
    Object& far = waiting(11);
    Object& near = waiting(10);
    sim.Drag(far.position(), dropPoint() + Vec2{0, -2.4f}, 0.2f);
    sim.Drag(near.position(), dropPoint(), 0.2f);
    sim.Run(3);
    EXPECT_EQ(Counted(), Numbers(1, 11));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(far));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(near));
}

TEST_F(Lesson19, TheDeerPlaysWhenTappedAndIsNeverPickedUpNorIsAGiftOnItsStack) {
    ASSERT_TRUE(WaitForTask(15));
    const Vec2 onTheStack = skeleton().BonePosition("active_bone5");
    const Vec2 before = deer().position();
    sim.Drag(onTheStack, onTheStack + Vec2{-3, -2});
    EXPECT_THAT(deer().position(), IsAt(before.x, before.y));
    EXPECT_LT(Distance(gift(5).position(), onTheStack), 0.05f);
    sim.Run(1.5f);
    sim.Tap(onTheStack);
    EXPECT_EQ(skeleton().CurrentAnimation(), "tap");
    EXPECT_FALSE(deer().Require<BoxCollider>().enabled());
    sim.Run(skeleton().Duration("tap") + 0.1f);
    EXPECT_TRUE(deer().Require<BoxCollider>().enabled());
}

// Touch goes off with the last gift, so that a tap cannot stop the deer on its way out.
TEST_F(Lesson19, NothingCanBeTouchedAfterTheLastGiftIsGiven) {
    ASSERT_TRUE(WaitForTask(15));
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(sim.RunUntil([&] { return AskForHint().has_value(); }, 3));
        ASSERT_TRUE(FollowHint(0.3f));
    }
    sim.Run(2.5f);
    sim.Tap(deer().position() + Vec2{0, 2});
    EXPECT_EQ(skeleton().CurrentAnimation(), "disapear");
    ExpectNoHandFor(25);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson19-<width>.png".
using Lesson19Frames = SheetTest<Lesson19>;

TEST_P(Lesson19Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 5, 3);
    for (const float wait : {1.2f, 0.6f, 1.4f, 1.0f, 1.5f, 2.0f}) {
        sim.Run(wait);
        sheet.Capture();
    }
    (void)WaitForTask(15);
    sim.Run(1);
    sheet.Capture();
    for (int k = 1; k <= 10; ++k) {
        const auto hint = AskForHint();
        if (!hint) {
            break;
        }
        sheet.Drag(hint->points[0], hint->points[1], 0.25f, k == 1 || k == 4);
        sim.Run(0.3f);
        if (k % 3 != 2) {
            sheet.Capture();
        }
        sim.Run(1.2f);
    }
    sheet.Run(3, 3);
    sheet.Save(SheetName("lesson19"));
}

INSTANTIATE_TEST_SUITE_P(Lesson19, Lesson19Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
