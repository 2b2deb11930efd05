/*
 * Checks routines, tweens and sequences against simulated time. The fixture offers one object and
 * a plain component to own routines; routines and completions append to `story`, whose text then
 * gives the order of events. The tests advance the simulation by a known time and compare the
 * object's place, scale or turn with a value worked out by hand.
 */
#include "engine/tween/Sequence.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class Motion : public EngineTest {
protected:
    // Has to stay above `script`, whose initializer uses it: members are initialized in the order
    // of their declaration.
    Object& object = Object::Create("object");
    Component& script = object.Add<Component>();
    std::string story;

    Routine Tell(char first, float wait, char second) {
        story += first;
        co_await Wait(wait);
        story += second;
    }

    Routine TellAround(Routine inner) {
        story += '(';
        co_await inner;
        story += ')';
    }

    Routine Await(RunningRoutine other) {
        co_await other;
        story += '!';
    }
};

TEST_F(Motion, ARoutineRunsAtOnceAndItsWaitsEndOnTheExactFrame) {
    script.StartRoutine(TellAround(Tell('a', 0.5f, 'b')));
    script.StartRoutine(Tell('x', -1, 'y'));
    script.SetEnabled(false);
    EXPECT_EQ(story, "(ax");
    sim.Step();
    EXPECT_EQ(story, "(axy");
    // One step, these 28 and one more make thirty frames, the half second that 'b' waits for. The
    // outer routine closes its bracket in that same frame, and disabling the script has stopped
    // neither.
    sim.Run(28 * Simulation::frameTime);
    EXPECT_EQ(story, "(axy");
    sim.Step();
    EXPECT_EQ(story, "(axyb)");
}

TEST_F(Motion, AwaitingAnotherObjectsRoutineTiesNeitherToTheOther) {
    Object& waiter = Object::Create("waiter");
    waiter.Add<Component>().StartRoutine(Await(script.StartRoutine(Tell('a', 1, 'b'))));
    waiter.Destroy();
    sim.Run(1.1f);
    EXPECT_EQ(story, "ab");

    Object& other = Object::Create("other");
    script.StartRoutine(Await(other.Add<Component>().StartRoutine(Tell('c', 1, 'd'))));
    other.Destroy();
    sim.Run(1.1f);
    // The 'd' is missing because its owner went, but the routine that waited for it is still woken
    // and adds '!'.
    EXPECT_EQ(story, "abc!");
}

TEST_F(Motion, TimeIsClampedInALongFrameAndStandsStillWhilePaused) {
    sim.engine().Step(30);
    EXPECT_NEAR(Time::now(), Time::longestFrame, 1e-6);
    sim.Pause();
    const double paused = Time::now();
    sim.Run(5);
    EXPECT_EQ(Time::now(), paused);
    EXPECT_TRUE(sim.speaker.suspended);
}

TEST_F(Motion, ATweenIsOutQuadAndReadsItsStartValueWhenItStarts) {
    object.MoveTo({10, 0}, 1).After(1);
    sim.Run(0.5f);
    object.SetX(2);
    sim.Run(1);
    // The start value is the 2 set during the delay. Half way through, out-quad gives 1 - 0.5 *
    // 0.5 = 0.75, so x is 8.
    EXPECT_THAT(object.position(), IsAt(2 + 8 * 0.75, 0));
}

TEST_F(Motion, TheLaterTweenWinsForGoodAndAdditiveOnesSum) {
    object.MoveTo({10, 0}, 2).OnComplete(object, [&] { story += 'a'; });
    sim.Run(0.5f);
    object.MoveTo({0, 1}, 0.5f);
    sim.Run(2);
    EXPECT_THAT(object.position(), IsAt(0, 1));
    // The first move has lost its hold on the position, yet it runs out its time and completes.
    EXPECT_EQ(story, "a");

    object.MoveBy({1, 0}, 1).With(Ease::OutBack);
    object.MoveBy({2, 3}, 0.5f);
    sim.Run(1);
    // From (0, 1), the two moves add (1, 0) and (2, 3), although they overlap.
    EXPECT_THAT(object.position(), IsAt(3, 4));
}

TEST_F(Motion, KillingSkipsTheCompletion) {
    object.ScaleTo(3, 1).With(Ease::Linear).OnComplete(object, [&] { story += 'a'; });
    sim.Run(0.5f);
    object.KillTweens();
    sim.Run(1);
    EXPECT_THAT(object.scale(), IsAt(2, 2));
    EXPECT_EQ(story, "");
}

TEST_F(Motion, ATurnTakesTheShortestWayUnlessItAsksForMore) {
    object.RotateTo(300, 1).With(Ease::Linear);
    sim.Run(0.5f);
    // The short way to 300 is 60 degrees backwards, half of it -30. Wrapping makes 330 and -30
    // compare alike.
    EXPECT_NEAR(WrapDegrees(object.rotation()), -30, 0.01);
    object.SetRotation(0);
    object.SpinTo(300, 1).With(Ease::Linear);
    sim.Run(0.5f);
    EXPECT_NEAR(object.rotation(), 150, 0.01);
}

TEST_F(Motion, AJumpPeaksHalfWayAndLandsExactly) {
    object.JumpTo({4, 2}, 3, 1);
    sim.Run(0.5f);
    // Half way along the straight line is (2, 1), and the height of 3 comes on top.
    EXPECT_THAT(object.position(), IsAt(2, 4));
    sim.Run(0.5f);
    EXPECT_THAT(object.position(), IsAt(4, 2));
}

TEST_F(Motion, ASequenceRunsInOrderAndItsIdKillsTheStepInProgress) {
    Sequence(script)
        .Call([&] { story += 'a'; })
        .Wait(1)
        .Call([&] { story += 'b'; })
        .Then([&] { return object.MoveXTo(10, 1).With(Ease::Linear); })
        .Call([&] { story += 'c'; })
        .Play()
        .Id(7);
    sim.Run(1.5f);
    // The move belongs to `object`, yet the sequence's id under `script` stops it half way, at 5,
    // and 'c' is not reached.
    Tweens::Kill(script, 7);
    sim.Run(2);
    EXPECT_EQ(story, "ab");
    EXPECT_THAT(object.position(), IsAt(5, 0));
}

TEST(Curves, RunWithoutAJumpFromZeroToOne) {
    // Covers the curves up to OutElastic, so one declared after it would be left out. A step of
    // 0.001 may change the value by 0.02 at most, and the first and last steps reach just outside
    // the range.
    for (int curve = 0; curve <= static_cast<int>(Ease::OutElastic); ++curve) {
        for (float t = 0; t <= 1.001f; t += 0.001f) {
            ASSERT_NEAR(Evaluate(static_cast<Ease>(curve), t), Evaluate(static_cast<Ease>(curve), t - 0.001f), 0.02)
                << "curve " << curve << " at " << t;
        }
    }
}

}  // namespace
}  // namespace tavo
