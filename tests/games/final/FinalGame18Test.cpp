/*
 * Plays the hedgehog's path of eighteen steps in a simulated app by dragging steps into its gaps.
 * Every even step is a gap: once it is filled, touch goes off, she hops on two steps and counts
 * both, and touch comes back with three new options. The tests are paced by that cycle, waiting
 * for touch or for the ending before they act again. FollowHint plays one such round as the hand
 * shows it, while the gesture cases make their own drags to see which ones fill a gap, count as
 * wrong or do nothing. The last tests save pictures.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game18/FinalGame18.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/utils/ScreenUtils.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 18 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame18Test : public FinalGameTest<FinalGame18> {
protected:
    explicit FinalGame18Test(Vec2 screen = {1920, 1080}) : FinalGameTest(18, screen) {}

    Object& root() { return game()->object(); }
    Object& hedgehog() { return *root().Find("path/spine"); }
    // A place on the path, not to be confused with option(n), the piece of the same number offered
    // for dragging.
    Object& step(int n) { return root().Child("path/" + std::to_string(n)); }
    Object& finish() { return root().Child("path/finish"); }
    // The balloons' particles exist only once the game has finished, so they mark the ending.
    bool ended() { return Scenes::Find<FinalParticles>() != nullptr; }
    // Screen height in the units of object positions, used to give drop distances as a share of
    // the screen.
    float H() { return ScreenUtils::ScreenSize().y; }

    /// The three steps to choose from now: the last three made.
    std::vector<Ref<Object>> options() {
        // Earlier options stay among the children of "poses", so only the last three are current.
        // At least three must have been made, so call this once touch has come on.
        std::vector<Ref<Object>> all = root().Child("poses").children();
        return {all.end() - 3, all.end()};
    }
    Object& option(int n) {
        for (const Ref<Object>& each : options()) {
            if (each->name == std::to_string(n)) {
                return *each;
            }
        }
        // The failure is recorded, and the root is returned only because a reference has to refer
        // to something.
        ADD_FAILURE() << "no option " << n;
        return root();
    }
    void WaitForTouch() {
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 15));
    }
    /// Drags where the hand shows and waits for the next gap or the end; false when the hand shows nothing.
    bool FollowHint() {
        // Cleared so that a hint found afterwards must be a new one.
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return false;
        }
        sim.Drag(game()->lastHint->points.front(), game()->lastHint->points.back());
        // The ending is accepted too, because after the last gap there is no further choice to
        // wait for.
        EXPECT_TRUE(sim.RunUntil([&] { return touchOn() || ended(); }, 20));
        return true;
    }
};

TEST_F(FinalGame18Test, FollowingTheHintsFillsTheNineGapsAndTheHedgehogCountsEveryStepOnHerWayHome) {
    WaitForTouch();
    sim.Run(0.1f);
    EXPECT_THAT(Counted(), IsEmpty()) << "the first gap comes before any hop";
    EXPECT_THAT(Heard("levels/number18/task5"), testing::SizeIs(1));
    int filled = 0;
    // landed is the number of steps she has hopped, two more each round. The loop has no condition
    // of its own: it ends when the game does or when no hint is given.
    for (int landed = 0;; landed += 2) {
        std::vector<std::string> names;
        for (const Ref<Object>& each : options()) {
            names.push_back(each->name);
            EXPECT_FLOAT_EQ(each->scale().x, 0.75f);
        }
        // The second wrong option lies three past the right one, or three before it where that
        // would pass 18. With landed = 12 the options are 12, 17 and 14; with landed = 14 they are
        // 14, 13 and 16.
        const int second = landed + 5 > 18 ? landed - 1 : landed + 5;
        EXPECT_THAT(names, testing::UnorderedElementsAre(std::to_string(landed > 0 ? landed : 4),
                                                         std::to_string(second), std::to_string(landed + 2)));
        EXPECT_EQ(Counted().size(), static_cast<std::size_t>(landed));
        if (!FollowHint()) {
            break;
        }
        ++filled;
        // The step on the path is checked here, not the option that was dragged.
        EXPECT_TRUE(GameHelper::IsObjectInstalled(step(landed + 2)));
        if (ended()) {
            break;
        }
    }
    // Steps 2, 4 and so on up to 18 make nine gaps.
    EXPECT_EQ(filled, 9);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                       "16", "17", "18"));
    // Each number is said as she lands, 0.84 of a hop after she takes off, to within the two frames that its
    // waits round up to.
    const float landing = 0.84f * GameHelper::SpineAnimationDuration(hedgehog().Require<Skeleton>(), "jump");
    // Holds the start of the latest jump while the history is walked in order, so each number is
    // measured from the hop it belongs to.
    double takeOff = -1;
    for (const auto& clip : sim.speaker.history) {
        if (clip->id == "jump") {
            takeOff = clip->startTime;
        } else if (clip->id.find("English/numbers/") != std::string::npos) {
            // 2.5 / 60 is about 0.042 s: the two frames of rounding and half a frame to spare.
            EXPECT_NEAR(clip->startTime - takeOff, landing, 2.5 / 60) << clip->id;
        }
    }
    EXPECT_THAT(Heard("door_open"), testing::SizeIs(1));
    EXPECT_THAT(Heard("door_close"), testing::SizeIs(1));
    EXPECT_THAT(Heard("compliments/"), testing::SizeIs(1));
    // She is switched off once inside, but her last position can still be compared with the
    // door's.
    EXPECT_FALSE(hedgehog().active());
    const Vec2 door = finish().Child("pos").position();
    EXPECT_LT(Distance(hedgehog().position(), door), 0.01f) << "she went in at her own door";
    // Both pictures of the house remain in place, and their alphas decide which one is seen.
    EXPECT_EQ(finish().Child("house/close").Require<SpriteRenderer>().color.a, 1);
    EXPECT_EQ(finish().Child("house/open").Require<SpriteRenderer>().color.a, 0);
}

TEST_F(FinalGame18Test, NothingReachesThePathBeforeTheFirstGapAndAHopIsCountedOnlyOnLanding) {
    // Early enough that she is still appearing, so the tap below must have no effect.
    sim.Run(2.6f);
    EXPECT_FALSE(touchOn()) << "the hedgehog is still popping up";
    sim.Tap(hedgehog().position() + Vec2{0, 0.8f});
    WaitForTouch();
    EXPECT_THAT(Heard("giggle"), testing::SizeIs(1)) << "only her own giggle as she appears";
    const Vec2 home = hedgehog().position();
    // How high above a piece's middle her feet are, as she stands on her mound; she stands so on every step.
    const float standing = home.y - root().Child("path/start").position().y;
    ASSERT_TRUE(FollowHint());
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    EXPECT_LT(std::abs(hedgehog().position().x - home.x), 0.01f) << "the path moves under her, she keeps her place";
    // Her place on the screen stays the same, so step 2 must have come to her, with her feet at
    // the same height above it as on the mound.
    EXPECT_LT(Distance(hedgehog().position(), step(2).position() + Vec2{0, standing}), 0.05f);
}

TEST_F(FinalGame18Test, TouchesWhileAStepSettlesAndSheHopsOnReachNothing) {
    WaitForTouch();
    // The resting place of an option not used in the first round, noted beforehand so the later
    // drags start where a piece could be picked up.
    const Vec2 rest = option(5).position();
    sim.Press(option(2).position());
    sim.SlideTo(step(2).position(), 0.3f);
    sim.Release();
    EXPECT_FALSE(touchOn());
    // Six quick drags and taps are spread over the time the step settles and she hops. If one got
    // through, there would be another sound or another count below.
    for (int k = 0; k < 6; ++k) {
        sim.Drag(rest, step(2).position(), 0.1f);
        sim.Tap(hedgehog().position() + Vec2{0, 0.8f});
    }
    EXPECT_THAT(Heard("common_sound_effect/get"), testing::SizeIs(1));
    EXPECT_THAT(Heard("giggle"), testing::SizeIs(1)) << "only as she appeared";
    WaitForTouch();
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
}

/// What following the hand never does: each case drags something at the first gap, or at the second.
struct Gesture {
    const char* name;
    int gap;         // 1 or 2
    int picked;      // the option pressed, or 0 for the hedgehog
    float distance;  // screen heights above the gap where the finger lets go
    // Whether the gap is filled at the end.
    bool fills;
    // Whether the drop is answered as a mistake. When both this and fills are false, the piece
    // goes back without comment.
    bool wrong;
};

class FinalGame18Gestures : public FinalGame18Test, public testing::WithParamInterface<Gesture> {};

TEST_P(FinalGame18Gestures, Drop) {
    const Gesture& gesture = GetParam();
    WaitForTouch();
    // The second gap exists only after the first has been filled and she has hopped on.
    if (gesture.gap == 2) {
        ASSERT_TRUE(FollowHint());
    }
    // Gap 1 is step 2 and gap 2 is step 4.
    const int gap = 2 * gesture.gap;
    Object& target = step(gap);
    Object& held = gesture.picked ? option(gesture.picked) : hedgehog();
    const Vec2 rest = held.position();
    const Vec2 drop = target.position() + Vec2{0, gesture.distance * H()};
    sim.Press(rest);
    sim.SlideTo(drop, 0.4f);
    // The finger is still down here. The cases accept the right piece at 0.05 of the screen height
    // and not at 0.12, so the reach of a gap lies between the two.
    EXPECT_EQ(GameHelper::IsObjectInstalled(held), gesture.fills && gesture.distance < 0.1f)
        << "a right one that comes close enough is set in while the finger is still down";
    sim.Release();
    // A short run lets the answer to the drop begin while its animation is still the current one.
    sim.Run(0.05f);
    EXPECT_THAT(Heard("common_sound_effect/wrong"), testing::SizeIs(gesture.wrong ? 1 : 0));
    if (gesture.wrong) {
        EXPECT_EQ(hedgehog().Require<Skeleton>().CurrentAnimation(), "wrong");
    }
    // Long enough for a refused piece to travel back to its place.
    sim.Run(4);
    EXPECT_EQ(GameHelper::IsObjectInstalled(target), gesture.fills);
    if (!gesture.fills) {
        EXPECT_THAT(held.position(), IsAt(rest.x, rest.y)) << "back at rest";
        if (gesture.picked) {
            // A new option has scale 0.75, so 0.7 shows that this one has been picked up and
            // returned.
            EXPECT_FLOAT_EQ(held.scale().x, 0.7f) << "what was picked up comes back a little smaller";
        }
    }
}

// Distance matters for wrong pieces too: near the gap at 0.05 a wrong one is answered as a
// mistake, while at 0.3 it simply goes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalGame18Gestures,
    testing::Values(Gesture{"RightOneBroughtClose", 1, 2, 0.05f, true, false},
                    Gesture{"RightOneLetGoBesideTheGap", 1, 2, 0.12f, false, false},
                    Gesture{"WrongOneLetGoNearTheGap", 1, 5, 0.05f, false, true},
                    Gesture{"WrongOneLetGoFarAway", 1, 4, 0.3f, false, false},
                    Gesture{"TheHedgehogIsNoStep", 1, 0, 0.05f, false, false},
                    // From the second gap on one option is a copy of a filled step, with the step placed in it.
                    Gesture{"CopyOfAFilledStepIsPickedWhole", 2, 2, 0.05f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the path played by following the hand.
class FinalGame18Frames : public FinalGame18Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame18Frames() : FinalGame18Test(GetParam()) {}
};

TEST_P(FinalGame18Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 4, 6, 3);
    // Four pictures over 3.2 s show the hedgehog appearing, before touch comes on.
    for (int k = 0; k < 4; ++k) {
        sim.Run(0.8f);
        sheet.Capture();
    }
    WaitForTouch();
    for (int gap = 1; gap <= 9; ++gap) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint);
        const auto points = game()->lastHint->points;
        sim.Press(points.front());
        // The drag is made in two halves so that the first one can be captured with the piece in
        // the air.
        sim.SlideTo((points.front() + points.back()) / 2, 0.25f);
        if (gap == 1) {
            sheet.Capture();
        }
        sim.SlideTo(points.back(), 0.25f);
        sim.Release();
        // After the ninth gap no choice follows, so the loop below takes over and captures her way
        // into the house.
        if (gap < 9) {
            sim.Run(1);
            if (gap <= 2) {
                sheet.Capture();
            }
            ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 20));
            // Gaps 3 and 6 only, since the ninth does not get here.
            if (gap % 3 == 0) {
                sheet.Capture();
            }
        }
    }
    // Stops at the ending even if the sheet still has room, so it may be saved partly filled.
    while (!sheet.full() && !ended()) {
        sim.Run(0.4f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("final18-{}.png", static_cast<int>(GetParam().x)));
}

// One screen of 4:3 and one of 20:9, to show the layout on a narrow and on a wide shape.
INSTANTIATE_TEST_SUITE_P(Screens, FinalGame18Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
