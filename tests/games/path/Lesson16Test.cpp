/*
 * Plays the lesson of 16 in simulated time: a plant grows in four parts, its leaves are tapped one
 * by one, and each flies to the panda's mouth and is counted on the way. The tests follow three
 * things that must stay in step: the animation tracks of the two skeletons, the leaf objects with
 * their colliders, and the history of played clips. Most start with WaitForTask, because the
 * leaves are tapped only after the task has been spoken. Expected moments are worked out from
 * animation lengths and flight distances, with a small margin on either side.
 */
#include "engine/particles/ParticleEffect.h"
#include "games/core/helpers/GameHelper.h"
#include "games/path/lessons/Number16Acquaintance.h"
#include "platform/sdl/Pictures.h"
#include "support/FrameSheet.h"
#include "support/LessonTest.h"

namespace tavo {
namespace {

/// The lesson of 16 entered on its own, as the host game would load it, with nobody to hand back to.
class Lesson16 : public LessonTest<Number16Acquaintance> {
protected:
    explicit Lesson16(Vec2 size = {1920, 1080}) : LessonTest(16, size) {}

    // Hides the base's method only to give it a default wait, so that the loops can call it bare.
    bool FollowHint(float settle = 1.2f) { return LessonTest::FollowHint(settle); }

    Object& panda() { return lesson()->object().Child("spine"); }
    Skeleton& pandaSkeleton() { return panda().Require<Skeleton>(); }
    Object& plant() { return lesson()->object().Child("bamboo"); }
    Skeleton& plantSkeleton() { return plant().Require<Skeleton>(); }
    // Leaves run from 1 to 16. The same name also stands for a slot of the plant's skeleton, which
    // holds the leaf drawn until the tap; this is the object that flies.
    Object& leaf(int n) { return plant().Child("leaf" + std::to_string(n)); }
    Vec2 mouth() { return panda().Child("mouth").position(); }
};

TEST_F(Lesson16, ThePlantGrowsInFourPartsAThirdOfAGrowthApartBeforeTheTask) {
    // A default Vec2 is zero, so the plant takes no room on the screen until it starts to grow.
    EXPECT_EQ(plant().scale(), Vec2());
    const float growth = plantSkeleton().Duration("appear bamboo1");
    sim.Run(1.05f);
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "appear");
    EXPECT_EQ(plant().scale(), Vec2(0.7f, 0.7f));
    EXPECT_EQ(plantSkeleton().CurrentAnimation(1), "appear bamboo1");
    EXPECT_EQ(plantSkeleton().CurrentAnimation(2), "appear bamboo2") << "frozen on its first frame until its turn";
    sim.Run(growth / 3);
    EXPECT_EQ(plantSkeleton().CurrentAnimation(1), "appear bamboo1");
    EXPECT_TRUE(Heard("levels/number16/task1").empty());
    ASSERT_TRUE(WaitForTask());
    const auto task = std::ranges::find_if(sim.speaker.history, [](const auto& playing) {
        return playing->id.find("levels/number16/task1") != std::string::npos;
    });
    // With a growth of 3 s the task is due at 1 + 5 = 6 s, and the last part began at 5 s, a third
    // of a growth earlier.
    EXPECT_NEAR((*task)->startTime, 1 + 5 * growth / 3, 0.05) << "a third of a growth after the last part began";
    // The last part has two thirds of its growth to go, so one whole growth more brings all four
    // tracks to their idle.
    sim.Run(growth);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(plantSkeleton().CurrentAnimation(k), "idle bamboo" + std::to_string(k));
    }
}

TEST_F(Lesson16, FollowingTheHintsFeedsThePandaSixteenLeavesCountedOneToSixteen) {
    ASSERT_TRUE(WaitForTask());
    int tapped = 0;
    while (FollowHint()) {
        ++tapped;
        // Ends the loop with a failure if hints go on after the sixteenth leaf.
        ASSERT_LE(tapped, 16);
    }
    EXPECT_EQ(tapped, 16);
    sim.Run(6);
    EXPECT_EQ(Counted(), Numbers(1, 16));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(sim.log, Contains(HasSubstr("nothing follows")));
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(plantSkeleton().Attachment("leaf" + std::to_string(n)), "") << "the plant is bare";
    }
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "disappear");
    EXPECT_LT(plant().position().x, GameHelper::GetScreenWorldPosition(0, 0).x) << "the bamboo swung away";
}

