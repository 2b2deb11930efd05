/*
 * Runs the tooth-brushing game of 16 in a simulated app and checks what is heard, drawn and
 * tappable at given moments. The monster brushes and counts eight teeth by itself with touch off,
 * then the player taps the teeth for nine to sixteen, each tooth being named one less than the
 * number it takes. Most tests therefore begin with WaitForTouch and then either follow the hint or
 * tap a chosen tooth. After a tap on a tooth, touch goes off for about 1.4 simulated seconds while
 * the eyes glance at it, so the waits between taps depend on that length. The last tests save
 * pictures instead of checking.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game16/FinalGame16.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

// Eight upper and eight lower slots, one for each number of the game. A tooth counts as dirty
// while its slot holds an attachment, so brushing shows up as the slot becoming empty.
constexpr const char* allDirt[] = {"Top_1_dirt", "Top_2_dirt", "Top_3_dirt", "Top_4_dirt", "Top_5_dirt", "Top_6_dirt",
                                   "Top_7_dirt", "Top_8_dirt", "Bot_1_dirt", "Bot_2_dirt", "Bot_3_dirt", "Bot_4_dirt",
                                   "Bot_5_dirt", "Bot_6_dirt", "Bot_7_dirt", "Bot_8_dirt"};

/// The final game of 16 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame16Test : public FinalGameTest<FinalGame16> {
protected:
    // The size is a parameter so that the picture tests can run the same game on other screen
    // shapes.
    explicit FinalGame16Test(Vec2 screen = {1920, 1080}) : FinalGameTest(16, screen) {}

    Skeleton& monster() { return game()->object().Child("spine").Require<Skeleton>(); }
    Object& tooth(const std::string& name) { return game()->object().Child("spine/" + name); }
    // Gives the alpha of the number's sprite: 1 when it is shown, 0 when it is hidden.
    float shown(int number) {
        return game()->object().Child("numbers/" + std::to_string(number)).Require<SpriteRenderer>().color.a;
    }
    bool dirty(const std::string& slot) { return !monster().Attachment(slot).empty(); }
    // The game blocks and allows taps through the raycaster on the main camera, so its state tells
    // whether the player may act.
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    /// Where the pupils are, as posed now.
    Vec2 pupils() { return monster().BonePosition("eyes"); }

    // Start times of the spoken numbers in the order they were played, which lets a test measure
    // the pace of the count.
    std::vector<double> CountTimes() {
        std::vector<double> times;
        for (const auto& playing : sim.speaker.history) {
            if (playing->id.find("English/numbers/") != std::string::npos) {
                times.push_back(playing->startTime);
            }
        }
        return times;
    }

    // Waits at most 12 simulated seconds, enough for the whole introduction. A failed assertion
    // here leaves only this helper; the calling test is marked as failed but runs on.
    void WaitForTouch() {
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 12));
    }

    /// Taps where the hand shows, and gives whether it showed anything.
    bool FollowHint() {
        // The old hint is cleared first, so that one found afterwards must come from this call.
        // Calling the hint logic directly also spares the ten-second wait for the hand.
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return false;
        }
        sim.Tap(game()->lastHint->points.front());
        return true;
    }
};

TEST_F(FinalGame16Test, TheMonsterBrushesEightTeethThenShowsNineAndTheHandPointsAtItsTooth) {
    sim.Run(0.5f);
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(monster().CurrentEntry(Skeleton::mainTrack)->timeScale, 0) << "parked out of sight on \"appear\"";
    for (const char* slot : allDirt) {
        EXPECT_TRUE(dirty(slot)) << slot;
    }
    WaitForTouch();
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    const std::vector<double> counts = CountTimes();
    // Starts at the second count, as each is compared with the one before it: k = 1 checks "2"
    // against "1". The tolerance of 0.02 s is a little more than one frame at 60 frames a second.
    for (std::size_t k = 1; k < counts.size(); ++k) {
        EXPECT_NEAR(counts[k] - counts[k - 1], 0.7, 0.02) << "count " << k + 1;
    }
    EXPECT_EQ(Heard("toothbrush").size(), 8U);
    EXPECT_THAT(Heard("levels/number16/task5"), Not(IsEmpty()));
    for (const char* slot : {"Bot_1_dirt", "Top_4_dirt", "Top_2_dirt", "Bot_3_dirt", "Bot_7_dirt", "Top_8_dirt",
                             "Bot_8_dirt", "Top_1_dirt"}) {
        EXPECT_FALSE(dirty(slot)) << slot;
    }
    // One of the eight teeth left for the player, which shows that the introduction cleans only
    // its own.
    EXPECT_TRUE(dirty("Bot_5_dirt"));
    sim.Run(0.3f);
    EXPECT_EQ(shown(9), 1);
    EXPECT_EQ(shown(10), 0);

    // With the 0.3 s above this makes 10.05 s since touch came on, just past the moment the hand
    // is due.
    sim.Run(9.75f);
    ASSERT_TRUE(game()->lastHint) << "ten seconds after touch came on";
    const Vec2 due = tooth("8").position();
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(due.x, due.y));
    // The hint must lie where the tooth is the first collider found; otherwise a player who
    // follows the hand would touch something else.
    ASSERT_EQ(Collider::At(due).front()->object().name, "8") << "the hand touches where that tooth takes it";
}

TEST_F(FinalGame16Test, FollowingTheHintsBrushesNineToSixteenAndTheMonsterLaughsAndSinks) {
    WaitForTouch();
    int brushed = 0;
    while (FollowHint()) {
        ++brushed;
        // Ends the loop with a failure if the hints do not run out after the eighth tooth.
        ASSERT_LE(brushed, 8);
        sim.Run(0.85f);
        // After the first tooth, 9 is hidden and 10 is shown. The eighth is left out because no 17
        // follows.
        if (brushed < 8) {
            EXPECT_EQ(shown(brushed + 8), 0) << brushed;
            EXPECT_EQ(shown(brushed + 9), 1) << "the next number is shown";
        }
        // Together with the 0.85 s above this gives 1.45 s for each tooth, just longer than the
        // glance, so touch is on again for the next tap.
        sim.Run(0.6f);
    }
    EXPECT_EQ(brushed, 8);
    EXPECT_THAT(Counted(),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"));
    for (const char* slot : allDirt) {
        EXPECT_FALSE(dirty(slot)) << slot;
    }
    EXPECT_FALSE(touchOn()) << "the glance at the last tooth leaves touch off for the ending";
    ASSERT_TRUE(sim.RunUntil([&] { return monster().CurrentAnimation() == "fun"; }, 3));
    EXPECT_LT(Distance(game()->focusFollowNode->position(), game()->focusDefaultPositionNode->position()), 0.05f)
        << "the eyes are back from the last glance before the laugh";
    EXPECT_EQ(shown(16), 0);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 6));
    EXPECT_THAT(Heard("sink"), Not(IsEmpty())) << "it sinks with a whoosh";
    EXPECT_TRUE(touchOn()) << "for the balloons";
    // The monster's position plus the top of its bounds is its highest point, compared here with
    // the bottom edge of the view.
    EXPECT_LT(monster().object().position().y + monster().localBounds().max.y, -Screen::worldSize().y / 2)
        << "the monster has sunk out of view";
    // Ten more seconds give a repeated ending time to appear as a second FinalParticles.
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

/// What a tap while nine is due does: what it says, what the monster plays, and whether a tooth is brushed.
struct TapCase {
    const char* name;
    const char* tapped;  ///< a tooth, or "face" for the monster above its mouth
    const char* sound;
    const char* animation;
    // 1 if the tap should add a number to the eight already counted, otherwise 0.
    int counted;
};

// Each case gets a new game, so its tap is the first the player makes and nine is still due.
class FinalGame16Taps : public FinalGame16Test, public testing::WithParamInterface<TapCase> {};

TEST_P(FinalGame16Taps, AnswerAsTheyShould) {
    const TapCase& tap = GetParam();
    WaitForTouch();
    const std::string tapped = tap.tapped;
    const Vec2 point = tapped == "face" ? monster().object().position() + Vec2{0, 8} : tooth(tapped).position();
    sim.Tap(point);
    // A single step is run, so the checks see the immediate answer.
    sim.Step();
    EXPECT_EQ(monster().CurrentAnimation(), tap.animation);
    EXPECT_THAT(Heard(tap.sound), Not(IsEmpty()));
    EXPECT_EQ(Counted().size(), static_cast<std::size_t>(8 + tap.counted));
    // A tap on the face causes no glance, so the touch and hint checks below apply only to teeth.
    if (tapped == "face") {
        EXPECT_TRUE(touchOn()) << "a tickle leaves touch on";
        return;
    }
    EXPECT_FALSE(touchOn()) << "while the eyes glance at the tooth";
    // The checks at 1.35 s and 0.1 s later bracket the end of the glance, so both a shorter and a
    // longer one would fail.
    sim.Run(1.35f);
    EXPECT_FALSE(touchOn());
    sim.Run(0.1f);
    EXPECT_TRUE(touchOn()) << "once the eyes are back";
    sim.Run(10);
    ASSERT_TRUE(game()->lastHint) << "the hand comes back ten seconds after any tap";
    // After the right tooth ten is due, on tooth "9"; after a wrong one nine is still due, on
    // tooth "8".
    const Vec2 due = tooth(tap.counted ? "9" : "8").position();
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(due.x, due.y));
}

INSTANTIATE_TEST_SUITE_P(WhileNineIsDue, FinalGame16Taps,
                         testing::Values(TapCase{"RightTooth", "8", "right", "tap", 1},
                                         TapCase{"ToothNotDue", "12", "wrong", "wrong", 0},
                                         TapCase{"ToothBrushedByItself", "Bot_1", "wrong", "wrong", 0},
                                         TapCase{"Face", "face", "tap", "fun-idle", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinalGame16Test, QuickTouchesCountOnceAndTheMonsterSaysOneThingAtATime) {
    // Three seconds in, the monster is still counting and touch is off.
    sim.Run(3);
    sim.Tap(tooth("8").position());
    sim.Run(0.1f);
    EXPECT_THAT(Heard("wrong"), IsEmpty()) << "no tap reaches a tooth during the introduction";
    WaitForTouch();

    sim.Tap(tooth("8").position());
    sim.Step();
    // Tooth "9" would be the next right one, so if this tap got through, "10" would be counted
    // below.
    sim.Tap(tooth("9").position());
    sim.Run(0.2f);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9"));
    EXPECT_THAT(Heard("wrong"), IsEmpty()) << "the second tap came while touch was off";
    WaitForTouch();

    const auto said = [&] { return sim.speaker.history.back(); };
    sim.Tap(monster().object().position() + Vec2{0, 8});
    sim.Run(0.2f);
    // The entry is kept from before the second tap, so its stopped flag can be read once a newer
    // sound has taken its place at the end of the history.
    const auto first = said();
    sim.Tap(monster().object().position() + Vec2{0, 8});
    sim.Step();
    EXPECT_TRUE(first->stopped) << "the monster's second giggle cuts off the first";
    EXPECT_EQ(said()->id, first->id);
    EXPECT_FALSE(said()->stopped);
}

// A tooth brushed by the player gives no answer at all, unlike one the monster brushed itself,
// which answers as wrong.
TEST_F(FinalGame16Test, ABrushedToothTakesNoSecondTap) {
    WaitForTouch();
    sim.Tap(tooth("8").position());
    WaitForTouch();
    sim.Run(1);
    // Sounds and animation are noted just before the second tap, so any difference afterwards
    // comes from that tap.
    const std::size_t heard = Heard().size();
    const std::string playing = monster().CurrentAnimation();
    sim.Tap(tooth("8").position());
    sim.Run(0.2f);
    EXPECT_EQ(Heard().size(), heard) << "neither a count nor a face";
    EXPECT_EQ(monster().CurrentAnimation(), playing);
    EXPECT_TRUE(touchOn());
}

TEST_F(FinalGame16Test, TheEyesGlanceAtATappedToothAndBack) {
    WaitForTouch();
    const Vec2 rest = pupils();
    // Tooth "15" is not due, so this also shows that the eyes glance at a wrong tooth.
    const Vec2 tapped = tooth("15").position();
    sim.Tap(tapped);
    sim.Run(0.7f);
    const Vec2 looking = pupils() - rest;
    EXPECT_GT(Length(looking), 0.2f);
    EXPECT_GT(looking.x, 0) << "toward the tooth, right of the middle";
    EXPECT_LT(looking.y, 0) << "and below the eyes";
    // 0.7 s and 0.75 s add up to 1.45 s, just past the end of the glance.
    sim.Run(0.75f);
    EXPECT_LT(Distance(pupils(), rest), 0.05f) << "back within 1.4 s";
}

TEST_F(FinalGame16Test, TheNumberShownFollowsTheMouthAsTheMonsterMoves) {
    WaitForTouch();
    // A reference, so later reads give the current position, while rest keeps the one from before
    // the tap.
    const Object& numbers = game()->object().Child("numbers");
    const Vec2 rest = numbers.position();
    sim.Tap(tooth("8").position());
    sim.Run(0.3f);
    ASSERT_EQ(monster().CurrentAnimation(), "tap");
    // The numbers hang at a fixed offset from the mouth's bone, so they must match the bone as
    // posed in this very frame.
    const Vec2 mouth = monster().SlotBonePosition("Main_mouth");
    EXPECT_THAT(numbers.position(), IsAt(mouth.x - 0.5f, mouth.y - 0.23f));
    EXPECT_GT(numbers.position().y - rest.y, 0.2f) << "up with the monster's bounce";
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the teeth brushed by following the hand.
class FinalGame16Frames : public FinalGame16Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame16Frames() : FinalGame16Test(GetParam()) {}
};

TEST_P(FinalGame16Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 4, 5, 3);
    // Eight pictures 0.7 s apart, the pace of the count, cover 5.6 s of the introduction.
    for (int k = 0; k < 8; ++k) {
        sim.Run(0.7f);
        sheet.Capture();
    }
    WaitForTouch();
    // Longer than the ten seconds after which the hand appears, so the picture includes it.
    sim.Run(10.3f);
    sheet.Capture();
    // Not the tooth due, so the next picture shows the monster's answer to a mistake.
    sim.Tap(tooth("12").position());
    sim.Run(0.3f);
    sheet.Capture();
    WaitForTouch();
    for (int k = 0; k < 8; ++k) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint);
        sim.Tap(game()->lastHint->points.front());
        sim.Run(0.3f);
        if (k % 2 == 1) {
            sheet.Capture();
        }
        // After the eighth tooth touch stays off until the balloons, so waiting for it would skip
        // the laugh and the sinking that the loop below captures.
        if (k < 7) {
            WaitForTouch();
        }
    }
    while (!sheet.full()) {
        sim.Run(0.5f);
        sheet.Capture();
    }
    // The width tells the two screens apart, as in final16-1440.png and final16-2400.png.
    sheet.Save(fmt::format("final16-{}.png", static_cast<int>(GetParam().x)));
}

INSTANTIATE_TEST_SUITE_P(Screens, FinalGame16Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
