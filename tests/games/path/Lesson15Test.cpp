/*
 * Plays the lesson of 15 in simulated time: bricks lie on the spots under "items_pos", and a
 * tapped one becomes a "brick" child of "igloo" and flies to its place in the wall. The tests
 * compare the two sides, what is left on the snow and what stands in the wall, with the spoken
 * counts. Some let each brick settle before the next tap, others tap during a flight or while a
 * new brick still grows.
 */
#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number15Acquaintance.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 15 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson15 : public LessonTest<Number15Acquaintance> {
protected:
    Lesson15() : LessonTest(15, {1920, 1080}) {}

    Object& igloo() { return lesson()->object().Child("igloo"); }
    /// The bricks of the wall, in the order in which they were tapped.
    std::vector<Ref<Object>> Wall() {
        // The igloo's first children are the places themselves, found by index elsewhere in these
        // tests, so the bricks must be told apart by name.
        std::vector<Ref<Object>> bricks;
        for (const Ref<Object>& child : igloo().children()) {
            if (child->name == "brick") {
                bricks.push_back(child);
            }
        }
        return bricks;
    }
    int BricksOnTheSnow() {
        // Counts pictures and not spots, since a spot stays when its brick has gone. A brick that
        // is still growing counts too.
        return static_cast<int>(lesson()->object().Child("items_pos").GetAllInTree<SpriteRenderer>().size());
    }
    // The extra 0.6 s runs only if the task came; the comma then makes the whole expression true.
    bool Ready() { return WaitForTask() && (sim.Run(0.6f), true); }
};

TEST_F(Lesson15, FollowingTheHintsBuildsTheIglooOfFifteenBricksCountedOneToFifteen) {
    ASSERT_TRUE(Ready());
    EXPECT_EQ(BricksOnTheSnow(), 4);
    int tapped = 0;
    while (FollowHint(1.5f)) {
        ++tapped;
        ASSERT_LE(tapped, 15);
        // Four lie ready while the supply lasts: after tap 11 there are still 4, after tap 12 only
        // 3, and after tap 15 none.
        EXPECT_EQ(BricksOnTheSnow(), std::min(4, 15 - tapped)) << "after tap " << tapped;
        const Object& brick = *Wall().back();
        const Vec2 place = igloo().Child(tapped - 1).position();
        EXPECT_THAT(brick.position(), IsAt(place.x, place.y));
    }
    EXPECT_EQ(tapped, 15);
    EXPECT_THAT(Counted(),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"));
    sim.Run(6);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson15, EachBrickIsCountedWhenItReachesTheWallAboveTheOnesBefore) {
    ASSERT_TRUE(Ready());
    const auto first = AskForHint();
    ASSERT_TRUE(first);
    sim.Tap(first->points.front());
    EXPECT_THAT(Counted(), IsEmpty()) << "not yet: it is still flying";
    // The same point again, while the brick is in flight: it already belongs to the wall, so the
    // wall must still hold one.
    sim.Tap(first->points.front());
    sim.Run(0.05f);
    EXPECT_EQ(Wall().size(), 1U) << "the brick that flies off takes no second tap";
    ASSERT_TRUE(FollowHint(0.05f));
    const std::vector<Ref<Object>> wall = Wall();
    // Each brick is drawn one step above the one before, 101 and then 102, so that a later one
    // covers an earlier where they overlap.
    EXPECT_EQ(wall[0]->Require<SpriteRenderer>().order, 101);
    EXPECT_EQ(wall[1]->Require<SpriteRenderer>().order, 102);
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
}

TEST_F(Lesson15, NoHandComesAfterTheLastBrickWhenTheLastTwoAreTappedQuickly) {
    ASSERT_TRUE(Ready());
    // Thirteen bricks settle at leisure, which leaves exactly two for the quick taps.
    for (int k = 0; k < 13; ++k) {
        ASSERT_TRUE(FollowHint(1.5f));
    }
    for (int k = 0; k < 2; ++k) {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Tap(hint->points.front());
        sim.Run(0.1f);
    }
    EXPECT_EQ(BricksOnTheSnow(), 0);
    ExpectNoHandFor(25);
    EXPECT_EQ(Counted().size(), 15U);
}

TEST_F(Lesson15, AGrowingBrickCannotBeTappedAndThePenguinPlays) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(FollowHint(0.25f));
    const auto spots = GameHelper::GetChildren(lesson()->object().Child("items_pos"));
    // A growing brick shows as a spot that has its one child, but no collider on it yet.
    const auto growing = std::ranges::find_if(
        spots, [](const Ref<Object>& spot) { return spot->childCount() == 1 && !spot->Child(0).Get<Collider>(); });
    ASSERT_NE(growing, spots.end()) << "the new brick is still growing";
    // The tap goes to the spot itself, since no hint would point at a brick that cannot be tapped.
    sim.Tap((*growing)->position());
    sim.Run(0.1f);
    EXPECT_EQ(Wall().size(), 1U);

    Object& penguin = lesson()->object().Child("spine");
    sim.Tap(penguin.position() + Vec2{0, 1.5f});
    EXPECT_EQ(penguin.Require<Skeleton>().CurrentAnimation(), "tap");
}

}  // namespace
}  // namespace tavo
