#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/lessons/Number1Acquaintance.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "support/AppTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

Vec2 Toward(Vec2 from, Vec2 to, float distance) { return from + (to - from) * (distance / Distance(from, to)); }

/// The lesson of 1 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson1 : public AppTest {
protected:
    explicit Lesson1(Vec2 size = {1920, 1080}) : AppTest({.size = size}) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {1, LevelManager::lessonLevel};
        sim.engine().Launch(LevelManager::GetAcquaintanceGame(1));
        EXPECT_TRUE(sim.RunUntil([&] { return lesson() && lesson()->isLive(); }, 1));
    }

    Number1Acquaintance* lesson() { return Scenes::Find<Number1Acquaintance>(); }
    Object& ball() { return lesson()->object().Child("ball"); }
    Object& elephant() { return lesson()->object().Child("spine"); }
    Skeleton& cursor() { return *lesson()->cursorSpine; }

    /// What the hand would show now, if anything.
    std::optional<BaseGameClass::Hint> Hint() {
        lesson()->lastHint.reset();
        lesson()->GameHintLogic();
        return lesson()->lastHint;
    }

    bool TakesTouches() {
        const Raycaster* raycaster = Camera::Main()->object().Get<Raycaster>();
        return raycaster && raycaster->enabled();
    }

    /// Until the ball has rolled in after the elephant and waits for the child.
    void WaitForTheBall() {
        ASSERT_TRUE(sim.RunUntil([&] { return TakesTouches(); }, 5));
        sim.Run(0.1f);
    }

    std::vector<std::string> Numbers() const { return Heard("English/numbers/"); }

    /// The volumes at which the clips whose names contain `part` started.
    std::vector<float> VolumesOf(std::string_view part) const {
        std::vector<float> volumes;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                volumes.push_back(playing->volume);
            }
        }
        return volumes;
    }
};

TEST_F(Lesson1, FollowingTheHintGivesTheElephantTheBallAndTheVoiceSaysOne) {
    WaitForTheBall();
    EXPECT_THAT(Heard("levels/number1/task1"), testing::SizeIs(1));
    const std::vector<float> rolls = VolumesOf("ball_appear");
    ASSERT_THAT(rolls, testing::SizeIs(1));
    EXPECT_THAT(VolumesOf("step"),
                testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::FloatEq(0.75f * rolls[0]))))
        << "the elephant's footsteps sound under the rest";
    const auto hint = Hint();
    ASSERT_TRUE(hint);
    sim.Drag(hint->points[0], hint->points[1]);
    sim.Run(0.3f);
    EXPECT_THAT(Numbers(), ElementsAre(HasSubstr("numbers/1+")));
    sim.Run(1.2f);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_FLOAT_EQ(ball().Require<SpriteRenderer>().color.a, 0);
    sim.Run(6);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    EXPECT_THAT(Heard("bounce"), testing::SizeIs(3));
    EXPECT_THAT(Heard("throw"), testing::SizeIs(1));
    EXPECT_THAT(Numbers(), testing::SizeIs(1));
}

TEST_F(Lesson1, NothingTakesATouchUntilTheBallHasArrived) {
    ASSERT_TRUE(sim.RunUntil([&] { return Tweens::IsTweening(ball()); }, 5)) << "the elephant has arrived";
    sim.Tap(elephant().position() + Vec2{0, 2});
    sim.Drag(ball().position(), lesson()->object().Child("spine/ball").position());
    sim.Run(0.2f);
    EXPECT_THAT(Heard("giggle"), IsEmpty());
    EXPECT_THAT(Numbers(), IsEmpty());
    WaitForTheBall();
    sim.Tap(elephant().position() + Vec2{0, 2});
    sim.Run(0.3f);
    EXPECT_THAT(Heard("giggle"), testing::SizeIs(1)) << "the tap animation's own sound";
}

TEST_F(Lesson1, ABallLetGoShortOfTheElephantRollsHomeAndTheHandComesBack) {
    WaitForTheBall();
    const Vec2 home = ball().position();
    const Vec2 target = lesson()->object().Child("spine/ball").position();
    const Vec2 shortOf = Toward(target, home, 0.13f * 10.8f);
    sim.Drag(home, shortOf);
    EXPECT_THAT(Numbers(), IsEmpty()) << "not within reach yet";
    const float homeTime = Distance(shortOf, home) / 10.8f;
    float farthest = 0;
    for (float t = 0; t < homeTime + 0.1f; t += 1 / 60.0f) {
        sim.Run(1 / 60.0f);
        farthest = std::max(farthest, Distance(ball().position(), shortOf));
    }
    EXPECT_LE(farthest, Distance(shortOf, home) + 0.01f) << "straight home, without overshooting";
    EXPECT_THAT(ball().position(), IsAt(home.x, home.y));
    EXPECT_FLOAT_EQ(ball().scale().x, 2) << "back at the size at which it waits";

    sim.Run(9.5f - homeTime);
    EXPECT_FLOAT_EQ(cursor().color.a, 0) << "no hand sooner than 10 s after the miss";
    sim.Run(1);
    EXPECT_GT(cursor().color.a, 0);

    sim.Press(home);
    sim.SlideTo(Toward(target, home, 0.11f * 10.8f), 0.5f);
    EXPECT_THAT(Numbers(), testing::SizeIs(1)) << "taken within reach, before the finger is lifted";
    EXPECT_FLOAT_EQ(cursor().color.a, 0);
    sim.Release();
}

TEST_F(Lesson1, AfterTheBallIsGivenNeitherTheHandNorATapDoesAnything) {
    WaitForTheBall();
    const auto hint = Hint();
    ASSERT_TRUE(hint);
    sim.Drag(hint->points[0], hint->points[1]);
    EXPECT_FALSE(Hint()) << "nothing is left to show";
    sim.Tap(elephant().position() + Vec2{0, 2});
    for (int second = 0; second < 25; ++second) {
        sim.Run(1);
        ASSERT_FLOAT_EQ(cursor().color.a, 0) << "at " << second << " s";
    }
    EXPECT_THAT(Heard("giggle"), IsEmpty());
    EXPECT_THAT(Numbers(), testing::SizeIs(1));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, in "lesson1-<width>.png".
class Lesson1Frames : public Lesson1, public testing::WithParamInterface<Vec2> {
protected:
    Lesson1Frames() : Lesson1(GetParam()) {}
};

TEST_P(Lesson1Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 4, 4, 3);
    for (int k = 0; k < 5; ++k) {
        sim.Run(0.35f);
        sheet.Capture();
    }
    WaitForTheBall();
    sheet.Capture();
    const auto hint = Hint();
    ASSERT_TRUE(hint);
    sim.Press(hint->points[0]);
    sim.SlideTo((hint->points[0] + hint->points[1]) / 2, 0.3f);
    sheet.Capture();
    sim.SlideTo(hint->points[1], 0.3f);
    sim.Release();
    while (!sheet.full()) {
        sim.Run(0.6f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("lesson1-{}.png", static_cast<int>(GetParam().x)));
}

INSTANTIATE_TEST_SUITE_P(Lesson1, Lesson1Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
