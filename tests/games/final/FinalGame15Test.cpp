/*
 * Plays the final game of 15, a tower whose first seven bricks fall by themselves and whose last
 * eight are dragged to their places. The fixture finds the places under "colorless" and the
 * round's bricks under "poses", and follows the game's own hints for right moves. Each round must
 * wait for touch before its bricks are looked up or dragged, since they grow anew each time. The
 * tests cover the whole build, the options offered, the snap and wrong distances, the pulse of the
 * lit number and the resting size of a tall brick.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game15/FinalGame15.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

// In scene units. The distances below are fractions of it: 0.05 is 0.54 units, 0.12 is 1.296 and
// 0.15 is 1.62.
constexpr float screenHeight = 10.8f;

/// The final game of 15 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame15Test : public FinalGameTest<FinalGame15> {
protected:
    explicit FinalGame15Test(Vec2 screen = {1920, 1080}) : FinalGameTest(15, screen) {}

    Object& place(int n) { return game()->object().Child("colorless/" + std::to_string(n)); }
    Object& lit(int n) { return place(n).Child("num"); }
    /// The rest place that holds the round's brick of this number, and the brick on it.
    Object* pose(int n) { return game()->object().Find("poses/" + std::to_string(n)); }
    // Takes the last child of the rest place as the brick. The number must be one offered in the
    // current round, for the rest place is used without a check and must already hold its brick.
    Object& brick(int n) {
        const std::vector<Ref<Object>> grown = pose(n)->children();
        return *grown.back();
    }
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Ref<Object>& each : game()->object().Child("poses").children()) {
            names.push_back(each->name);
        }
        // The order is that of text, not of numbers, so "10" would come before "9".
        std::ranges::sort(names);
        return names;
    }

    // Hides the fixture's own wait of the same name. It also returns when the game ends, which the
    // build loop needs after the fifteenth brick, when touch has no next round to come back for.
    void WaitForTouch() { WaitForTouchOrEnd(15); }

    // A failed assertion here leaves only this helper, and the calling test runs on.
    void DragAlongHint() {
        const auto hint = AskForHint();
        ASSERT_TRUE(hint);
        sim.Drag(hint->points.front(), hint->points.back());
    }
};

TEST_F(FinalGame15Test, SevenBricksFallByThemselvesThenTheChildBuildsEightToFifteenByFollowingTheHand) {
    sim.Run(1.5f);
    EXPECT_FALSE(touchOn()) << "no brick can be picked while the first seven fall";
    EXPECT_THAT(Counted(), ElementsAre("1")) << "each number is said as its brick starts to fall";
    WaitForTouch();
    sim.Run(0.1f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_THAT(Heard("levels/number15/task5"), Not(IsEmpty()));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(place(n).Require<SpriteRenderer>().color.a, 0) << "a fallen brick hides its place's outline " << n;
    }
    // Collects the heights of the right bricks, rounded to one decimal so that tiny differences do
    // not count as another rest place. Two entries are enough to show that the place changes.
    std::set<std::string> rightPoses;
    int placed = 0;
    while (const auto hint = AskForHint()) {
        // Taken before the counter goes up, so it still names the place just filled in the checks
        // after the drag.
        const int n = 8 + placed;
        EXPECT_FLOAT_EQ(lit(n).Require<SpriteRenderer>().color.a, 1) << "place " << n << " shows its number";
        rightPoses.insert(fmt::format("{:.1f}", brick(n).position().y));
        sim.Drag(hint->points.front(), hint->points.back());
        ++placed;
        ASSERT_LE(placed, 8);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(place(n)));
        sim.Run(0.4f);
        EXPECT_FALSE(touchOn()) << "touch waits for the next round's bricks";
        WaitForTouch();
    }
    EXPECT_EQ(placed, 8);
    EXPECT_GT(rightPoses.size(), 1U) << "the right brick does not always grow at the same rest place";
    EXPECT_THAT(Counted(),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"));
    const Object& building = game()->object().Child("building");
    // Placed bricks become children of the building, which is why they sink with it at the end.
    EXPECT_EQ(building.childCount(), 1 + 15) << "the step and the fifteen bricks";
    ASSERT_TRUE(sim.RunUntil([&] { return ended(); }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_EQ(Heard("princess").size(), 1U);
    EXPECT_EQ(Heard("dragon").size(), 1U);
    EXPECT_NEAR(building.position().y, -screenHeight, 0.01f) << "the tower has sunk away";
    EXPECT_FLOAT_EQ(game()->object().Child("bg/princess").Require<Skeleton>().color.a, 1);
}

TEST_F(FinalGame15Test, EachPlaceOffersItsOwnBrickAndTheTwoFoundBesideIt) {
    // The right brick stands first, then the two beside it, and the comparison keeps that order.
    // Place 15 has no 16 to offer, so it takes 12 and 13.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {8, {8, 7, 9}},     {9, {9, 8, 10}},    {10, {10, 9, 11}},  {11, {11, 10, 12}},
        {12, {12, 11, 13}}, {13, {13, 12, 14}}, {14, {14, 13, 15}}, {15, {15, 12, 13}},
    };
    for (const auto& [place, options] : cases) {
        EXPECT_EQ(FinalGame15::OptionsFor(place), options) << place;
    }
    WaitForTouch();
    EXPECT_THAT(Offered(), ElementsAre("7", "8", "9"));
    EXPECT_EQ(brick(8).tag, "1") << "only the brick of the lit place is the right one";
    EXPECT_NE(brick(7).tag, "1");
}

TEST_F(FinalGame15Test, AWrongBrickNearThePlaceShakesAndTheRightOneOnlySnapsWhenClose) {
    WaitForTouch();
    const Vec2 target = place(8).position();

    Object& seven = brick(7);
    const Vec2 sevenHome = seven.position();
    // Half a unit off, 0.54, is near enough for a wrong brick to be told so.
    sim.Drag(sevenHome, target + Vec2{0.05f * screenHeight, 0});
    sim.Run(0.1f);
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 1U);
    sim.Run(3);
    EXPECT_THAT(seven.position(), IsAt(sevenHome.x, sevenHome.y));

    // Let go far away, a wrong brick just goes home.
    sim.Drag(sevenHome, Vec2{0, 4});
    sim.Run(3);
    EXPECT_THAT(seven.position(), IsAt(sevenHome.x, sevenHome.y));
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 1U);

    // The right brick let go between the snap and the wrong radius goes home without a word.
    Object& eight = brick(8);
    const Vec2 eightHome = eight.position();
    // At 1.296 units above the place the right brick is still too far to snap.
    sim.Drag(eightHome, target + Vec2{0, 0.12f * screenHeight});
    sim.Run(3);
    EXPECT_THAT(eight.position(), IsAt(eightHome.x, eightHome.y));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(eight));
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 1U);

    sim.Press(eightHome);
    // The finger reaches the place but is not lifted, so the check that follows shows that coming
    // close is enough.
    sim.SlideTo(target, 0.1f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(eight)) << "while the finger is still down";
    sim.Release();
    EXPECT_FALSE(touchOn()) << "a second quick touch picks nothing";
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7")) << "not before the brick has settled";
    // The number is said once the brick has settled, which is within this 0.35 s and not at the
    // moment of the snap.
    sim.Run(0.35f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    sim.Run(1);
    EXPECT_THAT(eight.position(), IsAt(target.x, target.y));
    EXPECT_EQ(seven.scale().x, 0) << "the others shrink away";
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));

    WaitForTouch();
    // The position alone could not tell a brick that never moved from one that was picked up and
    // went home. An unchanged count of pick sounds shows that it was not picked up at all.
    const std::size_t picks = Heard("common_sound_effect/get").size();
    sim.Drag(target, target + Vec2{3, 0});
    sim.Run(1);
    EXPECT_THAT(eight.position(), IsAt(target.x, target.y)) << "a placed brick stays";
    EXPECT_EQ(Heard("common_sound_effect/get").size(), picks);
}

TEST_F(FinalGame15Test, TheLitNumberPulsesEverySixSecondsUntilItsBrickIsPlaced) {
    sim.Run(5);
    EXPECT_EQ(lit(1).scale().x, 1) << "no pulse while the first bricks fall";
    WaitForTouch();
    // The six seconds run from the lighting of the place, which comes a little before touch. So
    // the number is still at rest 5.3 s after touch comes on, and has begun to grow at 5.5 s.
    sim.Run(5.3f);
    EXPECT_FLOAT_EQ(lit(8).scale().x, 1);
    sim.Run(0.2f);
    EXPECT_GT(lit(8).scale().x, 1);
    sim.Run(0.4f);
    EXPECT_NEAR(lit(8).scale().x, 0.85f, 0.01f) << "it stays a little smaller until the next pulse";
    DragAlongHint();
    sim.Run(0.2f);
    WaitForTouch();
    sim.Run(5);
    EXPECT_FLOAT_EQ(lit(9).scale().x, 1) << "the next place pulses only 6 s after it lights up";
    sim.Run(1.3f);
    // By now the pulse may be above 1 or already down at its smaller resting scale, so any change
    // counts.
    EXPECT_NE(lit(9).scale().x, 1);
}

TEST_F(FinalGame15Test, ATallBrickRestsAndGoesHomeSmallerButStandsInTheTowerAtFullSize) {
    // A tree of the meadow is taller than a brick may rest.
    const SpriteRenderer& tall = game()->object().sceneRoot().Child("Backdrop/tree1").Require<SpriteRenderer>();
    Object& template9 = game()->object().Child("colored/9");
    // Bricks are made from this template, so the sprite must be swapped before touch comes on, as
    // 9 is already offered beside 8 in the first round.
    template9.Require<SpriteRenderer>().sprite = tall.sprite;
    // A resting brick may be 1.62 units tall. One of 3.24 units, for example, would rest at a
    // scale of 0.5.
    const float restScale = 0.15f * screenHeight / tall.size().y;
    // If the tree were no taller than the limit, the checks below would prove nothing about
    // shrinking.
    ASSERT_LT(restScale, 1);
    WaitForTouch();
    DragAlongHint();
    WaitForTouch();
    Object& nine = brick(9);
    const Vec2 home = nine.position();
    EXPECT_NEAR(nine.scale().x, restScale, 0.01f);
    // Dropped far from its place, the brick goes home and must take its resting scale again, not
    // full size.
    sim.Drag(home, Vec2{0, 4});
    sim.Run(3);
    EXPECT_NEAR(nine.scale().x, restScale, 0.01f);
    DragAlongHint();
    sim.Run(1);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(nine));
    // World scale takes in the scales of the parents, so this is the size seen in the tower.
    EXPECT_FLOAT_EQ(nine.worldScale().x, 1);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the tower built by following the hand.
using FinalGame15Frames = SheetTest<FinalGame15Test>;

TEST_P(FinalGame15Frames, Sheet) {
    FrameSheet sheet(sim, GetParam(), 5, 5, 3);
    sheet.Run(6.6f, 6);
    WaitForTouch();
    sheet.Capture();
    // The drag is made in two halves so that a frame can be taken with the brick in the air, in
    // rounds 9, 12 and 15.
    for (int round = 8; round <= 15; ++round) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint);
        const auto points = game()->lastHint->points;
        sim.Press(points.front());
        sim.SlideTo((points.front() + points.back()) / 2, 0.2f);
        if (round % 3 == 0) {
            sheet.Capture();
        }
        sim.SlideTo(points.back(), 0.2f);
        sim.Release();
        sim.Run(0.5f);
        // No round follows the last brick, so the frames of the ending are left to the fill below.
        if (round < 15) {
            sheet.Capture();
            WaitForTouch();
        }
    }
    sheet.Fill(0.8f);
    sheet.Save(SheetName("final15"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame15Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
