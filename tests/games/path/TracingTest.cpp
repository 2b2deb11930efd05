/*
 * Traces numbers with a simulated finger and checks the rules of the drag: which waypoint is next,
 * when a piece is painted, when the drop flies back and when it can be taken again. An outline has
 * its picture in "main", its waypoints in "mounts" and its pieces in "part"; a waypoint tagged
 * "main" starts a new stroke after a pen lift. Most tests wait for the first piece and then press,
 * slide and release. Others measure the layout of all twenty outlines, watch the colours of the
 * effect, or save sheets of pictures. The scene is replaced once the number is traced, so what the
 * checks need later is copied before.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/tracing/CommonTracingParticle.h"
#include "games/path/tracing/TracingData.h"
#include "games/path/tracing/TracingNumberGame.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "support/AppTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The tracing game entered straight from the menu at level 3, as the menu's level choice starts it.
class Tracing : public AppTest {
protected:
    // The size is a parameter so that a derived fixture can run the same game on another screen
    // shape.
    explicit Tracing(Vec2 size = {1920, 1080}) : AppTest({.size = size}) {}

    void Start(int number) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {number, LevelManager::tracingLevel};
        sim.engine().Launch(LevelManager::GetTracingGame());
        // Being found is not enough: the game must also be live before the tests go on.
        ASSERT_TRUE(sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
    }

    // Null once the next scene has taken over. The helpers below dereference it, so loops that run
    // to the end of the number test it first.
    TracingNumberGame* game() { return Scenes::Find<TracingNumberGame>(); }
    Object& drop() { return game()->object().Child("drop"); }
    Object& outline() { return game()->object().Child("number_" + std::to_string(LevelManager::currentGame.number)); }
    std::vector<Ref<Object>> Waypoints() { return GameHelper::GetChildren(outline().Child("mounts")); }
    std::vector<Ref<Object>> Pieces() { return GameHelper::GetChildren(outline().Child("part")); }
    long Painted() {
        // A piece counts only when it is practically opaque; one that is still fading in does not,
        // so tests let some time pass before they count.
        return std::ranges::count_if(
            Pieces(), [](const Ref<Object>& piece) { return piece->Require<SpriteRenderer>().color.a > 0.99f; });
    }

    /// Until the first piece waits for the finger.
    void WaitForTheFirstPiece() {
        // Both conditions are needed: a target alone does not mean that the drop can be taken, as
        // it may still be flying to its start.
        ASSERT_TRUE(sim.RunUntil([&] { return game()->target() && !Tweens::IsTweening(drop()); }, 5));
    }

    /// Does what the hand shows, as the playtest does: presses where it starts and slides through its points.
    bool FollowHint() {
        game()->lastHint.reset();
        game()->GameHintLogic();
        // No hint means no drag, and the false result keeps the caller from counting it.
        if (!game()->lastHint) {
            return false;
        }
        const std::vector<Vec2> points = game()->lastHint->points;
        sim.Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Slides to each point in turn, so the drop follows the curve of the track and does
            // not cut across it.
            sim.SlideTo(points[i], 0.08f);
        }
        sim.Release();
        return true;
    }
};

// One number with the scene that must follow its tracing and the effect sound that must be heard
// at its start.
struct Case {
    int number;
    const char* next;
    const char* effect;
};

class EveryTracing : public Tracing, public testing::WithParamInterface<Case> {};

TEST_P(EveryTracing, FollowingTheHandTracesTheWholeNumberAndTheNextLevelIsAskedFor) {
    const Case& c = GetParam();
    LevelManager::LastTapColor = Color::Bytes(30, 120, 220);
    Start(c.number);
    sim.Run(0.5f);
    EXPECT_EQ(outline().Child("main").Require<SpriteRenderer>().color, LevelManager::LastTapColor)
        << "first in the colour of the copy tapped last";
    EXPECT_THAT(Heard(std::string("common_sound_effect/") + c.effect), Not(IsEmpty()));
    WaitForTheFirstPiece();
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::tracingLevel);
    EXPECT_THAT(Heard("levels/number" + std::to_string(c.number) + "/task3"), Not(IsEmpty()));
    // The colour of the tapped copy is only shown at first; by the time the finger is awaited the
    // outline is inactive.
    EXPECT_EQ(outline().Child("main").Require<SpriteRenderer>().color, TracingNumberGame::inactiveNumberColor);

    const std::size_t pieces = Pieces().size();
    // What the game showed in its last frame, for once the next level has taken its place.
    long painted = 0;
    bool dropDone = false;
    sim.afterFrame = [&] {
        // When the scene is gone the last values stay, and these are what the checks after the
        // loop read.
        if (game()) {
            painted = Painted();
            dropDone = GameHelper::IsObjectInstalled(drop());
        }
    };
    const auto onwards = [&] { return !sim.faults.empty() || Scenes::activeName() == c.next; };
    std::size_t hints = 0;
    // The bound ends the loop if followed hints do not finish the number. With 5 pieces it would
    // stop after 15 hints, while the check below allows at most 5.
    while (!onwards() && hints < 3 * pieces) {
        if (game() && FollowHint()) {
            ++hints;
        }
        sim.Run(1);
    }
    // The last piece may be done before the next scene is active, so the change gets a few seconds
    // more.
    EXPECT_TRUE(sim.RunUntil(onwards, 5));
    sim.afterFrame = nullptr;
    EXPECT_LE(hints, pieces) << "each hint that is followed finishes a piece";
    EXPECT_EQ(painted, static_cast<long>(pieces));
    EXPECT_TRUE(dropDone);
    EXPECT_EQ(Scenes::activeName(), c.next);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

// Only 1 and 2 skip the sum. The effects repeat every five numbers in the order stars, bubbles,
// flowers, balloons, rain, so 1, 6, 11 and 16 share the stars.
INSTANTIATE_TEST_SUITE_P(
    Tracing, EveryTracing,
    testing::ValuesIn(std::vector<Case>{
        {1, "FindNumbersGame", "draw_stars"}, {2, "FindNumbersGame", "draw_bubbles"}, {3, "MathGame", "draw_flowers"},
        {4, "MathGame", "draw_balloons"},     {5, "MathGame", "draw_rain"},           {6, "MathGame", "draw_stars"},
        {7, "MathGame", "draw_bubbles"},      {8, "MathGame", "draw_flowers"},        {9, "MathGame", "draw_balloons"},
        {10, "MathGame", "draw_rain"},        {11, "MathGame", "draw_stars"},         {12, "MathGame", "draw_bubbles"},
        {13, "MathGame", "draw_flowers"},     {14, "MathGame", "draw_balloons"},      {15, "MathGame", "draw_rain"},
        {16, "MathGame", "draw_stars"},       {17, "MathGame", "draw_bubbles"},       {18, "MathGame", "draw_flowers"},
        {19, "MathGame", "draw_balloons"},    {20, "MathGame", "draw_rain"}}),
    [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(Tracing, EveryOutlineRunsAlongItsTrackWithOnePieceBetweenTwoWaypointsOfAStroke) {
    Start(1);
    // The distance at which the drop is taken to catch a waypoint. The checks want larger gaps, or
    // one position could catch two waypoints.
    const float reach = 1.08f;
    for (int number = 1; number <= 20; ++number) {
        SCOPED_TRACE(number);
        const std::string name = "number_" + std::to_string(number);
        // The outline of the number being played hangs directly under the game, the other ones
        // under "outlines".
        Object& numberOutline = number == 1 ? outline() : game()->object().Child("outlines/" + name);
        const Sprite track = numberOutline.Child("main").Require<SpriteRenderer>().sprite;
        const Vec2 centre = numberOutline.Child("main").position();
        // Covers is asked with a point relative to the centre of the sprite, so the centre is
        // subtracted from the world position.
        const auto onTrack = [&](const Object& thing) { return track->Covers(thing.position() - centre); };
        const auto waypoints = GameHelper::GetChildren(numberOutline.Child("mounts"));
        const auto pieces = GameHelper::GetChildren(numberOutline.Child("part"));
        const auto strokes = std::ranges::count_if(waypoints, [](const auto& w) { return w->tag == "main"; });
        // There is one gap fewer than there are waypoints, and the gap before each waypoint tagged
        // "main" is a pen lift without a piece. Seven waypoints with one such tag give 7 - 1 - 1 =
        // 5 pieces.
        EXPECT_EQ(pieces.size(), waypoints.size() - 1 - static_cast<std::size_t>(strokes));
        // A tag on the first waypoint would be subtracted above without any gap before it; one on
        // the last would begin a stroke that has no piece.
        EXPECT_NE(waypoints.front()->tag, "main");
        EXPECT_NE(waypoints.back()->tag, "main");
        for (std::size_t k = 0; k < waypoints.size(); ++k) {
            EXPECT_TRUE(onTrack(*waypoints[k])) << "waypoint " << k;
            // A waypoint that starts a stroke is left out, because the drop flies there by itself.
            if (k > 0 && waypoints[k]->tag != "main") {
                EXPECT_GT(Distance(waypoints[k]->position(), waypoints[k - 1]->position()), reach)
                    << "waypoint " << k << " would be caught from the one before it";
            }
        }
        // Where the drop catches the end of a piece, the next waypoint is still out of reach.
        for (std::size_t k = 1, piece = 0; k + 1 < waypoints.size(); ++k) {
            // The order of the conditions matters: piece goes up only at a waypoint that ends a
            // piece, and then pieces[piece - 1] is the piece ending there. With waypoints a, b, M,
            // c, d, where M starts a stroke, b makes it 1 and is skipped because M follows, M
            // leaves it alone, and c makes it 2, so the last arrow of the second piece is measured
            // against d.
            if (waypoints[k]->tag != "main" && ++piece < pieces.size() && waypoints[k + 1]->tag != "main") {
                const Vec2 lastArrow = pieces[piece - 1]->children().back()->position();
                EXPECT_GT(Distance(lastArrow, waypoints[k + 1]->position()), reach) << "waypoint " << k + 1;
            }
        }
        for (const Ref<Object>& piece : pieces) {
            EXPECT_EQ(piece->children().size(), 3U);
            for (const Ref<Object>& arrow : piece->children()) {
                EXPECT_TRUE(onTrack(*arrow)) << piece->name << "/" << arrow->name;
            }
        }
    }
}

TEST_F(Tracing, ADropLetGoOffThePathFliesBackAndOneDraggedStraightToTheWaypointStillCounts) {
    Start(7);
    WaitForTheFirstPiece();
    // Kept to compare by identity: a failed drag must leave the same waypoint as the target.
    Object* first = game()->target();
    const Vec2 start = drop().position();

    sim.Press(start);
    sim.SlideTo(start + Vec2{0, -3}, 0.4f);
    sim.Release();
    // Just one short moment, so that the drop is still in flight when the tween is checked.
    sim.Run(0.05f);
    EXPECT_TRUE(Tweens::IsTweening(drop())) << "on its way back";
    sim.Run(2);
    EXPECT_THAT(drop().position(), IsAt(start.x, start.y));
    EXPECT_EQ(game()->target(), first);
    EXPECT_EQ(Painted(), 0);
    const auto arrows = GameHelper::GetChildren(*Pieces().front());
    EXPECT_EQ(arrows.front()->Require<SpriteRenderer>().color, Color::White()) << "its arrows white again";

    // Cleared so that only a hint shown during the wait can satisfy the check.
    game()->lastHint.reset();
    sim.Run(10.5f);
    EXPECT_TRUE(game()->lastHint.has_value()) << "the hand comes back 10 s after the release";

    // Straight across, well off the curve of the track, and never let go: the next piece goes on from here.
    sim.Press(start);
    sim.SlideTo(first->position(), 0.3f);
    EXPECT_NE(game()->target(), first);
    // The drop starts at waypoint 0 and its first target is waypoint 1, so catching that one makes
    // waypoint 2 the next.
    EXPECT_EQ(game()->target(), Waypoints()[2].get());
    // Gives the piece time to become opaque, as Painted counts it only then. The finger stays down
    // meanwhile.
    sim.Run(0.5f);
    EXPECT_EQ(Painted(), 1);
    sim.SlideTo(Waypoints()[2]->position(), 0.3f);
    EXPECT_EQ(game()->target(), Waypoints()[3].get()) << "the drag goes on without a new press";
    sim.Release();
}

TEST_F(Tracing, TheArrowsWithinReachOfTheDropTakeTheNumbersColourAndTurnWhiteWhenItIsLetGo) {
    Start(9);
    WaitForTheFirstPiece();
    const auto arrows = GameHelper::GetChildren(*Pieces().front());
    const auto colour = [&](std::size_t i) { return arrows[i]->Require<SpriteRenderer>().color; };
    // The colours are indexed from 0, so the number 9 has index 8.
    const Color nine = TracingData::numbersColors[8];
    sim.Press(drop().position());
    // Resting on the first arrow, the drop also has the second within reach but not the third.
    sim.SlideTo(arrows[0]->position(), 0.2f);
    EXPECT_EQ(colour(0), nine);
    EXPECT_EQ(colour(1), nine);
    EXPECT_EQ(colour(2), Color::White()) << "still out of reach";
    sim.Release();
    sim.Run(0.2f);
    EXPECT_EQ(colour(0), Color::White()) << "white again once the drop is let go";
}

TEST_F(Tracing, AStrokeSkippedCountsForNothing) {
    Start(4);
    WaitForTheFirstPiece();
    Object* first = game()->target();
    const auto waypoints = Waypoints();
    const Vec2 start = drop().position();
    // Goes straight to the last waypoint in one drag. Waypoints count only in their order, so
    // arriving at the end must neither change the target nor paint a piece.
    sim.Drag(start, waypoints.back()->position(), 0.6f);
    sim.Run(2);
    EXPECT_EQ(game()->target(), first);
    EXPECT_EQ(Painted(), 0);
    EXPECT_THAT(drop().position(), IsAt(start.x, start.y));
}

TEST_F(Tracing, AtAPenLiftTheDropLeavesTheFingerAndCannotBeTakenUntilItLands) {
    Start(4);
    WaitForTheFirstPiece();
    const auto waypoints = Waypoints();
    const auto lift = std::ranges::find_if(waypoints, [](const auto& w) { return w->tag == "main"; });
    ASSERT_NE(lift, waypoints.end());
    // The index of the first waypoint of the second stroke; the one before it ends the first
    // stroke.
    const auto strokeStart = static_cast<std::size_t>(lift - waypoints.begin());
    // The first stroke in one drag through its waypoints.
    sim.Press(drop().position());
    for (std::size_t k = 1; k < strokeStart; ++k) {
        sim.SlideTo(waypoints[k]->position(), 0.3f);
    }
    // The start of the stroke is never a target itself. If it has index 3, the finger catches 1
    // and 2, and the target jumps to 4 while the drop flies to 3.
    EXPECT_EQ(game()->target(), waypoints[strokeStart + 1].get());
    // The finger is still down and moves away; a drop that was still held would have come along.
    sim.SlideTo({0, -4}, 0.2f);
    EXPECT_GT(Distance(drop().position(), {0, -4}), 1) << "the drag has ended";
    sim.Release();

    const Vec2 flying = drop().position();
    // A touch in mid-flight must change nothing: the drop still lands on the start of the stroke,
    // with the same target.
    sim.Tap(flying);
    ASSERT_TRUE(sim.RunUntil([&] { return !Tweens::IsTweening(drop()); }, 3));
    EXPECT_THAT(drop().position(), IsAt(waypoints[strokeStart]->position().x, waypoints[strokeStart]->position().y));
    EXPECT_EQ(game()->target(), waypoints[strokeStart + 1].get());
    sim.Drag(drop().position(), waypoints[strokeStart + 1]->position(), 0.4f);
    EXPECT_EQ(game()->target(), waypoints[strokeStart + 2].get()) << "and then it is taken again";
}

TEST_F(Tracing, AfterTheLastWaypointTheDropTakesNoMoreTouches) {
    Start(1);
    WaitForTheFirstPiece();
    // The game hands on to the next scene once the number is traced.
    while (sim.faults.empty() && game() && !GameHelper::IsObjectInstalled(drop())) {
        FollowHint();
        // Kept short so that the loop notices the finished drop while the tracing scene is still
        // there; the lines below need it.
        sim.Run(0.1f);
    }
    const Vec2 rest = drop().position();
    sim.Drag(rest, rest + Vec2{2, 2}, 0.2f);
    EXPECT_THAT(drop().position(), IsAt(rest.x, rest.y));
    EXPECT_TRUE(sim.RunUntil([] { return Scenes::activeName() == "FindNumbersGame"; }, 5));
}

TEST_F(Tracing, RainTakesTheNumbersColourOverItOnceAndTheEffectThenRemovesItself) {
    Start(15);
    CommonTracingParticle* rain = nullptr;
    // The effect is caught as soon as it appears, since it later removes itself.
    ASSERT_TRUE(sim.RunUntil([&] { return (rain = Scenes::Find<CommonTracingParticle>()) != nullptr; }, 1));
    const Rect number = outline().Child("main").Require<SpriteRenderer>().bounds();
    std::map<const Object*, int> colourings;
    sim.afterFrame = [&] {
        // rain is a plain pointer that does not keep the effect alive, so it may be used only
        // while the effect can still be found.
        if (!Scenes::Find<CommonTracingParticle>()) {
            return;
        }
        for (const Ref<Object>& item : rain->itemsGO) {
            if (item && item->tag == "1") {
                ++colourings[item.get()];
            }
        }
    };
    sim.Run(2.5f);
    int coloured = 0;
    int pale = 0;
    for (const Ref<Object>& item : rain->itemsGO) {
        // Only x is compared, so an item above or below the number also counts as over it.
        const bool over = item->position().x > number.min.x && item->position().x < number.max.x;
        const Color colour = item->Require<SpriteRenderer>().color;
        if (item->tag == "1") {
            ++coloured;
            // A coloured item may have left the width of the number, but then it must already be
            // below its lower edge.
            EXPECT_TRUE(over || item->position().y < number.min.y);
        } else if (!over) {
            // An item without the tag that is over the number is not judged, as it may not have
            // reached it yet. Beside the number it must still have the pale colour.
            ++pale;
            EXPECT_EQ(colour, Color::Bytes(200, 242, 250));
        }
    }
    // Without these two counts the loop would pass even if no item had been coloured, or none left
    // pale.
    EXPECT_GT(coloured, 0);
    EXPECT_GT(pale, 0);
    EXPECT_EQ(rain->itemsGO.size(), 60U);
    sim.afterFrame = nullptr;
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<CommonTracingParticle>() == nullptr; }, 4));
}

TEST_F(Tracing, OnlyRainIsEverRecoloured) {
    Start(11);
    // Gives the stars time to fall, so that a change of colour on the way would show by now.
    sim.Run(2);
    const auto* stars = Scenes::Find<CommonTracingParticle>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->itemType, CommonTracingParticle::ItemType::Stars);
    for (const Ref<Object>& item : stars->itemsGO) {
        EXPECT_EQ(item->Require<SpriteRenderer>().color, Color::White());
        EXPECT_NE(item->tag, "1");
    }
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, a sheet of moments of a number traced by following
/// the hand, at 4:3 and at 20:9, in "tracing-<number>-<width>.png".
class TracingFrames : public Tracing, public testing::WithParamInterface<std::tuple<int, Vec2>> {
protected:
    // googletest sets the parameter before it builds the fixture, so the screen size can be read
    // here already.
    TracingFrames() : Tracing(std::get<1>(GetParam())) {}
};

TEST_P(TracingFrames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    const auto [number, size] = GetParam();
    FrameSheet sheet(sim, size, 4, 4, 3);
    Start(number);
    for (const float moment : {0.4f, 0.8f, 1.4f, 2.2f}) {
        sim.Run(moment - (sheet.shots() == 0 ? 0.0f : 0.0f));
        sheet.Capture();
    }
    // Nothing before this needs the drop; from here on it must be ready to be pressed.
    WaitForTheFirstPiece();
    sheet.Capture();
    // The game hands on to the next scene once the number is traced.
    while (sim.faults.empty() && game() && !GameHelper::IsObjectInstalled(drop())) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (game()->lastHint) {
            const std::vector<Vec2> points = game()->lastHint->points;
            sim.Press(points.front());
            for (std::size_t i = 1; i < points.size(); ++i) {
                sim.SlideTo(points[i], 0.08f);
                // Five pictures are taken before the first hint, so the count is odd here. The
                // picture at half of the points makes it 6, and the even count then lets the one
                // after the release follow, which makes it 7 and odd again for the next hint.
                if (i == points.size() / 2 && sheet.shots() % 2 == 1) {
                    sheet.Capture();
                }
            }
            sim.Release();
            if (sheet.shots() % 2 == 0) {
                sim.Run(0.15f);
                sheet.Capture();
            }
        }
        sim.Run(0.5f);
    }
    sim.Run(0.1f);
    sheet.Capture();
    // Takes what was logged on the way without judging it, since this run only makes pictures.
    TakeFaults();
    // The width keeps the two shapes apart: the number 7 gives "tracing-7-1440.png" and
    // "tracing-7-2400.png".
    sheet.Save(fmt::format("tracing-{}-{}.png", number, static_cast<int>(size.x)));
}

// Ten numbers with two sizes make twenty sheets. Names such as "7_1440" keep to the letters,
// digits and underscores that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Tracing, TracingFrames,
                         testing::Combine(testing::Values(1, 2, 3, 4, 5, 7, 9, 11, 18, 20),
                                          testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080})),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                static_cast<int>(std::get<1>(info.param).x));
                         });

}  // namespace
}  // namespace tavo
