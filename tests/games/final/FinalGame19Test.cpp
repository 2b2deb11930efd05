#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game19/FinalGame19.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 19 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame19Test : public FinalGameTest<FinalGame19> {
protected:
    explicit FinalGame19Test(Vec2 screen = {1920, 1080}) : FinalGameTest(19, screen) {}

    Skeleton& bear() { return game()->object().Child("spine").Require<Skeleton>(); }
    Object& snowball() { return game()->object().Child("snowball"); }
    /// The flakes waiting in their places, in the order of the places.
    std::vector<Ref<Object>> Waiting() {
        std::vector<Ref<Object>> flakes;
        for (const Ref<Object>& place : GameHelper::GetChildren(game()->object().Child("poses"))) {
            for (const Ref<Object>& flake : GameHelper::GetChildren(*place)) {
                flakes.push_back(flake);
            }
        }
        return flakes;
    }
    /// The numbers of the count that can be seen.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const Ref<Object>& number : GameHelper::GetChildren(game()->object().Child("nums"))) {
            if (number->Require<SpriteRenderer>().color.a > 0.5f) {
                shown.push_back(number->name);
            }
        }
        return shown;
    }
};

TEST_F(FinalGame19Test, FollowingTheHintsMeltsNineteenFlakesIntoTheSnowballAndTheBearCarriesItOff) {
    WaitForTouch();
    EXPECT_THAT(Heard("levels/number19/task5"), Not(IsEmpty()));
    EXPECT_THAT(Waiting(), testing::SizeIs(4));
    EXPECT_THAT(snowball().position(), IsAt(game()->object().Child("spineTarget").position().x, -2.9f));
    int tapped = 0;
    while (true) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        sim.Tap(game()->lastHint->points.front());
        ++tapped;
        ASSERT_LE(tapped, 19);
        sim.Run(1.5f);
        EXPECT_THAT(Shown(), ElementsAre(std::to_string(tapped)));
        EXPECT_NEAR(snowball().scale().x, 0.5f + 0.5f * static_cast<float>(tapped) / 19, 0.01f);
        // Taps 16 to 19 make no new flake: 19 are made in all.
        EXPECT_THAT(Waiting(), testing::SizeIs(std::min(4, 19 - tapped)));
    }
    EXPECT_EQ(tapped, 19);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                       "16", "17", "18", "19"));
    EXPECT_THAT(Heard("get"), testing::SizeIs(19));
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(snowball().Require<SpriteRenderer>().color.a, 0);
    EXPECT_THAT(bear().object().position(), IsAt(game()->object().Child("spineTarget").position().x, -4.2f));
    EXPECT_EQ(bear().CurrentAnimation(), "disappear");
}

TEST_F(FinalGame19Test, QuickTapsCountInTheirOrderAndTheEndingTakesNoTapOnTheBear) {
    WaitForTouch();
    // A flake tapped twice counts once; two flakes tapped at once count in the order of the taps.
    std::vector<Ref<Object>> flakes = Waiting();
    const Vec2 second = flakes[1]->position();
    sim.Tap(flakes[0]->position());
    sim.Tap(flakes[0]->position());
    sim.Tap(second);
    sim.Run(1.5f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    EXPECT_THAT(Shown(), ElementsAre("2"));

    // A flake that is still dropping in flies from where it is.
    ASSERT_TRUE(sim.RunUntil([&] { return Waiting().size() == 4; }, 1));
    const Ref<Object> dropping = Waiting()[0];
    sim.Tap(dropping->position());
    EXPECT_TRUE(GameHelper::IsObjectInstalled(*dropping));

    // The bear giggles at a tap while the flakes come, but not once it sets off with the snowball.
    sim.Run(1.5f);
    sim.Tap(bear().object().position() + Vec2{0, 1.5f});
    EXPECT_EQ(bear().CurrentAnimation(), "tap");
    sim.Run(1.5f);
    while (!Waiting().empty()) {
        sim.Tap(Waiting().front()->position());
        sim.Run(0.3f);
    }
    ASSERT_TRUE(sim.RunUntil([&] { return bear().CurrentAnimation() == "fun"; }, 5));
    sim.Tap(bear().object().position() + Vec2{0, 1.5f});
    EXPECT_EQ(bear().CurrentAnimation(), "fun");
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_THAT(Counted(), testing::SizeIs(19));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the bear and its snowball played by following
/// the hand.
class FinalGame19Frames : public FinalGame19Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame19Frames() : FinalGame19Test(GetParam()) {}
};

TEST_P(FinalGame19Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 5, 7, 3);
    for (int k = 0; k < 6; ++k) {
        sim.Run(0.4f);
        sheet.Capture();
    }
    WaitForTouch();
    sheet.Capture();
    int taps = 0;
    while (true) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        sim.Tap(game()->lastHint->points.front());
        sim.Run(0.5f);
        if (++taps % 3 == 1) {
            sheet.Capture();
        }
        sim.Run(0.3f);
    }
    while (!sheet.full()) {
        sim.Run(0.3f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("final19-{}.png", static_cast<int>(GetParam().x)));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame19Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
