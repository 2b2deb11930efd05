/*
 * Drags clothes onto two boys through five rounds of a launched game, two garments a round, and
 * checks what their skeletons wear. A drop is judged by the place of the round on each boy and by
 * whether that place is already installed, so the tests read both the garment and the target. The
 * later tests follow a stored mark from the game of 1, which decides whether the end of this game
 * asks for a rating. The last fixture turns a whole game into a sheet of pictures when a folder is
 * named.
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
#include "games/final/game2/FinalGame2.h"
#include "parents/rateus/RateUs.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

using testing::SizeIs;

/// The final game of 2 entered directly, as the menu's level option 5 starts it, under the in-game buttons and
/// with the rating request that the start-up makes.
class FinalGame2Test : public AppTest {
protected:
    // The order counts: the bundle is mounted before anything is loaded from it, and the current
    // game is set before its scene is launched. The wait at the end is an EXPECT because a fatal
    // assertion returns from its function, which a constructor does not allow.
    explicit FinalGame2Test(Vec2 screen = {1920, 1080}) : AppTest({.size = screen}) {
        Resources::Mount(Installation::LocalBundle());
        Object::Create("[Rate Us Controller]").Add<RateUs>();
        LevelManager::currentGame = {2, LevelManager::finalLevel};
        sim.engine().Launch(LevelManager::GetFinalGame(2));
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        // Asks for the game before using it, as the lookup may give null until the scene has one.
        EXPECT_TRUE(sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
    }

    FinalGame2* game() { return Scenes::Find<FinalGame2>(); }
    Object& boy(int k) { return game()->object().Child("slots").Child(k); }
    Skeleton& skeleton(int k) { return boy(k).Require<Skeleton>(); }
    // A boy's child with the index of the round marks where that round's garment goes, so the same
    // number picks the row of garments and the place on the body.
    Object& target(int k, int round) { return boy(k).Child(round); }
    Object& garment(int round, std::string_view variant) {
        return game()->object().Child("items").Child(round).Child(variant);
    }
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    bool RoundReady() {
        return sim.RunUntil([&] { return touchOn(); }, 8);
    }
    static float H() { return Screen::worldSize().y; }

    std::vector<std::string> Counted() {
        std::vector<std::string> counted;
        for (const std::string& clip : Heard("English/numbers/")) {
            counted.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return counted;
    }

    /// Plays the whole game: each round, garment "1" onto the first boy and "2" onto the second.
    void DressBoth() {
        // No wait is needed between the two garments, as touch stays on until both boys are
        // dressed. A failed assertion leaves only this helper; the calling test carries on and
        // meets its own checks.
        for (int round = 0; round < 5; ++round) {
            ASSERT_TRUE(RoundReady()) << round;
            sim.Drag(garment(round, "1").position(), target(0, round).position());
            sim.Drag(garment(round, "2").position(), target(1, round).position());
        }
    }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame2Test, FollowingTheHintsDressesBothBoysRoundByRoundAndTheyHopAway) {
    sim.Step();
    EXPECT_EQ(skeleton(0).Attachment("hair"), "hair1");
    EXPECT_EQ(skeleton(1).Attachment("hair"), "hair2");
    EXPECT_EQ(skeleton(1).Attachment("active_sweater_left"), "");
    ASSERT_TRUE(RoundReady());
    EXPECT_THAT(Heard("levels/number2/task5"), SizeIs(1));

    int placed = 0;
    for (;;) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        ASSERT_LT(placed, 10);
        // Two garments make a round and the first boy is served first: with 5 placed, the next
        // belongs to round 5 / 2 = 2 and to boy 5 % 2 = 1.
        const int round = placed / 2;
        EXPECT_THAT(game()->lastHint->points.back(),
                    IsAt(target(placed % 2, round).position().x, target(placed % 2, round).position().y));
        sim.Drag(game()->lastHint->points.front(), game()->lastHint->points.back());
        ++placed;
        // The count has gone up by now, so odd means that the first boy was just dressed: after
        // the first drag it is 1 and boy 0 is checked. The round was worked out before the
        // increase and still fits.
        EXPECT_TRUE(GameHelper::IsObjectInstalled(target(placed % 2 == 1 ? 0 : 1, round)));
        // The wait is left out after the tenth garment, since touch stays off during the cheering
        // and no round follows.
        if (placed % 2 == 0 && placed < 10) {
            ASSERT_TRUE(RoundReady()) << round;
        }
    }
    EXPECT_EQ(placed, 10);
    // Targets count as installed as soon as the drag ends, but the skeletons are read only after
    // this half second, when the last garment is on.
    sim.Run(0.5f);
    EXPECT_THAT(Counted(), ElementsAre("1+", "2+", "1+", "2+", "1+", "2+", "1+", "2+", "1+", "2+"));
    EXPECT_THAT(Heard("right"), SizeIs(10));
    for (int k = 0; k < 2; ++k) {
        // The set number is the boy's index plus one, so the second boy must wear "clothes2_hat",
        // "clothes2_vest" and so on.
        const std::string set = "clothes" + std::to_string(k + 1) + "_";
        EXPECT_EQ(skeleton(k).Attachment("active_hat"), set + "hat");
        EXPECT_EQ(skeleton(k).Attachment("active_vest"), set + "vest");
        EXPECT_EQ(skeleton(k).Attachment("active_pants"), set + "pants");
        // One sweater fills three slots with the same attachment, while the boots below have one
        // of their own for each foot.
        for (const char* slot : {"active_sweater", "active_sweater_left", "active_sweater_right"}) {
            EXPECT_EQ(skeleton(k).Attachment(slot), set + "sweater") << slot;
        }
        EXPECT_EQ(skeleton(k).Attachment("active_boot_left"), set + "boot_left");
        EXPECT_EQ(skeleton(k).Attachment("active_boot_right"), set + "boot_right");
        EXPECT_EQ(skeleton(k).SlotColor("hair").a, 0) << "under the hat";
    }
    EXPECT_THAT(Heard("compliments/"), SizeIs(1));
    EXPECT_FALSE(touchOn()) << "through the cheering";

    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 8));
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_LT(boy(1).position().y, -H() / 2) << "hopped away";
    EXPECT_FALSE(KeyValueStore::HasKey(firstGameFinishedKey)) << "nothing to ask for without the game of 1";
    EXPECT_FALSE(KeyValueStore::HasKey(RateUs::RateUsDialoguePreferencesKey_LastShownTime));
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

// One garment is tried at four points in turn. It has to stay loose through the first three, so
// the drop that dresses comes last.
TEST_F(FinalGame2Test, AGarmentGoesOnlyToABoyWhoHasNothingOfItsKindYet) {
    ASSERT_TRUE(RoundReady());
    Object& first = garment(0, "1");
    Object& second = garment(0, "2");
    // The height is stated as a share of the screen and not read from the garment, so the returns
    // also check where the row rests.
    const Vec2 secondRest{second.position().x, 0.3f * H()};
    struct Case {
        const char* what;
        Vec2 to;
        bool dresses;
    };
    // Over his chest, well away from where trousers go: a drop on the boy is enough.
    const Vec2 chest = boy(1).position() + Vec2{0, 0.3f * H()};
    for (const Case& drop : {Case{"away from both", Vec2{0, -0.35f * H()}, false},
                             Case{"onto the first boy's trousers, already worn", target(0, 0).position(), false},
                             Case{"over the first boy", boy(0).position() + Vec2{0, 0.3f * H()}, false},
                             Case{"over the second boy's chest", chest, true}}) {
        // This case is known by its point. Just before it the first boy gets his own trousers, so
        // this drop and the next one find him already wearing a pair.
        if (drop.to == target(0, 0).position()) {
            sim.Drag(first.position(), target(0, 0).position());
            ASSERT_TRUE(GameHelper::IsObjectInstalled(target(0, 0)));
        }
        // The start is read anew for each drag, because the garment has flown home in between.
        sim.Drag(second.position(), drop.to);
        EXPECT_EQ(GameHelper::IsObjectInstalled(second), drop.dresses) << drop.what;
        if (!drop.dresses) {
            sim.Run(3);
            EXPECT_THAT(second.position(), IsAt(secondRest.x, secondRest.y)) << drop.what;
        }
    }
    EXPECT_TRUE(GameHelper::IsObjectInstalled(target(1, 0)));
    sim.Run(0.5f);
    EXPECT_EQ(skeleton(1).Attachment("active_pants"), "clothes2_pants");
    EXPECT_THAT(Heard("common_sound_effect/wrong"), IsEmpty()) << "nothing here is wrong";
}

TEST_F(FinalGame2Test, AGarmentWithinReachOfBothBoysPlacesGoesToTheFirstBoy) {
    ASSERT_TRUE(RoundReady());
    // The first boy's place moved beside the second's: the garment comes nearer the second, but within reach of both.
    target(0, 0).SetPosition(target(1, 0).position() + Vec2{0.1f * H(), 0});
    Object& first = garment(0, "1");
    sim.Press(first.position());
    // The two places are now 0.1 of the screen height apart. The finger stops 0.04 from the second
    // boy's and 0.06 from the first's, so choosing the nearest would dress the second boy; the
    // first one in order wins instead.
    sim.SlideTo(target(1, 0).position() + Vec2{0.04f * H(), 0}, 0);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(target(0, 0)));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(target(1, 0)));
    // Let go only after the checks, which shows that the garment was taken while the finger was
    // still down.
    sim.Release();
}

TEST_F(FinalGame2Test, ABoyInTheMiddleOfHisGiggleTakesNothingLetGoOverHim) {
    ASSERT_TRUE(RoundReady());
    const Vec2 over = boy(0).position() + Vec2{0, 0.3f * H()};
    sim.Tap(over);
    sim.Step();
    EXPECT_EQ(skeleton(0).CurrentAnimation(), "tap");
    Object& second = garment(0, "2");
    // The garment is let go well within the animation started by the tap, at the same point that
    // dresses him two seconds later. The only difference between the two drops is whether he is
    // busy.
    sim.Drag(second.position(), over, 0.2f);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(second));
    sim.Run(2);
    sim.Drag(second.position(), over, 0.2f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(second)) << "once he is done";
    // The first boy gets garment "2" here, and his slot must show set 2: the design comes with the
    // garment and not with the boy.
    sim.Run(0.5f);
    EXPECT_EQ(skeleton(0).Attachment("active_pants"), "clothes2_pants") << "the design of the garment given";
    EXPECT_EQ(skeleton(0).SlotColor("hair").a, 1) << "only a hat hides the hair";
}

// The stored 1 is a finish not yet used. This game turns it into 0 and the request records when it
// was shown, so the next finish finds 0 and asks nothing, as the test below checks.
TEST_F(FinalGame2Test, TheFinishOfTheGameOfOneAsksForARatingOnce) {
    KeyValueStore::SetInt(firstGameFinishedKey, 1);
    DressBoth();
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_EQ(KeyValueStore::GetInt(firstGameFinishedKey, -1), 0);
    EXPECT_TRUE(KeyValueStore::HasKey(RateUs::RateUsDialoguePreferencesKey_LastShownTime));
}

TEST_F(FinalGame2Test, AFinishAlreadyUsedAsksNothing) {
    KeyValueStore::SetInt(firstGameFinishedKey, 0);
    DressBoth();
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_EQ(KeyValueStore::GetInt(firstGameFinishedKey, -1), 0);
    // The time is written only when the request is shown, so a key that is not there proves that
    // nothing was asked.
    EXPECT_FALSE(KeyValueStore::HasKey(RateUs::RateUsDialoguePreferencesKey_LastShownTime));
}

class FinalGame2Frames : public FinalGame2Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame2Frames() : FinalGame2Test(GetParam()) {}
};

/// Not a check but a look: with TAVO_FRAMES naming a folder, the game in motion in "final2-<width>.png": the boys
/// hopping in, each garment going on, and the boys cheering and hopping away.
TEST_P(FinalGame2Frames, Sheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    // Cells are a quarter of the screen each way, so 2400 by 1080 gives 600 by 270, and 64 shots
    // in 8 columns make a sheet of 4800 by 2160.
    const int width = static_cast<int>(GetParam().x) / 4;
    const int height = static_cast<int>(GetParam().y) / 4;
    constexpr int columns = 8;
    constexpr int shots = 64;
    Bitmap sheet = Pictures::Blank(width * columns, height * shots / columns, 255, 255);
    int shot = 0;
    // The simulation advances whether or not there is room for another picture, so a full sheet
    // does not change the play.
    const auto capture = [&](float after) {
        sim.Run(after);
        if (shot < shots) {
            // The remainder gives the column and the quotient the row: shot 20 lands in column 4
            // of row 2.
            Pictures::Paste(sim.Capture(), sheet, shot % columns * width, shot / columns * height, width, height);
            ++shot;
        }
    };
    for (int k = 0; k < 8; ++k) {
        capture(0.25f);
    }
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(RoundReady()) << round;
        for (int k = 0; k < 2; ++k) {
            sim.Drag(garment(round, k == 0 ? "1" : "2").position(), target(k, round).position(), 0.3f);
            for (int frame = 0; frame < 4; ++frame) {
                capture(0.15f);
            }
        }
    }
    // The opening takes 8 shots and the ten garments 4 each, 48 in all, which leaves 16 for the
    // cheering and the hopping away.
    while (shot < shots) {
        capture(0.3f);
    }
    Pictures::SavePng(sheet, std::filesystem::path(folder) / fmt::format("final2-{}.png", GetParam().x));
}

INSTANTIATE_TEST_SUITE_P(Shapes, FinalGame2Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}", info.param.x); });

}  // namespace
}  // namespace tavo
