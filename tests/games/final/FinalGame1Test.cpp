/*
 * Plays a drag game in its launched scene with simulated touches: in each of three rounds the
 * number 1 has to go into the basket, after which a mole has its show and the game ends. A test
 * waits in RoundReady, drags from an object's current position and then compares positions,
 * animations, stored values and the clips heard. Clips add up over a test, so the expected counts
 * are totals since its start. The parameterised fixture at the end plays the same game to save a
 * sheet of pictures and is skipped unless an environment variable names a folder.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game1/FinalGame1.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

using testing::FloatNear;
using testing::SizeIs;

/// The final game of 1 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame1Test : public FinalGameTest<FinalGame1> {
protected:
    explicit FinalGame1Test(Vec2 screen = {1920, 1080}) : FinalGameTest(1, screen) {}

    Object& basket() { return game()->object().Child("basket"); }
    Object& mole() { return game()->object().Child("mole"); }
    // Rounds count from zero and pick the row by its index, while a number inside the row is found
    // by its name.
    Object& row(int round) { return game()->object().Child("items").Child(round); }
    Object& item(int round, std::string_view name) { return row(round).Child(name); }
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    // The origin is in the middle of the screen, so half of this is the top edge and a y above it
    // is out of sight.
    static float H() { return Screen::worldSize().y; }

    /// Until the numbers of the round rest in their row and can be taken.
    bool RoundReady(int round) {
        // Touch being on is not enough: each number must also be within 0.001 of its resting
        // height, 0.3 of the screen height above the middle, or a drag could start from a number
        // still moving. The wait gives up after 8 seconds with false, so callers assert the
        // result.
        return sim.RunUntil(
            [&] {
                return touchOn() && std::ranges::all_of(row(round).children(), [&](const Ref<Object>& each) {
                           return std::abs(each->position().y - H() * 0.3f) < 1e-3f;
                       });
            },
            8);
    }

    // The old hint is cleared first, so a value here can only come from this call. An empty result
    // means that the game has nothing left to show, and this ends the loop that follows the hints.
    std::optional<BaseGameClass::Hint> AskForHint() {
        game()->lastHint.reset();
        game()->GameHintLogic();
        return game()->lastHint;
    }

    std::vector<std::string> Said(std::string_view folder) {
        std::vector<std::string> said;
        for (const std::string& clip : Heard(folder)) {
            // Keeps what follows the last slash, so "English/numbers/1+" becomes "1+". With no
            // slash, rfind gives npos, adding one wraps to zero and the whole name is kept.
            said.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return said;
    }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame1Test, FollowingTheHintsFillsTheBasketWithThreeOnesAndAMoleDigsUp) {
    sim.Run(0.3f);
    EXPECT_GT(basket().position().y, H() / 2) << "the basket drops in from above";
    ASSERT_TRUE(RoundReady(0));
    EXPECT_THAT(Heard("levels/number1/task5"), SizeIs(1)) << "once the numbers are in";

    int rounds = 0;
    // The game itself ends this loop by giving no hint. The bound inside makes a fourth hint fail
    // at once, before a row with index 3 is asked for.
    while (const auto hint = AskForHint()) {
        ASSERT_LT(rounds, 3);
        ASSERT_EQ(hint->kind, BaseGameClass::Hint::Kind::Drag);
        EXPECT_THAT(hint->points.back(), IsAt(basket().position().x, basket().position().y));
        // The reference is taken before the drag because the drop moves the number under the
        // basket, and from then on its row has no child of that name.
        Object& one = item(rounds, "1");
        EXPECT_THAT(hint->points.front(), IsAt(one.position().x, one.position().y));
        sim.Drag(hint->points.front(), hint->points.back());
        EXPECT_TRUE(GameHelper::IsObjectInstalled(one));
        EXPECT_EQ(one.parent(), &basket());
        ++rounds;
        // No fourth round follows the third number, so the last pass waits for the mole instead of
        // a row.
        if (rounds < 3) {
            ASSERT_TRUE(RoundReady(rounds)) << rounds;
        } else {
            ASSERT_TRUE(sim.RunUntil([&] { return mole().active(); }, 3));
        }
        // The count has already gone up, hence the minus one: after the first drag it is 1 and the
        // number is compared with child 0 of the basket.
        Object& place = basket().Child(rounds - 1);
        EXPECT_THAT(one.position(), IsAt(place.position().x, place.position().y)) << "at the round's place";
        EXPECT_EQ(one.Child(0).Require<Renderer>().order, place.Get<Renderer>()->order);
        for (const Ref<Object>& other : row(rounds - 1).children()) {
            if (other->name != "1") {
                EXPECT_GT(other->position().y, H() / 2) << "flown back up";
            }
        }
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_THAT(Said("English/numbers/"), ElementsAre("1+", "1+", "1+")) << "each pick says its number";
    EXPECT_THAT(Heard("common_sound_effect/get"), SizeIs(3));
    EXPECT_THAT(Heard("compliments/"), SizeIs(1));
    EXPECT_FALSE(basket().active()) << "gone with the ones inside it";
    EXPECT_TRUE(mole().active());
    EXPECT_EQ(mole().Require<Skeleton>().CurrentAnimation(), "born_simple");

    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 1));
    EXPECT_THAT(Heard("mole_appear"), SizeIs(1)) << "half a second into the mole's show";
    // The default of -1 tells a key that was never written from a stored 0, which has a meaning of
    // its own in the game of 2.
    EXPECT_EQ(KeyValueStore::GetInt(firstGameFinishedKey, -1), 1);
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    // Long enough for the mole to finish its show, and for a second ending to turn up in the count
    // below if the game ended twice.
    sim.Run(8);
    EXPECT_THAT(Heard("mole_disappear"), SizeIs(1)) << "the mole plays on through the celebration";
    EXPECT_THAT(Heard("mole_hide"), SizeIs(1));
    EXPECT_EQ(mole().Require<Skeleton>().CurrentAnimation(), "hide");
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

// Two things decide the outcome: how near the drop is and which number it is. A 3 let go 0.1 of
// the screen height from the basket is wrong. At (0.2, 0.1) it is about 0.22 away, out of reach,
// and just goes home, as does a 1 let go 0.4 away.
TEST_F(FinalGame1Test, ADropNearTheBasketOfAnotherNumberIsWrongAndAnyOtherDropGoesHome) {
    ASSERT_TRUE(RoundReady(0));
    // Remembered before the first drag, so the last position check shows that two returns in a row
    // leave the number exactly where it began.
    const Vec2 home = item(0, "3").position();
    struct Case {
        const char* name;
        Vec2 to;
        bool wrong;
    };
    const Vec2 basketAt = basket().position();
    for (const Case& drop :
         {Case{"3", basketAt + Vec2{0.1f * H(), 0}, true}, Case{"3", basketAt + Vec2{0.2f * H(), 0.1f * H()}, false},
          Case{"1", basketAt + Vec2{0.4f * H(), 0}, false}}) {
        Object& piece = item(0, drop.name);
        const Vec2 rest = piece.position();
        // Clips from earlier drops stay in the list, so the count before this drag is the base:
        // one more for a wrong drop, unchanged for the others.
        const std::size_t wrongs = Heard("common_sound_effect/wrong").size();
        sim.Drag(rest, drop.to);
        EXPECT_EQ(Heard("common_sound_effect/wrong").size(), wrongs + (drop.wrong ? 1 : 0)) << drop.name;
        // Compares two truths, so it fails both when a wrong drop lacks the face and when a
        // harmless one shows it.
        EXPECT_EQ(piece.Child(0).Require<Skeleton>().CurrentAnimation() == "void", drop.wrong) << "its sad face";
        EXPECT_FALSE(GameHelper::IsObjectInstalled(piece));
        EXPECT_TRUE(game()->lastHint == std::nullopt) << "the hand waits ten seconds again";
        sim.Run(3);
        EXPECT_THAT(piece.position(), IsAt(rest.x, rest.y)) << drop.name;
        EXPECT_EQ(piece.rotation(), 0);
    }
    EXPECT_THAT(item(0, "3").position(), IsAt(home.x, home.y));
    // The number is said on being picked up, so drops that come to nothing are in the list too.
    EXPECT_THAT(Said("English/numbers/"), ElementsAre("3+", "3+", "1+"));
}

TEST_F(FinalGame1Test, TheOneIsTakenWhileTheFingerIsDownAndNothingElseOfItsRoundCanBePicked) {
    ASSERT_TRUE(RoundReady(0));
    Object& one = item(0, "1");
    sim.Press(one.position());
    // The finger jumps there in no time and stays down; with no release before the check, the move
    // alone must have installed the number.
    sim.SlideTo(basket().position(), 0);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(one)) << "before the finger is lifted";
    // The check depends on this moment: 0.28 seconds after being taken the number is near the top
    // of its hop, before it comes down to its place.
    sim.Run(0.28f);
    const float height = GameHelper::SizeOfSpriteRenderer(basket()).y * basket().worldScale().y;
    EXPECT_LT(Distance(one.position(), basket().position() + Vec2{0, height}), 0.05f)
        << "it hops a basket's height above the basket before it sinks in";
    // A second press while the first is still held, which is why two releases follow. Had the 2
    // been picked up, its clip would be in the list below.
    sim.Press(item(0, "2").position());
    sim.Release();
    sim.Release();
    EXPECT_THAT(Said("English/numbers/"), ElementsAre("1+")) << "the round's other numbers are out of play";
    ASSERT_TRUE(RoundReady(1));
    EXPECT_THAT(one.position(), IsAt(basket().Child(0).position().x, basket().Child(0).position().y));
}

TEST_F(FinalGame1Test, TheNumbersOfARoundRestAtTheXPlacesOfItsRow) {
    ASSERT_TRUE(RoundReady(0));
    std::vector<float> places;
    for (const Ref<Object>& each : row(0).children()) {
        places.push_back(each->position().x);
    }
    // Sorted because the test does not care which number stands at which place, only that the
    // three places are used.
    std::ranges::sort(places);
    EXPECT_THAT(places, ElementsAre(FloatNear(-3.8f, 1e-3f), FloatNear(0, 1e-3f), FloatNear(3.8f, 1e-3f)));
}

// Without a stored value the finish writes 1, as the first test shows. Here a 0 is already there
// and has to survive, or the game of 2 would take it for a new finish and ask for a rating again.
TEST_F(FinalGame1Test, AFinishLeftByTheGameOfTwoIsKept) {
    KeyValueStore::SetInt(firstGameFinishedKey, 0);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RoundReady(round));
        sim.Drag(item(round, "1").position(), basket().position());
    }
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 5));
    EXPECT_EQ(KeyValueStore::GetInt(firstGameFinishedKey, -1), 0);
}

class FinalGame1Frames : public FinalGame1Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame1Frames() : FinalGame1Test(GetParam()) {}
};

/// Not a check but a look: with TAVO_FRAMES naming a folder, the game in motion in "final1-<width>.png": the
/// basket's drop, a wrong number let go by it, each 1 hopping in, and the mole's show.
TEST_P(FinalGame1Frames, Sheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    // Each picture is a quarter of the screen each way: 1440 by 1080 gives cells of 360 by 270,
    // and 48 of them in 8 columns make a sheet of 2880 by 1620.
    const int width = static_cast<int>(GetParam().x) / 4;
    const int height = static_cast<int>(GetParam().y) / 4;
    constexpr int columns = 8;
    constexpr int shots = 48;
    Bitmap sheet = Pictures::Blank(width * columns, height * shots / columns, 255, 255);
    int shot = 0;
    // Time runs on even when the sheet is full, so the play never depends on the room left;
    // further pictures are dropped.
    const auto capture = [&](float after) {
        sim.Run(after);
        if (shot < shots) {
            // Cells fill row by row. Shot 13 goes to column 13 % 8 = 5 and row 13 / 8 = 1, which
            // is (1800, 270) for cells of 360 by 270.
            Pictures::Paste(sim.Capture(), sheet, shot % columns * width, shot / columns * height, width, height);
            ++shot;
        }
    };
    for (int k = 0; k < 8; ++k) {
        capture(0.25f);
    }
    ASSERT_TRUE(RoundReady(0));
    sim.Press(item(0, "2").position());
    sim.SlideTo(basket().position() + Vec2{0.5f, 0}, 0.3f);
    capture(0);
    sim.Release();
    for (int k = 0; k < 5; ++k) {
        capture(0.15f);
    }
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RoundReady(round));
        sim.Drag(item(round, "1").position(), basket().position(), 0.3f);
        for (int k = 0; k < 8; ++k) {
            capture(0.12f);
        }
    }
    // The steps above take 8 + 1 + 5 + 24 = 38 shots, so the last ten, 0.4 seconds apart, show
    // what follows the third number.
    while (shot < shots) {
        capture(0.4f);
    }
    Pictures::SavePng(sheet, std::filesystem::path(folder) / fmt::format("final1-{}.png", GetParam().x));
}

// The width becomes the test's suffix. A whole float is formatted without a decimal point, which a
// test name could not contain.
INSTANTIATE_TEST_SUITE_P(Shapes, FinalGame1Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}", info.param.x); });

}  // namespace
}  // namespace tavo
