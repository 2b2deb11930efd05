/*
 * Feeds three monsters through three courses of a launched game, each food belonging to the
 * monster with its number. The fixture gathers the foods up front, and the tests then drag them,
 * by the hints or to chosen points, and watch the skeletons, the sounds and where each food ends
 * up. A food held over a monster changes its mouth, reaching the right mouth or being let go on
 * the right body feeds it, and the last food of a course shuts touch off until the next is served.
 * WaitForTouch therefore comes before the first drag.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game3/FinalGame3.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

using testing::SizeIs;

/// The final game of 3 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame3Test : public FinalGameTest<FinalGame3> {
protected:
    explicit FinalGame3Test(Vec2 screen = {1920, 1080}) : FinalGameTest(3, screen) {
        // The foods are looked up by path once, at the start, because an eaten food moves under a
        // parent named "eaten" and its path no longer finds it. The stored references stay good
        // through that move.
        for (int course = 1; course <= 3; ++course) {
            for (int number = 1; number <= 3; ++number) {
                foods[{course, number}] =
                    &game()->object().Child("items/course" + std::to_string(course) + "/" + std::to_string(number));
            }
        }
    }

    Object& monster(std::string_view name) { return game()->object().Child("slots/" + std::string(name)); }
    Skeleton& skeleton(std::string_view name) { return monster(name).Require<Skeleton>(); }
    Vec2 mouth(std::string_view name) { return monster(name).Child("target").position(); }
    /// The food of a course that the monster with this number eats, wherever it is now.
    Object& food(int course, int number) { return *foods.at({course, number}); }
    bool Fed(Object& food) { return GameHelper::IsObjectInstalled(food); }

    /// Drags where the hand shows, and gives whether it showed anything.
    bool FollowHint() {
        // False has two meanings: no hint was given, or touch did not come back within ten seconds
        // of the drag. The total checked by the caller tells the normal end from a game that got
        // stuck.
        const auto hint = AskForHint();
        if (!hint) {
            return false;
        }
        sim.Drag(hint->points[0], hint->points[1], 0.6f);
        sim.Run(0.5f);
        return TouchComesWithin(10);
    }

    /// Holds the food over a point, lets go there, and lets it settle.
    void DropAt(Object& held, Vec2 point) {
        sim.Drag(held.position(), point, 0.4f);
        sim.Run(3);
    }

    std::map<std::pair<int, int>, Ref<Object>> foods;
};

TEST_F(FinalGame3Test, FollowingTheHintsFeedsThreeCoursesAndTheMonstersJumpAway) {
    sim.Step();
    EXPECT_EQ(skeleton("violet").CurrentAnimation(), "appear1_violet") << "the first falls at once";
    for (const char* name : {"pink", "green"}) {
        EXPECT_EQ(skeleton(name).color.a, 0) << name << " waits unseen";
    }
    EXPECT_GT(food(1, 1).position().y, Screen::worldSize().y / 2) << "the food waits above the screen";
    WaitForTouch();
    EXPECT_THAT(Heard("levels/number3/task5"), SizeIs(1));
    EXPECT_THAT(Heard("appear_top"), SizeIs(2));
    EXPECT_THAT(Heard("appear_side"), SizeIs(1));
    EXPECT_THAT(monster("green").position(), IsAt(4.5f, -4.4f)) << "ran in from the right to its place";
    // The height is 0.8 of the 10.8 units of the screen, measured from the bottom edge at -5.4:
    // 8.64 - 5.4 = 3.24.
    EXPECT_NEAR(food(1, 1).position().y, 0.8f * 10.8f - 5.4f, 1e-3f);

    int fed = 0;
    while (FollowHint()) {
        // The count goes up inside the assertion, once for each food, so a tenth hint fails here.
        // The ninth food is counted only if touch returns after it, as FollowHint gives true only
        // then.
        ASSERT_LE(++fed, 9);
    }
    EXPECT_EQ(fed, 9);
    for (int course = 1; course <= 3; ++course) {
        for (int number = 1; number <= 3; ++number) {
            EXPECT_TRUE(Fed(food(course, number))) << course << " " << number;
            EXPECT_EQ(food(course, number).parent()->name, "eaten");
        }
    }
    // Read in threes, one for each course: the hints go 3, 1, 2, then 2, 3, 1, then 1, 2, 3.
    EXPECT_THAT(Said("English/numbers/"), ElementsAre("3+", "1+", "2+", "2+", "3+", "1+", "1+", "2+", "3+"))
        << "each food says the number of the monster that eats it as it is picked up";
    for (const char* chomp : {"monster1_chomp", "monster2_chomp", "monster3_chomp"}) {
        EXPECT_THAT(Heard(chomp), SizeIs(3)) << "each monster bites in its own voice, once a course";
    }
    EXPECT_THAT(Heard("compliments/"), SizeIs(1));

    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 3));
    EXPECT_TRUE(InitializedPrefabs::Instance()->uiButtonsControllers->isGameEndButtonsEnabled);
    EXPECT_TRUE(touchOn()) << "for the balloons";
    sim.Run(3);
    // The absolute value below lets a monster leave on either side; it has to be at least 1.5
    // units past the edge, so that its body is gone and not just its middle.
    const float edge = Screen::worldSize().x / 2;
    for (const char* name : {"violet", "pink", "green"}) {
        EXPECT_GT(std::abs(monster(name).position().x), edge + 1.5f) << name << " has jumped out of sight";
    }
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

/// Where the grapes of the first course, the violet monster's, are let go, and what follows.
struct Drop {
    const char* what;
    const char* over;  ///< the monster over which it is let go, or none
    Vec2 offset;       ///< from that monster's feet, or from the middle of the screen
    bool fed;
};

class FinalGame3DropTest : public FinalGame3Test, public testing::WithParamInterface<Drop> {};

TEST_P(FinalGame3DropTest, OnlyItsOwnMonsterEatsAFoodAndAnyOtherDropGoesHome) {
    const Drop& drop = GetParam();
    WaitForTouch();
    Object& held = food(1, 1);
    const Vec2 rest = held.position();
    const Vec2 point = (drop.over ? monster(drop.over).position() : Vec2{}) + drop.offset;
    sim.Drag(rest, point, 0.4f);
    sim.Step();
    // The null test comes first because a string_view must not be built from a null pointer. A
    // drop on the open meadow is over no monster, so it is a miss but not wrong and makes no
    // sound.
    const bool wrong = drop.over && std::string_view(drop.over) != "violet";
    EXPECT_EQ(Fed(held), drop.fed);
    EXPECT_THAT(Heard("common_sound_effect/wrong"), SizeIs(wrong ? 1 : 0)) << "only a wrong monster is wrong";
    sim.Run(4);
    if (drop.fed) {
        EXPECT_EQ(skeleton("violet").CurrentAnimation(), "idle") << "it has eaten";
        EXPECT_EQ(held.scale().x, 0);
        // An eaten food has shrunk to nothing and has no home to return to, so the checks below
        // are for the other drops only.
        return;
    }
    EXPECT_THAT(held.position(), IsAt(rest.x, rest.y)) << "home again";
    EXPECT_EQ(held.rotation(), 0);
    for (const char* name : {"violet", "pink", "green"}) {
        EXPECT_EQ(skeleton(name).CurrentAnimation(), "idle") << name << "'s mouth is back at rest";
    }
    // With the four seconds already run this makes eleven since the drop, which leaves about one
    // second for the way home before the ten seconds of waiting.
    sim.Run(7);
    ASSERT_TRUE(game()->lastHint) << "ten seconds after the return";
    // The hint points to the green monster although the grapes were the food last held: the order
    // of the course decides, not the last attempt.
    EXPECT_THAT(game()->lastHint->points[1], IsAt(mouth("green").x, mouth("green").y)) << "the apple comes first";
}

INSTANTIATE_TEST_SUITE_P(Drops, FinalGame3DropTest,
                         testing::Values(Drop{"AtItsMouth", "violet", {0, 1.76f}, true},
                                         Drop{"OnItsTummyFarFromItsMouth", "violet", {1.7f, 0.8f}, true},
                                         Drop{"OverAnotherMonster", "pink", {0, 2}, false},
                                         Drop{"OverAnotherMonstersMouth", "green", {0, 1.5f}, false},
                                         Drop{"OnTheOpenMeadow", nullptr, {-1, 1.5f}, false}),
                         [](const testing::TestParamInfo<Drop>& info) { return std::string(info.param.what); });

TEST_F(FinalGame3Test, AMonsterShutsItsMouthOnceForAnotherFoodAndOpensItForItsOwn) {
    WaitForTouch();
    Object& grapes = food(1, 1);
    Object& apple = food(1, 3);
    // The apple stays held from here to the release near the end, so each change of a mouth comes
    // from moving it and not from a drop.
    sim.Press(apple.position());
    sim.SlideTo(monster("violet").position() + Vec2{0, 2}, 0.4f);
    sim.Run(1);
    EXPECT_EQ(skeleton("violet").CurrentAnimation(), "idle_wrong");
    EXPECT_THAT(Heard("monster1_close_mouth"), SizeIs(1)) << "once, not every frame";
    sim.SlideTo(Vec2{-1.5f, 1.5f}, 0.3f);
    sim.Run(0.5f);
    EXPECT_EQ(skeleton("violet").CurrentAnimation(), "idle_wrong") << "kept after the food has moved away";
    // Down its right side, so that the apple never comes near its mouth.
    sim.SlideTo(Vec2{monster("green").position().x + 1.9f, 1.5f}, 0.3f);
    // A held food is eaten only on reaching the mouth, while letting it go at a point like this
    // would feed the monster. The finger therefore stays down here and leaves again by the same
    // side.
    sim.SlideTo(monster("green").position() + Vec2{1.9f, 0.8f}, 0.4f);
    sim.Step();
    EXPECT_FALSE(Fed(apple)) << "on its body but not yet at its mouth";
    EXPECT_EQ(skeleton("green").CurrentAnimation(), "idle_right");
    EXPECT_THAT(Heard("monster3_open_mouth"), SizeIs(1));
    sim.SlideTo(Vec2{monster("green").position().x + 1.9f, 1.5f}, 0.3f);
    sim.SlideTo(Vec2{-2.2f, 2.5f}, 0.3f);
    sim.Release();
    sim.Run(3);
    EXPECT_EQ(skeleton("violet").CurrentAnimation(), "idle") << "the return sets every mouth back";
    EXPECT_EQ(skeleton("green").CurrentAnimation(), "idle");
    EXPECT_FALSE(Fed(grapes));
}

TEST_F(FinalGame3Test, TwoFoodsFedInQuickSuccessionCountOnceEachAndTheLastClosesTheCourse) {
    WaitForTouch();
    sim.Drag(food(1, 1).position(), mouth("violet"), 0.3f);
    sim.Step();
    EXPECT_EQ(skeleton("violet").CurrentAnimation(), "eat");
    // The second drag starts while the first monster is still eating; touch must stay on between
    // foods of one course and go off only after the third.
    sim.Drag(food(1, 2).position(), mouth("pink"), 0.3f);
    EXPECT_TRUE(Fed(food(1, 2))) << "while the violet one still eats";
    EXPECT_EQ(food(1, 1).Require<SpriteRenderer>().order, 31) << "each eaten food over the one before";
    EXPECT_EQ(food(1, 2).Require<SpriteRenderer>().order, 32);

    sim.Tap(monster("pink").position() + Vec2{0, 1});
    sim.Step();
    EXPECT_EQ(skeleton("pink").CurrentAnimation(), "eat") << "a monster that eats takes no tap";
    // Two seconds let the eating end. The same tap then works, so it was the eating that blocked
    // the first one and not the point tapped.
    sim.Run(2);
    sim.Tap(monster("pink").position() + Vec2{0, 1});
    sim.Step();
    EXPECT_EQ(skeleton("pink").CurrentAnimation(), "tap");

    sim.Run(1.5f);
    sim.Drag(food(1, 3).position(), mouth("green"), 0.3f);
    EXPECT_FALSE(touchOn()) << "the course is eaten";
    WaitForTouch(5);
    EXPECT_NEAR(food(2, 1).position().y, 0.8f * 10.8f - 5.4f, 1e-3f) << "the next course is on the table";
    // Praise comes once, at the end of the whole game, so finishing one course must leave this
    // list empty.
    EXPECT_THAT(Heard("compliments/"), IsEmpty());
}

}  // namespace
}  // namespace tavo
