#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game17/FinalGame17.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 17 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame17Test : public FinalGameTest<FinalGame17> {
protected:
    explicit FinalGame17Test(Vec2 screen = {1920, 1080}) : FinalGameTest(17, screen) {}

    /// The robot stands on the stage that carries it away at the end.
    Skeleton& robot() {
        Object* standing = game()->object().Find("spine");
        return (standing ? *standing : game()->object().Child("stage/spine")).Require<Skeleton>();
    }
    /// The platform of the row on screen with this number; those of earlier rows take no touches.
    Object* platform(int n) {
        for (const Ref<Object>& child : GameHelper::GetChildren(game()->object())) {
            const Collider* touch = child->Get<Collider>();
            if (child->name == std::to_string(n) && touch && touch->enabled()) {
                return child.get();
            }
        }
        return nullptr;
    }
    std::vector<Ref<Object>> row() {
        std::vector<Ref<Object>> row;
        for (const Ref<Object>& child : GameHelper::GetChildren(game()->object())) {
            if (const Collider* touch = child->Get<Collider>(); touch && touch->enabled() && child->name != "spine") {
                row.push_back(child);
            }
        }
        return row;
    }
    double StartOf(std::string_view part) {
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                return playing->startTime;
            }
        }
        return -1;
    }

    void WaitForTouch() {
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 30));
    }
};

TEST_F(FinalGame17Test, TheRobotHopsToSevenByItselfAndTheHintsLeadItToSeventeenAndAway) {
    WaitForTouch();
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_GT(StartOf("levels/number17/task5"), StartOf("English/numbers/7"));
    int jumps = 7;
    while (jumps < 17) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint) << "no hint for " << jumps + 1;
        const Vec2 point = game()->lastHint->points.front();
        if (jumps == 16) {
            std::vector<std::string> rockets;
            for (const Ref<Object>& each : row()) {
                if (each->Child("rocket").active()) {
                    rockets.push_back(each->name);
                }
            }
            EXPECT_THAT(rockets, ElementsAre("17")) << "only the right platform of the last row carries it";
        }
        sim.Tap(point);
        // Where the platform stands decides the jump, not its number.
        const char* jump = point.x < -1 ? "jump_left" : point.x > 1 ? "jump_right" : "jump_top";
        EXPECT_EQ(robot().CurrentAnimation(), jump) << "the jump to " << jumps + 1;
        if (++jumps < 17) {
            WaitForTouch();
        }
    }
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 15));
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                       "16", "17"));
    // Each number is said as the platform starts to slide in under the robot, with the jump's whoosh.
    for (const auto& said : sim.speaker.history) {
        if (said->id.find("English/numbers/") != std::string::npos) {
            const bool withJump = std::ranges::any_of(sim.speaker.history, [&](const auto& sound) {
                return sound->id.find("jump") != std::string::npos && sound->startTime == said->startTime;
            });
            EXPECT_TRUE(withJump) << said->id;
        }
    }
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(Heard("fly"), testing::SizeIs(1));
    sim.Run(1.5f);
    EXPECT_GT(robot().object().position().y, 5.4f) << "flown off the top";
}

TEST_F(FinalGame17Test, AWrongPlatformHopsAndStaysInPlayAndTwoQuickTapsMakeOneJump) {
    WaitForTouch();
    Object* right = platform(8);
    ASSERT_NE(right, nullptr);
    Object* wrong = nullptr;
    for (const Ref<Object>& each : row()) {
        if (each.get() != right) {
            wrong = each.get();
        }
    }
    ASSERT_NE(wrong, nullptr);
    const Vec2 home = wrong->position();
    sim.Tap(home);
    EXPECT_EQ(robot().CurrentAnimation(), "wrong");
    EXPECT_THAT(Heard("common_sound_effect/wrong"), testing::SizeIs(1));
    sim.Run(0.5f);
    EXPECT_THAT(wrong->position(), IsAt(home.x, home.y));
    EXPECT_TRUE(wrong->Require<Collider>().enabled()) << "tappable again after its hop";
    EXPECT_THAT(Counted(), testing::SizeIs(7));

    // The robot answers a tap with one of its two beeps, once it has finished saying no.
    sim.Run(0.7f);
    sim.Tap(robot().object().position() + Vec2{0, 1});
    EXPECT_EQ(robot().CurrentAnimation(), "tap");
    sim.Run(0.2f);
    EXPECT_EQ(Heard("tap1").size() + Heard("tap2").size(), 1U);

    // A wrong tap and at once the right one twice: one jump, and the wrong platform, hopping as the row slides
    // away, stays out of play.
    sim.Run(1.2f);
    sim.Tap(wrong->position());
    sim.Tap(right->position());
    sim.Tap(right->position());
    WaitForTouch();
    EXPECT_THAT(Counted(), testing::SizeIs(8));
    EXPECT_FALSE(wrong->Require<Collider>().enabled());
    EXPECT_THAT(row(), testing::SizeIs(3));
    EXPECT_NE(platform(9), nullptr);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the robot played by following the hand.
class FinalGame17Frames : public FinalGame17Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame17Frames() : FinalGame17Test(GetParam()) {}
};

TEST_P(FinalGame17Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 5, 6, 3);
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
        sim.Run(0.6f);
        if (++taps == 10) {
            break;
        }
        if (taps % 3 == 0) {
            sheet.Capture();
        }
        WaitForTouch();
    }
    while (!sheet.full()) {
        sim.Run(0.25f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("final17-{}.png", static_cast<int>(GetParam().x)));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame17Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
