/*
 * Plays the lesson of 11, in which sheep are dragged one after another from a hill to places in a
 * field. The whole flock exists from the start at zero size, and the helpers rely on its order:
 * the number of sheep already installed is the index of the one now on the hill. Tests wait for
 * the first birth, drag by hint or to chosen points, and compare positions, animations, counts and
 * sounds. After a sheep goes in, the next needs time to be born before it can be taken.
 */
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Rig.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number11Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// Long enough for the field to pop up and the first sheep to be born.
constexpr float untilTheFirstSheepWait = 3;

/// The lesson of 11 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson11 : public LessonTest<Number11Acquaintance> {
protected:
    explicit Lesson11(Vec2 size = {1920, 1080}) : LessonTest(11, size) {}

    /// Each followed drag is given this long to settle, the next sheep's birth included.
    bool FollowHint(float settle = 1.2f) { return LessonTest::FollowHint(settle); }

    std::vector<Ref<Object>> Flock() {
        std::vector<Ref<Object>> flock;
        for (const Ref<Object>& child : lesson()->object().children()) {
            // A skeleton is what tells a sheep from the lesson's other children, and the order of
            // the children is kept.
            if (child->Get<Skeleton>()) {
                flock.push_back(child);
            }
        }
        return flock;
    }
    Object& place(int k) { return lesson()->object().Child("field").Child(std::to_string(k)); }
    Object& middle() { return lesson()->object().Child("numbers"); }
    Object& figure(int k) { return middle().Child("figure" + std::to_string(k)); }
    /// The sheep on the hill, where every sheep is born.
    Object& newborn() {
        // With three sheep in the field this gives index 3, the fourth sheep. It may not be called
        // once all eleven are in, as the index would then lie past the end.
        return *Flock()[static_cast<std::size_t>(
            std::ranges::count_if(Flock(), [](const auto& s) { return GameHelper::IsObjectInstalled(*s); }))];
    }
};

TEST_F(Lesson11, FollowingTheHintsTakesElevenSheepToTheFieldCountedOneToEleven) {
    ASSERT_EQ(Flock().size(), 11U);
    for (const Ref<Object>& sheep : Flock()) {
        EXPECT_EQ(sheep->scale(), Vec2(0, 0)) << "none is born yet";
        EXPECT_FALSE(sheep->Get<Collider>());
    }
    sim.Run(untilTheFirstSheepWait);
    EXPECT_THAT(Heard("levels/number11/task1"), Not(IsEmpty()));

    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 11);
        // Whatever place it was let go near, it runs to the next free one.
        const Object& sheep = *Flock()[static_cast<std::size_t>(placed - 1)];
        EXPECT_TRUE(GameHelper::IsObjectInstalled(sheep));
        EXPECT_THAT(sheep.position(), IsAt(place(placed).position().x, place(placed).position().y));
    }
    EXPECT_EQ(placed, 11);
    std::vector<std::string> oneToEleven;
    for (int k = 1; k <= 11; ++k) {
        oneToEleven.push_back(std::to_string(k));
    }
    EXPECT_EQ(Counted(), oneToEleven);
    // Eleven sheep at two sounds each.
    EXPECT_EQ(Heard("get").size(), 22U) << "the pick-up sounds twice at once";

    sim.Run(1.1f);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    for (const Ref<Object>& sheep : Flock()) {
        EXPECT_EQ(sheep->Require<Skeleton>().CurrentAnimation(), "joy");
    }
    sim.Run(3);
    EXPECT_GT(lesson()->object().position().y, 10) << "the scene flew up";
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
}

