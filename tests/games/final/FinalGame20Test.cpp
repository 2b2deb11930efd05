/*
 * Taps through a nail-painting game in its launched scene: the game's own hints lead the finger
 * from nail to nail, and taps on the blobs change the paint. The tests read the result from the
 * tint of the nail sprites and from the numbers counted aloud. Touch has to be on before the first
 * tap, so each test calls WaitForTouch first. The last fixture plays the game once more for a
 * sheet of pictures and is skipped when no folder is set.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game20/FinalGame20.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// The final game of 20 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame20Test : public FinalGameTest<FinalGame20> {
protected:
    explicit FinalGame20Test(Vec2 screen = {1920, 1080}) : FinalGameTest(20, screen) {}

    Object& part(const std::string& name) { return game()->object().Child("items/" + name); }
    // Blobs and nails are numbered from 1 in their names, unlike children picked by index.
    Object& blob(int k) { return game()->object().Child("colors/blob" + std::to_string(k)); }
    Color nail(const std::string& partName, int k) {
        return part(partName).Child("nail" + std::to_string(k)).Require<SpriteRenderer>().color;
    }
};

TEST_F(FinalGame20Test, FollowingTheHintsPaintsTheTwentyNailsInOrderWithThePaintPicked) {
    WaitForTouch();
    EXPECT_THAT(Heard("levels/number20/task5"), Not(IsEmpty()));
    int painted = 0;
    // Clearing the hint before asking makes an empty one mean that no nail is left. The bound at
    // the end of the body stops the loop if hints keep coming after the twentieth nail.
    while (true) {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            break;
        }
        // Ten nails are done, so the new paint starts with the eleventh. The hint was asked for
        // before this tap, and its point is still the one tapped afterwards.
        if (painted == 10) {
            sim.Tap(blob(4).position());
            sim.Run(0.3f);
        }
        sim.Tap(game()->lastHint->points.front());
        sim.Run(0.7f);
        ++painted;
        ASSERT_LE(painted, 20);
    }
    EXPECT_EQ(painted, 20);
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                       "16", "17", "18", "19", "20"));
    // A nail must take exactly the centre colour of the blob's sprite. The feet are checked
    // against the first paint and the hands against the fourth, so the nails on both sides of the
    // change are covered.
    const Color first = blob(1).Require<SpriteRenderer>().sprite->centreColor;
    const Color fourth = blob(4).Require<SpriteRenderer>().sprite->centreColor;
    EXPECT_EQ(nail("foot-left", 1), first) << "the first paint is picked before touch comes on";
    EXPECT_EQ(nail("foot-right", 5), first);
    EXPECT_EQ(nail("hand-left", 1), fourth) << "the eleventh nail and on take the paint picked then";
    EXPECT_EQ(nail("hand-right", 5), fourth);
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
}

TEST_F(FinalGame20Test, ATapOnAPartWhoseNailIsNotNextShakesItAndPaintsNothing) {
    WaitForTouch();
    Object& hand = part("hand-right");
    // Kept before the tap, since the part is away from this point during the shake and must come
    // back to it.
    const Vec2 rest = hand.position();
    sim.Tap(rest);
    sim.Run(0.05f);
    EXPECT_FALSE(hand.Require<Collider>().enabled()) << "it takes no tap while it shakes";
    EXPECT_NE(hand.position(), rest);
    sim.Run(0.6f);
    EXPECT_THAT(hand.position(), IsAt(rest.x, rest.y));
    EXPECT_TRUE(hand.Require<Collider>().enabled());
    EXPECT_THAT(Counted(), IsEmpty());
    EXPECT_THAT(Heard("common_sound_effect/wrong"), IsEmpty());
    // The count still starts at "1" here, so the refused tap has not moved the order on.
    sim.Tap(part("foot-left").position());
    sim.Run(0.3f);
    EXPECT_THAT(Counted(), ElementsAre("1"));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the nails painted by following the hand.
class FinalGame20Frames : public FinalGame20Test, public testing::WithParamInterface<Vec2> {
protected:
    FinalGame20Frames() : FinalGame20Test(GetParam()) {}
};

TEST_P(FinalGame20Frames, Sheet) {
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 4, 4, 3);
    for (int k = 0; k < 4; ++k) {
        sim.Run(0.8f);
        sheet.Capture();
    }
    WaitForTouch();
    for (int painted = 0; painted < 20; ++painted) {
        // A new paint for every four nails: 0 / 4 + 1 picks blob 1, 4 / 4 + 1 picks blob 2, and so
        // on to blob 5 at nail 16.
        if (painted % 4 == 0) {
            sim.Tap(blob(painted / 4 + 1).position());
            sim.Run(0.2f);
        }
        game()->lastHint.reset();
        game()->GameHintLogic();
        ASSERT_TRUE(game()->lastHint);
        sim.Tap(game()->lastHint->points.front());
        sim.Run(0.5f);
        // Taken after every second nail, which gives ten pictures of the painting after the four
        // of the opening.
        if (painted % 2 == 1) {
            sheet.Capture();
        }
    }
    while (!sheet.full()) {
        sim.Run(0.6f);
        sheet.Capture();
    }
    sheet.Save(fmt::format("final20-{}.png", static_cast<int>(GetParam().x)));
}

// The cast to int matters: std::to_string of a float gives "1440.000000", and a point is not
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, FinalGame20Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
