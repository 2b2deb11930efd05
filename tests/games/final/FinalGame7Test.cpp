/*
 * Plays the rainbow game, in which a bee flies to the stripe tapped, paints it and returns to its
 * place. The stripes are due in the order 1 to 7, and the bee carries the number and colour of the
 * one due as a slot attachment and a slot colour. Touch comes back when a round is over, so the
 * tests wait for it before they tap again or compare positions. One screen height of flight takes
 * one second, which the timing checks build on.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game7/FinalGame7.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

/// The final game of 7 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame7Test : public FinalGameTest<FinalGame7> {
protected:
    explicit FinalGame7Test(Vec2 screen = {1920, 1080}) : FinalGameTest(7, screen) {}

    Skeleton& bee() { return game()->object().Child("spine").Require<Skeleton>(); }
    Object& stripe(int number) { return game()->object().Child("items/" + std::to_string(number)); }
    float paintAlpha(int number) { return stripe(number).Child("paint").Require<SpriteRenderer>().color.a; }
    // Hints point here, but a stripe can be tapped anywhere on its band, as the flight test does.
    Vec2 target(int number) { return stripe(number).Child("target").position(); }

    /// Taps where the hand shows, and gives whether it showed anything.
    bool FollowHint() { return FinalGameTest::FollowHint(0) && TouchComesWithin(10); }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame7Test, FollowingTheHintsPaintsTheStripesOneToSevenAndEndsInBalloons) {
    // A second into the opening the rainbow is still out of sight; touch comes on later.
    sim.Run(1);
    EXPECT_LT(stripe(1).position().y, -Screen::worldSize().y / 2) << "the rainbow waits below the screen";
    WaitForTouch(5);
    EXPECT_THAT(Heard("levels/number7/task5"), Not(IsEmpty()));
    EXPECT_EQ(bee().Attachment("active_numbers"), "active_number_1") << "before the first tap";
    EXPECT_EQ(bee().SlotColor("active_paint"), Color::Bytes(236, 220, 75));

    int painted = 0;
    // Ends when no hint is given or when touch stays off for ten seconds. The count of 7 below
    // tells a full game from one that stuck.
    while (FollowHint()) {
        ++painted;
        ASSERT_LE(painted, 7);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(stripe(painted)));
        // Touch may return while the paint is still coming in, so some alpha is enough here; full
        // alpha is checked after the loop.
        EXPECT_GT(paintAlpha(painted), 0) << painted;
    }
    EXPECT_EQ(painted, 7);
    for (int number = 1; number <= 7; ++number) {
        EXPECT_EQ(paintAlpha(number), 1) << number;
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    // There is no eighth stripe to move on to, so number and colour stay at those of stripe 7.
    EXPECT_EQ(bee().Attachment("active_numbers"), "active_number_7") << "the last number stays until it leaves";
    EXPECT_EQ(bee().SlotColor("active_paint_blop"), Color::Bytes(98, 202, 201));
    EXPECT_EQ(Heard("compliments/").size(), 1U);

    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 6));
    EXPECT_THAT(Heard("fanfars"), Not(IsEmpty()));
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_TRUE(touchOn()) << "for the balloons";
    EXPECT_FALSE(game()->enabled());
    EXPECT_LT(stripe(1).position().y, -Screen::worldSize().y / 2) << "the rainbow has sunk";
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame7Test, AWrongStripeMakesTheBeeShakeItsHeadAndChangesNothing) {
    WaitForTouch(6);
    const Vec2 rest = bee().object().position();
    sim.Run(3);
    sim.Tap(target(3));
    sim.Step();
    EXPECT_EQ(bee().CurrentAnimation(), "wrong");
    EXPECT_TRUE(game()->lastHint == std::nullopt) << "the hint waits ten seconds again";
    sim.Run(2);
    EXPECT_EQ(bee().CurrentAnimation(), "idle");
    EXPECT_FALSE(GameHelper::IsObjectInstalled(stripe(3)));
    EXPECT_EQ(paintAlpha(3), 0);
    EXPECT_THAT(bee().object().position(), IsAt(rest.x, rest.y));
    EXPECT_THAT(Heard("wrong"), IsEmpty()) << "only the bee tells it";

    sim.Run(8.5f);
    // The 2 s above and these 8.5 s make 10.5 s since the wrong tap.
    ASSERT_TRUE(game()->lastHint) << "ten seconds after the wrong tap";
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(target(1).x, target(1).y)) << "stripe 1 is still due";
}

TEST_F(FinalGame7Test, TheBeeFliesToTheVeryPointTappedAndBackAndAFartherTapTakesLonger) {
    WaitForTouch(6);
    const Vec2 rest = bee().object().position();
    // Down the left leg of stripe 1, well away from its number: the rainbow's centre is 5.8 under the middle of
    // the screen, and stripe 1 runs 6.21 to 7.14 around it.
    const Vec2 far = Vec2{0, -5.8f} + Vec2{-0.866f, 0.5f} * 6.675f;
    // The point works out at about (-5.78, -2.46), with 6.675 halfway between the band's two
    // radii. This makes sure that stripe 1 is the first thing hit there, or the flight below would
    // prove nothing.
    ASSERT_EQ(Collider::At(far).front()->object().name, "1");
    sim.Tap(far);
    // Distance over screen height gives the seconds: half a screen height, for example, takes 0.5
    // s.
    const float farFlight = Distance(rest, far) / Screen::worldSize().y;
    // The extra 0.05 s allows for whole frames, and it is short enough to find the bee still at
    // the stripe.
    sim.Run(farFlight + 0.05f);
    EXPECT_THAT(bee().object().position(), IsAt(far.x, far.y));
    EXPECT_EQ(bee().CurrentAnimation(), "drop");
    WaitForTouch(6);
    EXPECT_THAT(bee().object().position(), IsAt(rest.x, rest.y));

    // Stripe 2 at its number, just under the bee.
    sim.Tap(target(2));
    float near = 0;
    // Adds up frame times until the bee is within a thousandth of a unit. The limit inside also
    // ends the loop if it never gets there.
    while (Distance(bee().object().position(), target(2)) > 1e-3f) {
        sim.Step();
        near += Simulation::frameTime;
        ASSERT_LT(near, farFlight);
    }
}

TEST_F(FinalGame7Test, TheBeeTakesATapBetweenRoundsButNoStripeIsTakenTwice) {
    WaitForTouch(6);
    // Aims 1.5 units above the bee's own position, where its collider takes the tap.
    sim.Tap(bee().object().position() + Vec2{0, 1.5f});
    sim.Step();
    EXPECT_EQ(bee().CurrentAnimation(), "tap");
    EXPECT_FALSE(bee().object().Require<Collider>().enabled()) << "no second tap while it plays";
    sim.Run(1.5f);
    EXPECT_TRUE(bee().object().Require<Collider>().enabled());

    sim.Tap(target(1));
    WaitForTouch(6);
    // Taken once the round is over, so the sounds of painting stripe 1 are already in the count.
    const std::size_t heard = Heard().size();
    sim.Tap(target(1));
    sim.Run(3);
    EXPECT_EQ(Heard().size(), heard) << "a painted stripe answers nothing";
    // The second tap on stripe 1 has not moved the count on, and stripe 2 is still due.
    EXPECT_EQ(bee().Attachment("active_numbers"), "active_number_2");
}

}  // namespace
}  // namespace tavo