TEST_F(Lesson11, EachSheepIsBornWhiteOrBlackWithEvenOdds) {
    int black = 0;
    int born = 0;
    for (int visit = 0; visit < 20; ++visit) {
        for (const Ref<Object>& sheep : Flock()) {
            const Skeleton& wool = sheep->Require<Skeleton>();
            // The colour is told by loading the black variant from the sheep's own path and
            // comparing the rigs, which relies on LoadRig() giving an equal rig for equal
            // arguments.
            black += wool.rig() == LoadRig(wool.rig()->path, "black") ? 1 : 0;
            ++born;
        }
        // The flock is counted before the next launch, so the lesson that the fixture entered is
        // the first visit and the one launched last is not counted.
        sim.engine().Launch(LevelManager::GetAcquaintanceGame(11));
        sim.Run(0.1f);
    }
    EXPECT_EQ(born, 220);
    // 20 visits of 11 sheep make 220, of which 110 are expected to be black. The bounds lie 30 to
    // either side, about four standard deviations of 7.4, so chance alone rarely fails the test.
    EXPECT_GT(black, 80);
    EXPECT_LT(black, 140);
}

/// Where a sheep is let go decides whether it goes into the field; the place it runs to is always the next free one.
TEST_F(Lesson11, ASheepGoesInNearTheMiddleOrNearAnyPlaceAndElseTrotsBackToTheHill) {
    sim.Run(untilTheFirstSheepWait);
    const float h = GameHelper::GetScreenWorldSize(0, 1).y;
    struct Case {
        const char* what;
        Vec2 to;
        bool goesIn;
        bool beforeLettingGo;
    };
    // The first place of the back row is out of the way from the hill to the middle.
    const Vec2 backPlace = place(1).position();
    // The cases build on each other. The first leaves its sheep on the hill, so the second takes
    // the same one and fills place 1; the third then takes the next sheep, which runs to place 2.
    for (const Case& c : {Case{"far from the field", {-5, -4}, false, false},
                          Case{"near a place at the back", backPlace - Vec2{0.1f * h, 0}, true, false},
                          Case{"over the middle", middle().position() + Vec2{0, 0.05f * h}, true, true}}) {
        Object& sheep = newborn();
        const Vec2 home = sheep.position();
        // Read before the drag, this gives the place to expect: with one sheep counted, the next
        // runs to place 2.
        const int before = static_cast<int>(Counted().size());
        sim.Press(home + Vec2{0, 1});
        // The finger holds the sheep one unit above its origin. The same unit is added to the
        // target, so that the origin, not the finger, arrives at c.to.
        sim.SlideTo(c.to + Vec2{0, 1}, 0.5f);
        EXPECT_EQ(GameHelper::IsObjectInstalled(sheep), c.beforeLettingGo) << c.what;
        sim.Release();
        sim.Run(0.2f);
        if (!c.goesIn) {
            EXPECT_EQ(sheep.Require<Skeleton>().CurrentAnimation(), "walk") << "on its way home";
        }
        sim.Run(1.8f);
        EXPECT_EQ(GameHelper::IsObjectInstalled(sheep), c.goesIn) << c.what;
        if (c.goesIn) {
            const Vec2 next = place(before + 1).position();
            EXPECT_THAT(sheep.position(), IsAt(next.x, next.y)) << c.what;
        } else {
            EXPECT_THAT(sheep.position(), IsAt(home.x, home.y)) << c.what;
            EXPECT_EQ(sheep.Require<Skeleton>().CurrentAnimation(), "idle");
        }
    }
    EXPECT_THAT(Counted(), ElementsAre("1", "2"));
}

