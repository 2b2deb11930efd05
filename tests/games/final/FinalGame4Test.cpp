/*
 * Plays the lift and mouse game with simulated taps and judges it by what the scene then shows:
 * positions, alpha, animation names and sounds heard. The picture in the mouse's cloud names the
 * thing that is due, and the same name finds that thing under the house, so a result of Thought()
 * can go straight to thing(). The helpers look their objects up again on every call and need a
 * running game. A right tap switches touch off, so a round has to wait for touch to return before
 * the next tap can count.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game4/FinalGame4.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

using testing::SizeIs;

/// The final game of 4 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame4Test : public FinalGameTest<FinalGame4> {
protected:
    explicit FinalGame4Test(Vec2 screen = {1920, 1080}) : FinalGameTest(4, screen) {}

    Object& house() { return game()->object().Child("house"); }
    Object& thing(std::string_view name) { return house().Child(name); }
    Object& elevator() { return game()->object().Child("elevator"); }
    Skeleton& mouse() { return elevator().Child("spine").Require<Skeleton>(); }
    /// The picture that shows in the mouse's cloud.
    std::string Thought() {
        // With no active picture the result is "", which the first test expects once the fourth
        // thing is awake.
        for (const Ref<Object>& picture : elevator().Child("spine/cloud").children()) {
            if (picture->active()) {
                return picture->name;
            }
        }
        return "";
    }

    /// Taps where the hand shows, and gives whether it showed anything.
    bool FollowHint() { return FinalGameTest::FollowHint(0) && TouchComesWithin(15); }
};

TEST_F(FinalGame4Test, FollowingTheHintsWakesTheFourThingsTheMouseThinksOf) {
    sim.Step();
    EXPECT_FALSE(elevator().active()) << "the lift waits";
    EXPECT_EQ(house().Require<SpriteRenderer>().color.a, 0) << "the house waits unseen";
    WaitForTouch(15);
    EXPECT_EQ(house().Require<SpriteRenderer>().color.a, 1);
    EXPECT_NEAR(house().position().y, 0, 1e-3f);
    // A fifth of the height is 0.2 * 10.8 = 2.16, and with the bottom edge at -5.4 the lift stands
    // at y = -3.24.
    EXPECT_NEAR(elevator().position().y, 0.2f * 10.8f - 5.4f, 1e-3f) << "the lift waits on the ground";
    EXPECT_EQ(mouse().color.a, 1);
    EXPECT_THAT(mouse().object().localPosition().x, testing::FloatNear(0, 1e-3f)) << "in the lift";
    EXPECT_THAT(Heard("levels/number4/task5"), SizeIs(1));

    std::vector<std::string> thoughts;
    std::vector<std::size_t> compliments;
    while (true) {
        // Noted before the tap, so the last pass adds "" and then breaks: five thoughts against
        // four compliment counts.
        thoughts.push_back(Thought());
        if (!FollowHint()) {
            break;
        }
        // This is the running total, so 1, 2, 3, 4 shows that each tap added exactly one.
        compliments.push_back(Heard("compliments/").size());
        EXPECT_EQ(thing(thoughts.back()).Require<Skeleton>().CurrentAnimation(), "idle") << thoughts.back();
        // Keeps the loop finite: a sixth thought followed by yet another hint fails here.
        ASSERT_LE(thoughts.size(), 5U);
    }
    EXPECT_THAT(thoughts, ElementsAre("clock", "flower", "lamp", "teapot", ""));
    EXPECT_THAT(compliments, ElementsAre(1, 2, 3, 4)) << "every right tap is praised, and only once";

    // One second is enough, because the fourth FollowHint() has already waited for touch to come
    // back.
    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 1));
    EXPECT_THAT(Heard("compliments/"), SizeIs(4)) << "no compliment of its own at the end";
    EXPECT_TRUE(InitializedPrefabs::Instance()->uiButtonsControllers->isGameEndButtonsEnabled);
    EXPECT_GT(elevator().position().y, Screen::worldSize().y / 2) << "the lift has flown off";
    EXPECT_EQ(house().Require<SpriteRenderer>().color.a, 0) << "the house has sunk away";
    EXPECT_TRUE(touchOn()) << "for the balloons";
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame4Test, AWrongThingMakesTheMouseShakeItsHeadAndTheHandWaitsTenSecondsAgain) {
    WaitForTouch(15);
    // Uses up half of the hand's ten seconds. Had the wrong tap not restarted them, the hand would
    // show about 5 s after it, and the check at 9.5 s would fail.
    sim.Run(5);
    sim.Tap(thing("teapot").position());
    sim.Step();
    EXPECT_EQ(mouse().CurrentAnimation(), "wrong");
    EXPECT_THAT(Heard("common_sound_effect/wrong"), IsEmpty()) << "only the mouse tells it";
    EXPECT_EQ(thing("teapot").Require<Skeleton>().CurrentAnimation(), "asleep");
    sim.Run(9.5f);
    EXPECT_FALSE(game()->lastHint);
    sim.Run(1);
    ASSERT_TRUE(game()->lastHint);
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(thing("clock").position().x, thing("clock").position().y));
    EXPECT_EQ(Thought(), "clock");
}

TEST_F(FinalGame4Test, TheLiftStopsATenthOfTheScreenAboveTheThingAndAnEarlierAnswerIsWrongLater) {
    WaitForTouch(15);
    sim.Tap(thing("clock").position());
    sim.Step();
    EXPECT_FALSE(touchOn()) << "a second quick tap cannot count";
    EXPECT_EQ(mouse().CurrentAnimation(), "fun");
    // The start of "appear" is the moment to look, with the lift stopped at the clock and the
    // mouse out of sight.
    ASSERT_TRUE(sim.RunUntil([&] { return thing("clock").Require<Skeleton>().CurrentAnimation() == "appear"; }, 8));
    EXPECT_NEAR(elevator().position().y, thing("clock").position().y + 1.08f, 1e-3f);
    EXPECT_EQ(mouse().color.a, 0) << "gone into the house";
    EXPECT_THAT(Heard("compliments/"), SizeIs(1));

    WaitForTouch(15);
    EXPECT_EQ(Thought(), "flower");
    sim.Tap(thing("clock").position());
    sim.Step();
    EXPECT_EQ(mouse().CurrentAnimation(), "wrong") << "the clock is awake already";
    // The first squeak belongs to the opening, the second to the round of the clock.
    EXPECT_THAT(Heard("squeak"), SizeIs(2)) << "one squeak for each walk into the lift";
}

}  // namespace
}  // namespace tavo
