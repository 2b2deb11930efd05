/*
 * Plays the pizza game, in which eight groups of food are dragged onto eight slices before hands
 * take some slices away. A group changes its parent when a slice takes it, so group() looks on the
 * slices first and then among the items. A slice can take a group in two ways: while it is dragged
 * close to the slice's middle, or when it is let go over the pizza. Touch goes off for 0.3 s after
 * each placing, so the tests let that time pass before the next drag. Distances are given as parts
 * of the screen height H().
 */
#include <set>

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game8/FinalGame8.h"
#include "platform/files/Installation.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "support/FinalGameTest.h"

namespace tavo {
namespace {

// The order matters: the hints go through the foods in this order, and the first four wait on the
// left, the rest on the right.
constexpr const char* foods[] = {"tomato", "mushroom", "olive", "salami", "pepper", "basil", "onion", "cheese"};

/// The final game of 8 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame8Test : public FinalGameTest<FinalGame8> {
protected:
    explicit FinalGame8Test(Vec2 screen = {1920, 1080}) : FinalGameTest(8, screen) {}

    Object& pizza() { return game()->object().Child("slots"); }
    Object& slice(int k) { return pizza().Child("slice" + std::to_string(k)); }
    /// A group of food, wherever it is now: under "items", or on the slice that took it.
    Object& group(std::string_view food) {
        for (const Ref<Object>& slot : pizza().children()) {
            // Find() gives null on a slice without this food, and the search goes on to the next
            // one.
            if (Object* placed = slot->Find(food)) {
                return *placed;
            }
        }
        return game()->object().Child("items").Child(food);
    }
    // In child order, so that two results can be compared piece by piece.
    std::vector<int> PieceOrders(std::string_view food) {
        std::vector<int> orders;
        for (const Ref<Object>& piece : group(food).children()) {
            orders.push_back(piece->Require<SpriteRenderer>().order);
        }
        return orders;
    }
    bool touchOn() { return Camera::Main()->object().Require<Raycaster>().enabled(); }
    float H() { return Screen::worldSize().y; }
    void WaitForPlay() {
        // A failed ASSERT leaves this function only. The test is marked as failed but carries on
        // after the call.
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 8));
    }

    /// Drags where the hand shows, and gives whether it showed anything.
    bool FollowHint() {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return false;
        }
        // The hint's first point is where the drag starts and its last where it ends.
        sim.Drag(game()->lastHint->points.front(), game()->lastHint->points.back());
        // Outlasts the 0.3 s without touch, so the next drag is not lost.
        sim.Run(0.4f);
        return true;
    }

    static UIGameButtons& buttons() { return *InitializedPrefabs::Instance()->uiButtonsControllers; }
};

TEST_F(FinalGame8Test, FollowingTheHintsPutsEightGroupsOnThePizzaAndTheHandsTakeSlicesAway) {
    sim.Step();
    for (int i = 0; i < 8; ++i) {
        const float x = group(foods[i]).position().x;
        if (i < 4) {
            EXPECT_LT(x, -Screen::worldSize().x / 2) << foods[i] << " waits beyond the left edge";
        } else {
            EXPECT_GT(x, Screen::worldSize().x / 2) << foods[i] << " waits beyond the right edge";
        }
    }
    // Even a point 3 units below the pizza's middle is above the top edge, so more than the middle
    // is hidden.
    EXPECT_GT(pizza().position().y - 3, H() / 2) << "the pizza waits above the screen";
    WaitForPlay();
    EXPECT_THAT(pizza().position(), IsAt(0, 0));
    EXPECT_THAT(Heard("levels/number8/task5"), Not(IsEmpty()));

    int placed = 0;
    while (FollowHint()) {
        ++placed;
        ASSERT_LE(placed, 8);
        EXPECT_TRUE(GameHelper::IsObjectInstalled(group(foods[placed - 1])));
    }
    EXPECT_EQ(placed, 8);
    // FollowHint() has already run 0.4 s, past the usual 0.3 s, so touch is off for the ending and
    // not just for the last placing.
    EXPECT_FALSE(touchOn());
    EXPECT_THAT(Counted(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    // Gives the last pieces time to reach their places before they are measured.
    sim.Run(0.5f);
    // Holds each slice once, so two groups on the same slice would leave fewer than eight entries.
    std::set<const Object*> taken;
    for (const char* food : foods) {
        Object& slot = *group(food).parent();
        EXPECT_TRUE(GameHelper::IsObjectInstalled(slot)) << food << " stays on the slice that took it";
        taken.insert(&slot);
        for (const Ref<Object>& piece : group(food).children()) {
            // Each piece has a child of the same name on the slice, and that child marks where it
            // must lie.
            const Vec2 place = slot.Child(piece->name).position();
            EXPECT_THAT(piece->position(), IsAt(place.x, place.y)) << food << " " << piece->name;
        }
    }
    EXPECT_EQ(taken.size(), 8U) << "one group on each slice";
    ASSERT_TRUE(sim.RunUntil([&] { return !Heard("compliments/").empty(); }, 2));
    sim.Run(1);
    const Vec2 kept = slice(1).position();
    // By the time slice 6 is gone, 4 and 8 must be gone too, as the next two checks need.
    ASSERT_TRUE(sim.RunUntil([&] { return !slice(6).activeInHierarchy(); }, 5)) << "a hand takes slice 6 away";
    EXPECT_FALSE(slice(4).activeInHierarchy());
    EXPECT_FALSE(slice(8).activeInHierarchy());
    EXPECT_THAT(slice(1).position(), IsAt(kept.x, kept.y)) << "the other slices stay until the pizza goes";
    // One sound for each of the slices 4, 6 and 8.
    EXPECT_THAT(Heard("hand"), testing::SizeIs(3));

    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find<FinalParticles>() != nullptr; }, 6));
    EXPECT_GT(pizza().position().y - 3, H() / 2) << "the pizza has gone back up";
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    EXPECT_THAT(Heard("fanfars"), Not(IsEmpty()));
    EXPECT_TRUE(buttons().isGameEndButtonsEnabled);
    EXPECT_FALSE(game()->enabled());
    sim.Run(10);
    EXPECT_EQ(Scenes::FindAll<FinalParticles>().size(), 1U) << "the game ends once";
}

