/*
 * Plays the game of guests and foods with simulated taps, from the first wish to the last coin.
 * The cloud's active picture has the same name as the food it stands for, so Wish() gives the key
 * for food(), while the count of guests served gives the slot of the next one. The order of the
 * foods differs between starts, so the tests read the wish each time and never assume it. Wishes
 * must be read before the tap, since the cloud moves on to the next guest afterwards.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game5/FinalGame5.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

/// The final game of 5 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame5Test : public FinalGameTest<FinalGame5> {
protected:
    FinalGame5Test() : FinalGameTest(5, {1920, 1080}) {}

    Object& food(const std::string& name) { return game()->object().Child("items/" + name); }
    Skeleton& client(int number) {
        return game()->object().Child("slots/" + std::to_string(number)).Require<Skeleton>();
    }
    /// The food that the guest now waiting shows in the cloud.
    std::string Wish() {
        // The first active picture wins. An empty result means that nobody is asking, which
        // callers test before they use the name as a path.
        for (const Ref<Object>& wish : game()->object().Child("cloud").children()) {
            if (wish->active()) {
                return wish->name;
            }
        }
        return {};
    }

    /// Taps where the hand shows, and gives whether it showed anything.
    bool FollowHint() { return FinalGameTest::FollowHint(0) && TouchComesWithin(40); }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame5Test, FollowingTheHintsServesFiveGuestsWhoThenPayFiveCoinsAndTheGameEnds) {
    WaitForTouch(8);
    EXPECT_THAT(Heard("levels/number5/task5"), Not(IsEmpty()));
    EXPECT_FALSE(client(2).object().active()) << "one guest at a time";

    // A set drops repeats, so five entries after five rounds mean five different foods.
    std::set<std::string> wished;
    for (int served = 1; served <= 5; ++served) {
        const std::string wish = Wish();
        ASSERT_FALSE(wish.empty()) << served;
        wished.insert(wish);
        EXPECT_TRUE(client(served).object().active());
        ASSERT_TRUE(FollowHint()) << served;
        EXPECT_TRUE(GameHelper::IsObjectInstalled(food(wish)));
        // Marks 1 to 4 are checked here. After the fifth guest the game goes on to its ending and
        // not to another guest.
        if (served < 5) {
            EXPECT_EQ(game()->object().Child("list/" + std::to_string(served)).scale().x, 0.6f) << "the board counts";
        }
    }
    EXPECT_EQ(wished.size(), 5U) << "each food is wished for once";
    // An old hint would hide the answer, so it is cleared before the logic is asked directly.
    // Still empty afterwards means there is nothing left to show.
    game()->lastHint.reset();
    game()->GameHintLogic();
    EXPECT_FALSE(game()->lastHint);

    ASSERT_TRUE(sim.RunUntil([] { return ended(); }, 5));
    // The plain numbers count the guests served and those with "+" the coins, so this order also
    // shows that paying starts after the fifth guest.
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "1+", "2+", "3+", "4+", "5+"));
    EXPECT_EQ(Heard("compliments/").size(), 2U) << "after the last guest and after the last coin";
    EXPECT_THAT(Heard("fanfars"), Not(IsEmpty()));
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_TRUE(touchOn()) << "for the balloons";
    const auto& onTable = game()->object().Child("items").children();
    // The coins share one name, so they are counted and not looked up.
    EXPECT_EQ(std::ranges::count_if(onTable, [](const Ref<Object>& thing) { return thing->name == "coin"; }), 5)
        << "each guest has left its coin";
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame5Test, EachStartAsksForTheFoodsInAnotherOrder) {
    WaitForTouch(8);
    std::set<std::string> firstWishes{Wish()};
    // Six restarts and the first start give seven first wishes. If the five foods were equally
    // likely, all seven would agree once in 5^6 = 15625 runs.
    for (int start = 0; start < 6; ++start) {
        sim.engine().Launch(LevelManager::GetFinalGame(5));
        // game() comes first in the condition because it can be null while the scene changes, and
        // Wish() reads through it.
        ASSERT_TRUE(sim.RunUntil([&] { return game() && touchOn() && !Wish().empty(); }, 10));
        firstWishes.insert(Wish());
    }
    EXPECT_GT(firstWishes.size(), 1U);
}

TEST_F(FinalGame5Test, AWrongFoodShakesAndTheGuestWaitsWhileTheRightOneIsTakenOnce) {
    WaitForTouch(8);
    const std::string wish = Wish();
    // Gives a food that is surely wrong: "1", or "2" when "1" is the wish.
    const std::string other = wish == "1" ? "2" : "1";
    // With these 4 s the check 9.5 s after the wrong tap comes 13.5 s into the round, so it holds
    // only if the wait has begun again.
    sim.Run(4);
    sim.Tap(food(other).position());
    sim.Step();
    EXPECT_THAT(Heard("wrong"), Not(IsEmpty()));
    EXPECT_NE(food(other).rotation(), 0) << "it shakes its head";
    EXPECT_FALSE(game()->lastHint) << "the hand waits ten seconds again";
    sim.Run(9.5f);
    EXPECT_FALSE(game()->lastHint);
    sim.Run(1);
    ASSERT_TRUE(game()->lastHint);
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(food(wish).position().x, food(wish).position().y));
    EXPECT_EQ(food(other).rotation(), 0);
    EXPECT_FALSE(GameHelper::IsObjectInstalled(food(other)));
    EXPECT_EQ(Wish(), wish) << "the guest still waits";

    // Two quick taps on the right food, and one on where it stood once it has gone.
    const Vec2 stood = food(wish).position();
    sim.Tap(stood);
    sim.Tap(food(wish).position());
    WaitForTouch(12);
    sim.Tap(stood);
    sim.Run(2);
    EXPECT_THAT(Counted(), ElementsAre("1"));
    // The one sound is that of the wrong food tapped earlier.
    EXPECT_EQ(Heard("wrong").size(), 1U) << "an empty place on the table is no wrong answer";
    EXPECT_EQ(game()->object().Child("list/1").scale().x, 0.6f);
    // Scale 0 keeps a mark hidden, so the double tap has not counted a second guest.
    EXPECT_EQ(game()->object().Child("list/2").scale().x, 0);
}

}  // namespace
}  // namespace tavo
