/*
 * Plays the lesson of 9 in simulated time: nine eggs pop up in a shuffled order, hatch when
 * tapped, are counted in the order of the taps and walk off as chicks. Tests that tap first wait
 * in Ready() until touch is on, then tap at fixed offsets from an egg's position. Much of the
 * checking compares the start times of sounds, kept in the speaker's history, with the times of
 * the taps. What happens at no fixed moment, such as the popping up and the fidgeting, is watched
 * frame by frame instead.
 */
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number9Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

constexpr int eggCount = 9;

/// The lesson of 9 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson9 : public LessonTest<Number9Acquaintance> {
protected:
    explicit Lesson9(Vec2 size = {1920, 1080}) : LessonTest(9, size) {}

    Object& egg(int k) { return lesson()->object().Child("spines/" + std::to_string(k)); }
    Skeleton& skeleton(int k) { return egg(k).Require<Skeleton>(); }
    /// On the shell, where the hand points.
    Vec2 shell(int k) { return egg(k).position() + Vec2{0, 1.08f}; }
    /// On the chick's head, once it has hatched.
    Vec2 head(int k) { return egg(k).position() + Vec2{0, 2}; }

    // Only the exact name counts here, whereas Heard() is also asked for parts of paths such as
    // "compliments/".
    std::size_t Played(std::string_view clip) const { return std::ranges::count(Heard(clip), clip); }

    /// When the clips whose path or name contains `part` started, in simulated seconds.
    std::vector<double> Times(std::string_view part) const {
        std::vector<double> times;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find(part) != std::string::npos) {
                // Kept in the order of the history; the tests rely on that when they take front()
                // and back() for the first and last start.
                times.push_back(playing->startTime);
            }
        }
        return times;
    }

    bool Ready() {
        return sim.RunUntil(
            [&] {
                // Touch goes through the raycaster on the main camera, so its being enabled marks
                // the moment from which taps work. It may not be there yet, hence the null check.
                const Raycaster* raycaster = Camera::Main()->object().Get<Raycaster>();
                return raycaster && raycaster->enabled();
            },
            10);
    }

    /// Steps frame by frame until every egg is shown, and gives them in the order in which they were, with how often
    /// "eggs_appear" had started by the time of each.
    std::vector<std::pair<int, std::size_t>> ShownInTurn() {
        std::vector<std::pair<int, std::size_t>> shown;
        // The frame limit ends the search if an egg never shows; the caller then gets fewer than
        // nine entries.
        for (int frame = 0; frame < 600 && shown.size() < eggCount; ++frame) {
            sim.Step();
            for (int k = 1; k <= eggCount; ++k) {
                // An egg counts as shown from the first frame in which it is not fully
                // transparent, and the search by number keeps it from being listed again in later
                // frames.
                if (skeleton(k).color.a > 0 &&
                    std::ranges::find(shown, k, &std::pair<int, std::size_t>::first) == shown.end()) {
                    shown.emplace_back(k, Played("eggs_appear"));
                }
            }
        }
        return shown;
    }

    bool Hatching() {
        for (int k = 1; k <= eggCount; ++k) {
            // The prefix covers each variant of the hatching clip, "egg_break_right" among them.
            if (skeleton(k).CurrentAnimation().starts_with("egg_break")) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(Lesson9, FollowingTheHintsHatchesNineChicksCountedOneToNineThatWalkOff) {
    ASSERT_TRUE(Ready());
    EXPECT_THAT(Heard("levels/number9/task1"), testing::SizeIs(1));
    int tapped = 0;
    while (FollowHint(2)) {
        ++tapped;
        ASSERT_LE(tapped, eggCount);
    }
    EXPECT_EQ(tapped, eggCount);
    EXPECT_EQ(Played("right"), 9U);
    // This sound starts with the tap, so its last start serves as the time of the ninth tap.
    const double lastTap = Times("right").back();
    // With the 2 s of the last followed hint this comes to about 4 s after the ninth tap, just
    // past the 3.7 s at which the chicks set off.
    sim.Run(2);
    for (int k = 1; k <= eggCount; ++k) {
        EXPECT_EQ(skeleton(k).CurrentAnimation(), k == 1 ? "leave_left" : "leave_right") << "egg " << k;
    }
    sim.Run(3);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    ASSERT_EQ(Times("compliments/").size(), 1U);
    EXPECT_NEAR(Times("compliments/").front(), lastTap + 2.7, 0.1) << "a second after the last chick has hatched";
    EXPECT_NEAR(Times("clear_screen").front(), lastTap + 3.7, 0.1) << "and a second later they walk off";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    for (int k = 1; k <= eggCount; ++k) {
        EXPECT_FALSE(egg(k).activeInHierarchy()) << "egg " << k << " is gone";
    }
}

TEST_F(Lesson9, TheEggsPopUpOneByOneInTheShuffledOrderAndTheHandPointsAtTheFirstOnItsShell) {
    const auto shown = ShownInTurn();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(eggCount));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The fourth egg begins to grow in the frame in which the third is shown.
        EXPECT_EQ(shown[k].second, k < 2 ? 0U : 1U) << "with " << k + 1 << " eggs shown";
    }
    ASSERT_TRUE(Ready());
    EXPECT_EQ(Played("eggs_appear"), 1U);
    const auto hint = AskForHint();
    ASSERT_TRUE(hint);
    // The hand begins with the egg that popped up first, whatever its number, and not with egg 1.
    const Vec2 first = shell(shown.front().first);
    EXPECT_THAT(hint->points[0], IsAt(first.x, first.y));
}