TEST_F(FinalGame8Test, AGroupLetGoOverThePizzaTakesTheNearestFreeSliceAndOnlyTheCountIsSaid) {
    WaitForPlay();
    // Let go over the pizza's crust by slice 3, the right-hand one, far from any slice's middle.
    const Vec2 overCrust{2.71f, -0.88f};
    // The point has to be more than a tenth of the screen height from the slice's middle, so that
    // letting go is what places the group. The next test stays within half of that.
    ASSERT_GT(Distance(overCrust, slice(3).position()), 0.1f * H());
    // Cheese is last in the hints' order, which shows that the groups can be placed in any order.
    sim.Drag(group("cheese").position(), overCrust);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(slice(3)));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(group("cheese")));
    EXPECT_FALSE(touchOn()) << "for the first 0.3 s";
    sim.Run(0.35f);
    EXPECT_TRUE(touchOn());
    EXPECT_THAT(Counted(), ElementsAre("1")) << "the first group placed, whichever it is";

    sim.Run(1);
    EXPECT_EQ(group("cheese").parent(), &slice(3));
    EXPECT_THAT(Heard("wrong"), IsEmpty());
}

TEST_F(FinalGame8Test, AGroupDraggedOverASliceIsTakenBeforeTheFingerLifts) {
    WaitForPlay();
    const Vec2 rest = group("cheese").position();
    // Press, slide and release are separate steps here, so the state can be read while the finger
    // is still down.
    sim.Press(rest);
    sim.SlideTo(slice(4).position() + Vec2{0.05f * H(), 0}, 0.5f);
    EXPECT_TRUE(GameHelper::IsObjectInstalled(group("cheese")));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(slice(4)));
    // Goes back to where the group lay before lifting. If the group still followed the finger, it
    // would leave slice 4.
    sim.SlideTo(rest, 0.3f);
    sim.Release();
    sim.Run(1);
    EXPECT_THAT(Counted(), ElementsAre("1")) << "lifting the finger does nothing more";
    EXPECT_EQ(group("cheese").parent(), &slice(4));
}

TEST_F(FinalGame8Test, AGroupLetGoBesideThePizzaFliesHomeAndPressesOnThePizzaOrOnPlacedFoodPickNothing) {
    WaitForPlay();
    const Vec2 rest = group("basil").position();
    const std::vector<int> orders = PieceOrders("basil");
    // The offsets 0.15 and 0.2 of the height form a right angle, so the distance is 0.25 of the
    // height.
    const Vec2 beside{rest.x + 0.15f * H(), rest.y - 0.2f * H()};
    sim.Drag(rest, beside);
    // Read straight after letting go, while the group is still on its way home.
    EXPECT_EQ(group("basil").Child(0).Require<SpriteRenderer>().layer, SortingLayer::Scroll);
    EXPECT_EQ(PieceOrders("basil"), orders);
    // Twice 0.25 gives a flight of 0.5 s. The group must still be away at 0.4 s and home by 0.55
    // s.
    const float home = 2 * Distance(beside, rest) / H();
    sim.Run(home - 0.1f);
    EXPECT_FALSE(Distance(group("basil").position(), rest) < 1e-3f) << "over twice its distance in screen heights";
    sim.Run(0.15f);
    EXPECT_THAT(group("basil").position(), IsAt(rest.x, rest.y));
    EXPECT_EQ(group("basil").rotation(), 0);
    EXPECT_EQ(group("basil").scale(), Vec2(1, 1));
    EXPECT_EQ(group("basil").Child(0).Require<SpriteRenderer>().layer, SortingLayer::Scroll) << "it stays there";
    EXPECT_THAT(Heard("wrong"), IsEmpty());
    EXPECT_THAT(Counted(), IsEmpty());

    sim.Drag({-0.5f, 0.5f}, {-5, 0});
    sim.Run(1);
    EXPECT_THAT(pizza().position(), IsAt(0, 0)) << "the pizza is not a thing to pick up";

    sim.Drag(group("onion").position(), slice(2).position());
    // Lets the onion settle and its sounds begin, so that both the sound count and the piece's
    // position hold still for the comparison.
    sim.Run(1.5f);
    const std::size_t heard = Heard().size();
    const Vec2 placed = group("onion").Child(0).position();
    // Starts on a piece that already lies on slice 2, so neither the piece nor the pizza below it
    // may follow the finger.
    sim.Drag(placed, {-5, 0});
    sim.Run(1);
    EXPECT_THAT(group("onion").Child(0).position(), IsAt(placed.x, placed.y));
    EXPECT_EQ(Heard().size(), heard) << "no sound for placed food";
}

}  // namespace
}  // namespace tavo
