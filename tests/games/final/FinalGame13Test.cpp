/*
 * Plays the final game of 13 in the simulator and checks what is said, shown and offered. The
 * fixture reads the raycaster, the frog's skeleton and the cloud names, and both tests first wait
 * for touch, which comes on once the introduction has hopped to five. The full playthrough then
 * asks the game itself for a hint each round, taps where it points and waits for touch or for the
 * closing particles. The parameterized test follows the same loop to save a sheet of frames.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game13/FinalGame13.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 13 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame13Test : public FinalGameTest<FinalGame13> {
protected:
    explicit FinalGame13Test(Vec2 screen = {1920, 1080}) : FinalGameTest(13, screen) {}

    // The raycaster on the main camera is the tests' sign that the game takes taps: it is off
    // while the frog hops.
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    Skeleton& frog() { return game()->object().Child("stumps/spine").Require<Skeleton>(); }

    /// The numbers that the clouds show, in their order.
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Ref<Object>& cloud : GameHelper::GetChildren(game()->object().Child("clouds"))) {
            names.push_back(cloud->name);
        }
        return names;
    }
};

TEST_F(FinalGame13Test, TheFrogHopsFiveByItselfThenTheChildTapsTheCloudsOfSixToThirteen) {
    ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 30));
    sim.Run(0.1f);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+", "4+", "5+"));
    EXPECT_LT(Distance(frog().object().position(), game()->object().Child("stumps/5/target").position()), 0.05f)
        << "the frog stands on the fifth stump, which the row has brought to it";
    EXPECT_THAT(Heard("levels/number13/task5"), Not(IsEmpty()));
    int tapped = 0;
    while (true) {
        // The old hint is cleared first, so one left from the round before cannot pass for a new
        // one. A hint still empty after the call means that no answer is due.
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        // The first tap is due on 6 and the eighth on 13.
        const int due = 6 + tapped;
        std::vector<std::string> offered = Offered();
        std::ranges::sort(offered);
        // The clouds show the due number and its two neighbours, so 6 comes with 5 and 7. Nothing
        // follows 13, so its clouds reach back to 11 and 12.
        std::vector<std::string> expected =
            due == 13 ? std::vector<std::string>{"11", "12", "13"}
                      : std::vector<std::string>{std::to_string(due - 1), std::to_string(due), std::to_string(due + 1)};
        // Names sort as text, which puts "10" and "11" before "9". Both lists go through the same
        // sort, so the order of the clouds does not matter.
        std::ranges::sort(expected);
        EXPECT_EQ(offered, expected) << "the clouds of " << due;
        sim.Tap(game()->lastHint->points.front());
        ++tapped;
        ASSERT_LE(tapped, 8);
        // Touch goes off as the frog hops, and comes back with the next clouds.
        sim.Run(0.5f);
        // Without the half second before it, this wait could end at once on the touch that let the
        // tap in. After 13 no clouds follow, and the particles end the wait instead.
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn() || Scenes::Find<FinalParticles>() != nullptr; }, 10));
    }
    EXPECT_EQ(tapped, 8);
    EXPECT_THAT(Counted(),
                ElementsAre("1+", "2+", "3+", "4+", "5+", "6+", "7+", "8+", "9+", "10+", "11+", "12+", "13+"));
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

TEST_F(FinalGame13Test, AWrongCloudShakesTheFrogsHeadEachTimeAndATapOnTheFrogIsNoAnswer) {
    ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 30));
    Object* wrong = nullptr;
    for (const Ref<Object>& cloud : GameHelper::GetChildren(game()->object().Child("clouds"))) {
        // Keeps the last cloud that is not the due 6, or null if there is none, which the
        // assertion below catches.
        wrong = cloud->name != "6" ? cloud.get() : wrong;
    }
    ASSERT_TRUE(wrong);
    for (int time = 1; time <= 2; ++time) {
        sim.Tap(wrong->position());
        sim.Step();
        EXPECT_EQ(frog().CurrentAnimation(), "wrong");
        // Heard counts from the start of the game, so one sound is expected after the first tap
        // and two after the second.
        EXPECT_EQ(Heard("common_sound_effect/wrong").size(), static_cast<std::size_t>(time));
        sim.Run(1.5f);
    }
    sim.Tap(frog().object().Require<Collider>().bounds().centre());
    sim.Step();
    EXPECT_EQ(frog().CurrentAnimation(), "tap");
    EXPECT_EQ(Heard("common_sound_effect/wrong").size(), 2U);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "3+", "4+", "5+")) << "no hop came of it";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the game played by following the hand.
class FinalGame13Frames : public FinalGame13Test, public testing::WithParamInterface<Vec2> {
protected:
    // The screen size has to reach the base constructor, so the parameter is read here and not in
    // the test body.
    FinalGame13Frames() : FinalGame13Test(GetParam()) {}
};

TEST_P(FinalGame13Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 4, 5, 3);
    for (int k = 0; k < 6; ++k) {
        sim.Run(1.5f);
        sheet.Capture();
    }
    ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 30));
    sheet.Capture();
    while (true) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        sim.Tap(game()->lastHint->points.front());
        sim.Run(0.6f);
        sheet.Capture();
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn() || Scenes::Find<FinalParticles>() != nullptr; }, 10));
    }
    // The ending is sampled every 0.6 s until the sheet has no room left.
    while (!sheet.full()) {
        sim.Run(0.6f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("final13-{}.png", static_cast<int>(GetParam().x)));
}

// The suffix of each test is its screen width, 1440 or 2400. GoogleTest needs these names to be
// unique, so two screens of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, FinalGame13Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