TEST_F(Lesson16, ATappedLeafFliesToThePandaAndIsCountedHalfWay) {
    ASSERT_TRUE(WaitForTask());
    Object& first = leaf(1);
    // A leaf flies one screen height, 10.8 units, a second: from 5.4 units away it takes 0.5 s and
    // is counted at 0.25 s. The distance must be measured before the tap, while the leaf still
    // hangs on the plant.
    const float flight = Distance(first.position(), mouth()) / 10.8f;
    sim.Tap(first.position());
    EXPECT_EQ(plantSkeleton().Attachment("leaf1"), "") << "the plant's own leaf gives way at once";
    EXPECT_EQ(first.Require<SpriteRenderer>().color.a, 1);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(first));
    EXPECT_FALSE(first.Require<BoxCollider>().enabled());
    // Looks 0.05 s before the middle of the flight and, after the next run, 0.05 s past it, so the
    // count is pinned to a tenth of a second.
    sim.Run(flight / 2 - 0.05f);
    EXPECT_TRUE(Counted().empty());
    sim.Run(0.1f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "chews");
    // By now the whole flight and 0.05 s more have passed, so the leaf has arrived, shrunk and
    // faded out.
    sim.Run(flight / 2);
    EXPECT_THAT(first.position(), IsAt(mouth().x, mouth().y));
    EXPECT_NEAR(first.scale().x, 0.3f, 1e-3);
    EXPECT_NEAR(first.Require<SpriteRenderer>().color.a, 0, 1e-3);
    sim.Run(pandaSkeleton().Duration("chews"));
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "idle") << "it does not freeze after chewing";
}

TEST_F(Lesson16, AFarLeafTappedFirstAndANearOneAfterItAreCountedInOrder) {
    ASSERT_TRUE(WaitForTask());
    Object& far = leaf(1);
    Object& near = leaf(16);
    ASSERT_GT(Distance(far.position(), mouth()) - Distance(near.position(), mouth()), 3) << "half a second later";
    sim.Tap(far.position());
    // The near leaf gets half way before the far one. The counts still run 1, 2, so a number is
    // given at the moment of counting and not at the tap.
    sim.Tap(near.position());
    sim.Tap(near.position());
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("1", "2")) << "a flying leaf takes no tap";
}

TEST_F(Lesson16, ATapMakesThePandaPlayAndItTakesNoOtherUntilItEnds) {
    ASSERT_TRUE(WaitForTask());
    const Vec2 belly = panda().position() + Vec2{0, 1.5f};
    sim.Tap(belly);
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "tap");
    // The collider is off for as long as the animation lasts, which is what keeps a second tap
    // out; it must come back with the idle.
    EXPECT_FALSE(panda().Require<BoxCollider>().enabled());
    sim.Run(pandaSkeleton().Duration("tap") + 0.05f);
    EXPECT_EQ(pandaSkeleton().CurrentAnimation(), "idle");
    EXPECT_TRUE(panda().Require<BoxCollider>().enabled());
    EXPECT_TRUE(Counted().empty());
}

