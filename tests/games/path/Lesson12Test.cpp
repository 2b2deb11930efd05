#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number12Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 12 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson12 : public LessonTest<Number12Acquaintance> {
protected:
    explicit Lesson12(Vec2 size = {1920, 1080}) : LessonTest(12, size) {}

    Object& squirrel() { return lesson()->object().Child("spine"); }
    Object& basket() { return lesson()->object().Child("basket"); }
    /// The nuts in the basket, in the order in which they were tapped.
    std::vector<Ref<Object>> Picked() {
        std::vector<Ref<Object>> nuts;
        for (const Ref<Object>& child : basket().children()) {
            if (child->name == "nut") {
                nuts.push_back(child);
            }
        }
        return nuts;
    }
    /// Lets the lesson go on for a while, counting each time the squirrel starts to rejoice.
    void Settle(float seconds) {
        (void)sim.RunUntil(
            [&] {
                const std::string now = squirrel().Require<Skeleton>().CurrentAnimation();
                joys += now == "joy" && seen != "joy";
                seen = now;
                return false;
            },
            seconds);
    }
    bool FollowHint() {
        const auto hint = AskForHint();
        if (!hint) {
            return false;
        }
        sim.Tap(hint->points.front());
        Settle(2.5f);
        return true;
    }

    int joys = 0;
    std::string seen;
};

TEST_F(Lesson12, FollowingTheHintsPutsTwelveNutsInTheBasketCountedOneToTwelve) {
    ASSERT_TRUE(WaitForTask());
    int tapped = 0;
    while (FollowHint()) {
        ++tapped;
        ASSERT_LE(tapped, 12);
        EXPECT_EQ(joys, std::min(tapped / 3, 3)) << "she rejoices after each third nut but the last";
    }
    EXPECT_EQ(tapped, 12);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"));
    sim.Run(6);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_EQ(squirrel().Require<Skeleton>().color.a, 0);
    EXPECT_GT(Picked().back()->position().y, GameHelper::GetScreenWorldPosition(0, 1).y) << "gone with the basket";
}

TEST_F(Lesson12, TheFirstNineNutsSinkIntoTheBasketAndTheLastThreeRestOnTopInTapOrder) {
    ASSERT_TRUE(WaitForTask());
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    const std::vector<Ref<Object>> nuts = Picked();
    ASSERT_EQ(nuts.size(), 12U);
    const int front = basket().Child("front").Require<SpriteRenderer>().order;
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_LT(nuts[k]->Require<SpriteRenderer>().order, front) << "nut " << k + 1 << " is hidden in the basket";
    }
    for (int k = 0; k < 3; ++k) {
        Object& nut = *nuts[9 + static_cast<std::size_t>(k)];
        const Vec2 place = basket().Child("final_poses").Child(k).position();
        EXPECT_THAT(nut.position(), IsAt(place.x, place.y));
        EXPECT_GT(nut.Require<SpriteRenderer>().order, front);
    }
}

TEST_F(Lesson12, WhatTapsDoBesideFollowingTheHand) {
    ASSERT_TRUE(WaitForTask());
    const auto first = AskForHint();
    ASSERT_TRUE(first);

    // A nut on its way to the basket takes no second tap.
    sim.Tap(first->points.front());
    sim.Run(0.1f);
    Object& flying = *Picked().front();
    sim.Tap(flying.position());
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_EQ(std::ranges::count(Heard(), "get"), 1);

    // The squirrel plays, and takes no other tap until she has finished.
    Skeleton& spine = squirrel().Require<Skeleton>();
    sim.Tap(squirrel().position() + Vec2{0, 1.5f});
    EXPECT_EQ(spine.CurrentAnimation(), "tap");
    EXPECT_FALSE(squirrel().Require<BoxCollider>().enabled());
    sim.Run(spine.Duration("tap") + 0.1f);
    EXPECT_TRUE(squirrel().Require<BoxCollider>().enabled());

    // The branch and the empty grass count nothing.
    sim.Tap(lesson()->object().Child("branch").position());
    sim.Tap({0, -4.5f});
    sim.Run(1);
    EXPECT_THAT(Counted(), ElementsAre("1"));
}

TEST_F(Lesson12, TheHandWaitsWhileANewWaveGrowsAndNutsOfItCanBeTappedAtOnce) {
    ASSERT_TRUE(WaitForTask());
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    const auto third = AskForHint();
    ASSERT_TRUE(third);
    sim.Tap(third->points.front());
    lesson()->lastHint.reset();
    sim.Run(9);
    EXPECT_FALSE(lesson()->lastHint) << "the loop starts again only once the wave has grown";
    sim.Run(5);
    EXPECT_TRUE(lesson()->lastHint);

    // Three quick taps on the new wave count four, five and six, and only the sixth brings another.
    for (int k = 0; k < 3; ++k) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Tap(hint->points.front());
        sim.Run(0.2f);
    }
    Settle(6);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_EQ(joys, 1);
    EXPECT_TRUE(AskForHint()) << "the third wave has grown";
}

TEST_F(Lesson12, NoHandComesAfterTheLastNutWhenTheLastThreeAreTappedQuickly) {
    ASSERT_TRUE(WaitForTask());
    for (int k = 0; k < 9; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    for (int k = 0; k < 3; ++k) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Tap(hint->points.front());
        sim.Run(0.1f);
    }
    ExpectNoHandFor(25);
    EXPECT_EQ(Counted().size(), 12U);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson12-<width>.png".
using Lesson12Frames = SheetTest<Lesson12>;

TEST_P(Lesson12Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 5, 4, 3);
    sheet.Run(3.5f, 5);
    (void)WaitForTask();
    for (int k = 1; k <= 12; ++k) {
        const auto hint = AskForHint();
        if (!hint) {
            break;
        }
        sim.Tap(hint->points.front());
        sim.Run(0.3f);
        if (k % 3 != 2) {
            sheet.Capture();
        }
        Settle(2.2f);
    }
    for (int k = 0; k < 6 && !sheet.full(); ++k) {
        sim.Run(0.6f);
        sheet.Capture();
    }
    sheet.Save(SheetName("lesson12"));
}

INSTANTIATE_TEST_SUITE_P(Lesson12, Lesson12Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