TEST_F(Lesson9, TwoEggsTappedQuicklyHatchSideBySideCountedInTapOrderAndAHatchingEggTakesNoTap) {
    ASSERT_TRUE(Ready());
    // A tap is taken when the finger is lifted.
    sim.Tap(shell(7));
    const double first = Time::now();
    sim.Run(0.1f);
    sim.Tap(shell(3));
    const double second = Time::now();
    // Egg 7 is still hatching at this point, so this tap must change nothing: no third number, and
    // no laugh from the chick.
    sim.Tap(shell(7));
    EXPECT_EQ(skeleton(7).CurrentAnimation(), "egg_break_right");
    EXPECT_EQ(skeleton(3).CurrentAnimation(), "egg_break_right");
    sim.Run(1);
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
    const auto counts = Times("English/numbers/");
    ASSERT_EQ(counts.size(), 2U);
    // Each count is timed from its own tap. The second does not wait for the first egg to finish
    // hatching.
    EXPECT_NEAR(counts[0], first + 0.3, 0.05) << "each counted as its chick pops up";
    EXPECT_NEAR(counts[1], second + 0.3, 0.05);
    EXPECT_EQ(Played("tap"), 0U) << "the hatching egg took no tap";
    sim.Run(1);
    EXPECT_EQ(skeleton(7).CurrentAnimation(), "idle");
}

TEST_F(Lesson9, AHatchedChickLaughsAtATapWithoutCountingAndOnlyShutEggsFidgetWhenNoneHatches) {
    ASSERT_TRUE(Ready());
    sim.Tap(shell(1));
    // Lets the chick come out fully; until then it would not take the tap on its head.
    sim.Run(2);
    sim.Tap(head(1));
    EXPECT_EQ(skeleton(1).CurrentAnimation(), "tap");
    EXPECT_EQ(Played("tap"), 1U);
    sim.Run(1.2f);
    // Starts a hatching just before the watch begins, so that the frames below include some in
    // which no egg may fidget.
    sim.Tap(shell(5));
    std::vector<int> fidgets;
    // One more than the eggs, so that it can be indexed by egg number; entry 0 stays unused.
    std::vector<std::string> before(eggCount + 1);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // Read before the step, since a fidget that starts within the step is judged by the state
        // it started from.
        const bool hatching = Hatching();
        sim.Step();
        for (int k = 1; k <= eggCount; ++k) {
            const std::string now = skeleton(k).CurrentAnimation();
            // Only the change into the clip counts, so a rocking that lasts many frames is noted
            // once.
            if (now == "long_waiting" && before[k] != now) {
                fidgets.push_back(k);
                EXPECT_FALSE(GameHelper::IsObjectInstalled(egg(k))) << "egg " << k << " has hatched";
                EXPECT_FALSE(hatching) << "egg " << k << " rocks while another hatches";
            }
            before[k] = now;
        }
    }
    EXPECT_FALSE(fidgets.empty());
    // At one rocking every 3 s, 20 s hold about six, or twelve knocks. Asking for ten leaves room
    // for the time in which egg 5 hatches.
    EXPECT_GE(Played("knock"), 2U * 5) << "an egg rocks, knocking twice, every 3 s";
    // Only the two hatched eggs, 1 and 5, were counted; the laugh added nothing.
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
}

// The eighth is still hatching when the ninth is tapped; it must not call the hand back.
TEST_F(Lesson9, NoHandComesAfterTheLastEgg) {
    ASSERT_TRUE(Ready());
    for (int k = 1; k <= 7; ++k) {
        ASSERT_TRUE(FollowHint(2));
    }
    // Leaves the eighth egg a tenth of a second before the ninth is tapped, too short for it to
    // finish.
    ASSERT_TRUE(FollowHint(0.1f));
    ASSERT_TRUE(FollowHint(0.1f));
    // Clears what the followed hints left behind, so that a hint found after the wait must be a
    // new one.
    lesson()->lastHint.reset();
    sim.Run(25);
    EXPECT_FALSE(lesson()->lastHint);
    EXPECT_EQ(lesson()->cursorSpine->color.a, 0);
    EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "the hand's clock has stopped";
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson9-<width>.png".
class Lesson9Frames : public Lesson9, public testing::WithParamInterface<Vec2> {
protected:
    // The parameter is set before the fixture is built, so the lesson is laid out for this screen
    // from its first frame.
    Lesson9Frames() : Lesson9(GetParam()) {}
};

TEST_P(Lesson9Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    const Vec2 size = GetParam();
    // The captures below come to 4 × 5 = 20 when all nine eggs are tapped: four at first, one
    // before the taps, three each for the first and the ninth egg, one after every third egg and
    // six of the ending.
    FrameSheet sheet(sim, size, 4, 5, 3);
    for (int k = 0; k < 4; ++k) {
        sim.Run(0.5f);
        sheet.Capture();
    }
    (void)Ready();
    sim.Run(3.1f);
    sheet.Capture();
    int tapped = 0;
    while (const auto hint = AskForHint()) {
        sim.Tap(hint->points[0]);
        ++tapped;
        // The steps add up, giving looks at 0.25, 0.75 and 1.05 s after the tap. Time runs on for
        // the other eggs too, only without captures.
        for (const float moment : {0.25f, 0.5f, 0.3f}) {
            sim.Run(moment);
            if (tapped == 1 || tapped == 9) {
                sheet.Capture();
            }
        }
        sim.Run(1);
        if (tapped % 3 == 0) {
            sheet.Capture();
        }
    }
    for (int k = 0; k < 6; ++k) {
        sim.Run(0.6f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("lesson9-{}.png", static_cast<int>(size.x)));
}

// Test names may hold only letters, digits and underscores, so the width alone tells the screens
// apart: 1440 and 2400.
INSTANTIATE_TEST_SUITE_P(Lesson9, Lesson9Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