TEST_F(Lesson11, ACountedSheepBleatsAndItsFigureRisesOverTheFieldAndFadesAgain) {
    sim.Run(untilTheFirstSheepWait);
    const Vec2 start = figure(1).position();
    // The short settling time leaves the bleat still playing. The figure is looked at 0.8 seconds
    // after the drag, when it is fully visible, and at 1.35, when it has faded.
    ASSERT_TRUE(FollowHint(0.3f));
    EXPECT_EQ(Flock().front()->Require<Skeleton>().CurrentAnimation(), "voice");
    sim.Run(0.5f);
    EXPECT_NEAR(figure(1).Require<SpriteRenderer>().color.a, 1, 0.05f);
    sim.Run(0.55f);
    EXPECT_EQ(figure(1).Require<SpriteRenderer>().color.a, 0);
    // The figure stays where its rise ended, a tenth of the screen height above its start, so the
    // distance can still be measured when it is invisible.
    EXPECT_NEAR(figure(1).position().y - start.y, GameHelper::GetScreenWorldSize(0, 0.1f).y, 1e-3f);
    EXPECT_EQ(figure(2).Require<SpriteRenderer>().color.a, 0);
    EXPECT_THAT(Heard("baa"), Contains(Not(HasSubstr("baa\""))));
    for (const std::string& clip : Heard("baa")) {
        EXPECT_TRUE(clip.ends_with("baa1") || clip.ends_with("baa2")) << clip;
    }
}

TEST_F(Lesson11, TheNextSheepCanBeTakenOnlyOnceItIsBorn) {
    sim.Run(untilTheFirstSheepWait);
    // 0.3 seconds are too few for the next sheep to be born, unlike the usual 1.2, and the first
    // drag below falls into that gap.
    ASSERT_TRUE(FollowHint(0.3f));
    Object& next = newborn();
    const Vec2 home = next.position();
    sim.Drag(home + Vec2{0, 1}, {-5, -4}, 0.2f);
    EXPECT_THAT(next.position(), IsAt(home.x, home.y)) << "while it is being born";
    sim.Run(1);
    sim.Press(home + Vec2{0, 1});
    sim.SlideTo(home + Vec2{0, 2}, 0.2f);
    // The finger went from one unit above the origin to two, so the sheep has risen by one. This
    // shows that it can now be taken.
    EXPECT_THAT(next.position(), IsAt(home.x, home.y + 1));
    sim.Release();
}

TEST_F(Lesson11, TheLastSheepLeavesNoHintToComeAfterTheEnd) {
    sim.Run(untilTheFirstSheepWait);
    // Ten sheep go in here; the eleventh is left for the drag that is watched.
    for (int k = 1; k < 11; ++k) {
        ASSERT_TRUE(FollowHint());
    }
    float shownHand = 0;
    // The greatest alpha of the hand over all frames is kept, so a hand that shows and fades again
    // between two checks is not missed. The hook is set before the last drag to cover that as
    // well.
    sim.afterFrame = [&] { shownHand = std::max(shownHand, lesson()->cursorSpine->color.a); };
    // No settling time is given, so the next question for a hint comes right after the release.
    ASSERT_TRUE(FollowHint(0));
    EXPECT_FALSE(AskForHint()) << "no sheep is left on the hill";
    sim.Run(25);
    EXPECT_FALSE(Tweens::IsTweening(*lesson())) << "no hint is due";
    EXPECT_EQ(shownHand, 0);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson11-<width>.png".
class Lesson11Frames : public Lesson11, public testing::WithParamInterface<Vec2> {
protected:
    // The screen size has to reach the base class when the fixture is built, so the parameter is
    // passed on here.
    Lesson11Frames() : Lesson11(GetParam()) {}
};

TEST_P(Lesson11Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 5, 5, 4);
    sheet.Run(3, 6);
    while (const auto hint = AskForHint()) {
        sim.Press(hint->points[0]);
        // The drag is stopped halfway, so that the picture shows the sheep while it is being
        // carried.
        sim.SlideTo((hint->points[0] + hint->points[1]) / 2, 0.25f);
        sheet.Capture();
        sim.SlideTo(hint->points[1], 0.25f);
        sim.Release();
        sheet.Run(1.2f, 1);
    }
    sheet.Run(4, 8);
    sheet.Save(fmt::format("lesson11-{}.png", static_cast<int>(GetParam().x)));
}

// The sizes are 4:3 and 20:9 at the same height. The width is cut to a whole number because a test
// name may not contain the point that a float would bring in.
INSTANTIATE_TEST_SUITE_P(Screens, Lesson11Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
