/*
 * Plays the lesson of 13 in simulated time and checks it from outside, through the scene tree, the
 * spoken counts and the log. A tapped bird becomes a "spine" child of "croco" and settles on one
 * of the places under "poses". Because hops and counts take time, each test taps, lets the clock
 * run and only then looks, so the waits between taps are part of what is tested.
 */
#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number13Acquaintance.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 13 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson13 : public LessonTest<Number13Acquaintance> {
protected:
    Lesson13() : LessonTest(13, {1920, 1080}) {}

    Object& croco() { return lesson()->object().Child("croco"); }
    /// The riders, in the order in which they were tapped.
    std::vector<Ref<Object>> Riders() {
        // A snapshot: a bird that hops on later is missing from it, so the tests ask again after
        // each tap. The name filter skips other children, such as "poses".
        std::vector<Ref<Object>> riders;
        for (const Ref<Object>& child : croco().children()) {
            if (child->name == "spine") {
                riders.push_back(child);
            }
        }
        return riders;
    }
};

TEST_F(Lesson13, FollowingTheHintsGivesThirteenBirdsARideCountedOneToThirteen) {
    ASSERT_TRUE(WaitForTask());
    const float rest = croco().localPosition().x;
    int tapped = 0;
    while (FollowHint(2.2f)) {
        ++tapped;
        ASSERT_LE(tapped, 13);
        const std::vector<Ref<Object>> riders = Riders();
        ASSERT_EQ(riders.size(), static_cast<std::size_t>(tapped));
        // Places count from 0, taps from 1: the first bird belongs on place 0, the thirteenth on
        // place 12.
        const Vec2 place = croco().Child("poses").Child(tapped - 1).position();
        EXPECT_THAT(riders.back()->position(), IsAt(place.x, place.y)) << "bird " << tapped;
    }
    EXPECT_EQ(tapped, 13);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"));
    sim.Run(5);
    // The ride goes to the left, so the rest position comes first: 0.3 of the 10.8 units of screen
    // height is 3.24 units.
    EXPECT_NEAR(rest - croco().localPosition().x, 0.3f * 10.8f, 0.01f) << "a share of the height, not the width";
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson13, ABirdTakesATapOnlyOnceItHasLandedAndARiderTakesNone) {
    ASSERT_TRUE(WaitForTask());
    ASSERT_TRUE(FollowHint(0.05f));
    EXPECT_FALSE(AskForHint()) << "no hand while the bird hops on";
    ASSERT_TRUE(sim.RunUntil([&] { return AskForHint().has_value(); }, 3));
    // The hand is back before the next bird can be tapped, so this tap at its point must add no
    // rider.
    sim.Tap(AskForHint()->points.front());
    sim.Run(0.1f);
    EXPECT_EQ(Riders().size(), 1U) << "the next bird is still on its way";

    sim.Tap(Riders().front()->position() + Vec2{0, 0.5f});
    sim.Run(1);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    sim.Run(1);
    ASSERT_TRUE(FollowHint(2.2f));
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
}

TEST_F(Lesson13, TheNumberOverEachRiderIsItsCount) {
    ASSERT_TRUE(WaitForTask());
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(FollowHint(0.1f));
        // The number is read only after the k-th count, which comes some time after the tap.
        ASSERT_TRUE(sim.RunUntil([&] { return Counted().size() == static_cast<std::size_t>(k); }, 3));
        sim.Run(0.1f);
        const Object& number = lesson()->object().Child("numbers").Child(k - 1);
        EXPECT_EQ(number.name, std::to_string(k));
        EXPECT_NEAR(number.position().x, croco().Child("poses").Child(k - 1).position().x, 0.01f);
        // Lets the next bird arrive, or the following hint would have nothing to tap.
        sim.Run(1.5f);
    }
}

}  // namespace
}  // namespace tavo