// The last leaf is counted before a far one tapped just before it: the lesson ends only with the last count.
TEST_F(Lesson16, TheFinaleComesWithTheSixteenthCountAndNoHandAfterIt) {
    ASSERT_TRUE(WaitForTask());
    // Leaves 1 and 16 are kept for the end, the far one and the near one, so that the last two
    // flights overlap.
    for (int n = 2; n <= 15; ++n) {
        sim.Tap(leaf(n).position());
        sim.Run(0.2f);
    }
    sim.Tap(leaf(1).position());
    sim.Tap(leaf(16).position());
    sim.Run(1.5f);
    EXPECT_EQ(Counted(), Numbers(1, 16));
    // This spot made the panda play in the test above; after the last count it must do nothing.
    sim.Tap(panda().position() + Vec2{0, 1.5f});
    EXPECT_NE(pandaSkeleton().CurrentAnimation(), "tap") << "touch went off with the sixteenth";
    ExpectNoHandFor(25);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

// One event of a skeleton and what must come of it. An empty "heard" means that no clip may play
// at all, not that any clip will do.
struct EventCase {
    const char* skeleton;
    const char* name;
    const char* text;
    const char* heard;  ///< a part of the clip it plays, or nothing
    bool dust;
};

class Lesson16Events : public Lesson16, public testing::WithParamInterface<EventCase> {};

TEST_P(Lesson16Events, EitherSkeletonsEventsPlayWhatTheyName) {
    const EventCase& event = GetParam();
    ASSERT_TRUE(WaitForTask());
    sim.Run(3);
    auto& dust = lesson()->object().Child("dust").Require<ParticleEffect>();
    // The dust is stopped and given time to end, so that whether it plays afterwards depends on
    // the raised event alone.
    dust.Stop();
    sim.Run(2);
    // Marks the end of what has been played so far; only clips after it belong to the event.
    const std::size_t before = sim.speaker.history.size();
    // Raised by hand, with no time run afterwards, so the clip and the dust must start within this
    // very call.
    lesson()->object().Child(event.skeleton).Require<Skeleton>().onEvent.Raise({0, event.name, event.text});
    std::vector<std::string> played;
    for (std::size_t k = before; k < sim.speaker.history.size(); ++k) {
        played.push_back(sim.speaker.history[k]->id);
    }
    // Tests the first character, which is the terminating zero for an empty string. Otherwise
    // exactly one clip must have played.
    if (*event.heard) {
        EXPECT_THAT(played, ElementsAre(HasSubstr(event.heard)));
    } else {
        EXPECT_THAT(played, IsEmpty());
    }
    EXPECT_EQ(dust.isPlaying(), event.dust);
}

// "laught" and "fun" share one clip, an unknown text or an unknown event name plays nothing, and
// dust needs no text. Both skeletons appear because either may raise the events.
INSTANTIATE_TEST_SUITE_P(Lesson16, Lesson16Events,
                         testing::Values(EventCase{"spine", "sound", "ask", "emotions/ask", false},
                                         EventCase{"bamboo", "sound", "sad", "emotions/sad", false},
                                         EventCase{"spine", "sound", "laught", "emotions/laught", false},
                                         EventCase{"spine", "sound", "fun", "emotions/laught", false},
                                         EventCase{"spine", "sound", "eat", "eat", false},
                                         EventCase{"bamboo", "sound", "jump", "jump", false},
                                         EventCase{"spine", "sound", "giggle", "", false},
                                         EventCase{"spine", "talk", "fun", "", false},
                                         EventCase{"spine", "dust", "", "", true},
                                         EventCase{"bamboo", "dust", "", "", true}));

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of the lesson played by following
/// the hand, at 4:3 and at 20:9, in "lesson16-<width>.png".
using Lesson16Frames = SheetTest<Lesson16>;

TEST_P(Lesson16Frames, Sheet) {
    const Vec2 size = GetParam();
    FrameSheet sheet(sim, size, 4, 5, 3);
    sheet.Run(3, 6);
    (void)WaitForTask();
    sheet.Capture();
    for (int k = 1; k <= 16; ++k) {
        // A missing hint only ends the loop, since the sheet is there to be looked at.
        const auto hint = AskForHint();
        if (!hint) {
            break;
        }
        sim.Tap(hint->points[0]);
        sim.Run(0.15f);
        // Catches leaves 1, 4, 7, 10, 13 and 16 in flight, 0.15 s after the tap; the first and the
        // last are taken once more at 0.4 s.
        if (k % 3 == 1) {
            sheet.Capture();
        }
        sim.Run(0.25f);
        if (k == 1 || k == 16) {
            sheet.Capture();
        }
        // Brings each round to 0.15 + 0.25 + 0.8 = 1.2 s, the same wait that FollowHint has by
        // default here.
        sim.Run(0.8f);
    }
    sheet.Run(3, 5);
    sheet.Save(SheetName("lesson16"));
}

INSTANTIATE_TEST_SUITE_P(Lesson16, Lesson16Frames, EdgeScreens(), ScreenWidth);

}  // namespace
}  // namespace tavo
