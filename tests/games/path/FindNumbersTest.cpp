/*
 * Plays the find-the-numbers game by tapping copies of a number hidden in a picture and checks
 * that they land in slots, up to the request for the final game. Start() sets the chosen number
 * and level, launches the scene and names the picture, and the other helpers build on that name.
 * Copies() and Slots() read the scene anew at each call, so progress is seen as one list shrinking
 * while the slots gain children. The parameterized tests run for the pictures of 1 and 2, the
 * others choose a number themselves.
 */
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/find/FindNumberAnimation.h"
#include "games/path/find/FindNumbersGame.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

constexpr int copiesInPicture = 5;

/// The find-the-numbers game entered directly, as the menu starts it at level 4. The final games are not there yet,
/// so each run ends with the fault of loading one.
class FindNumbers : public AppTest {
protected:
    void Start(int number, int level = LevelManager::mathLevel) {
        Resources::Mount(Installation::LocalBundle());
        // The choice has to be in place before the launch, since GetFindNumberGame() is given no
        // number.
        LevelManager::currentGame = {number, level};
        sim.engine().Launch(LevelManager::GetFindNumberGame());
        // Until the scene is loaded there is no game to find, so the pointer is tested before
        // isLive().
        ASSERT_TRUE(sim.RunUntil([&] { return game() && game()->isLive(); }, 1));
        sim.Step();
        // picture(), Copies() and Slots() look under this name, so they are of use only after
        // Start() has come this far.
        pictureName = "number-" + std::to_string(number);
    }

    FindNumbersGame* game() { return Scenes::Find<FindNumbersGame>(); }
    Object& picture() { return game()->object().Child(pictureName); }
    std::vector<Ref<Object>> Copies() { return GameHelper::GetChildren(picture().Child("numbers")); }
    std::vector<Ref<Object>> Slots() { return GameHelper::GetChildren(picture().Child("slots")); }
    int Filled() {
        const auto slots = Slots();
        // A slot counts once however many children it has; whether two copies share a slot has to
        // be checked by childCount() itself.
        return static_cast<int>(
            std::ranges::count_if(slots, [](const Ref<Object>& slot) { return slot->childCount(); }));
    }

    /// Until the copies have grown and touch is on.
    void WaitForCopies() {
        // The clip marks the start of the task, and the 1.5 seconds after it let the copies finish
        // growing. A tap before that could come too early.
        ASSERT_TRUE(sim.RunUntil([&] { return !Heard("/task4").empty(); }, 10));
        sim.Run(1.5f);
    }

    /// Taps where the hand shows, if it shows anything, and gives the point.
    std::optional<Vec2> FollowHint() {
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return std::nullopt;
        }
        const Vec2 point = game()->lastHint->points.front();
        // No time is run after the tap, so callers decide whether to look at once or after the
        // flight.
        sim.Tap(point);
        return point;
    }

    /// The final game is loaded next; while it is not made yet, it is asked for.
    bool LoadedFinalGame(int number) {
        const std::string scene = LevelManager::GetFinalGame(number);
        // Either outcome counts: the scene is active, or loading it has left a fault that names
        // it. The tests thus hold with and without the final game.
        return Scenes::activeName() == scene || std::ranges::any_of(sim.faults, [&](const std::string& fault) {
                   return fault.find("no scene \"" + scene + "\"") != std::string::npos;
               });
    }

    std::string pictureName;
};

/// The picture of each number, with the parts that fly in.
struct Picture {
    int number;
    // Names are paths below "animation", so "bubbles/bubble1" is a child of a child. At least two
    // are needed, since the first two are compared with their resting places.
    std::vector<std::string> parts;
};

class EachPicture : public FindNumbers, public testing::WithParamInterface<Picture> {};

INSTANTIATE_TEST_SUITE_P(FindNumbers, EachPicture,
                         testing::Values(Picture{1,
                                                 {"house", "cloud", "grass_left", "grass_middle_left",
                                                  "grass_middle_right", "grass_right", "sun", "tree"}},
                                         Picture{2, {"castle", "fish", "bubbles/bubble1", "bubbles/bubble8"}}),
                         [](const testing::TestParamInfo<Picture>& info) { return std::to_string(info.param.number); });

TEST_P(EachPicture, FollowingTheHintsFindsEveryCopyAndAsksForTheFinalGame) {
    const int number = GetParam().number;
    Start(number);
    WaitForCopies();
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::mathLevel);
    EXPECT_EQ(Copies().size(), static_cast<std::size_t>(copiesInPicture));
    EXPECT_EQ(Slots().size(), static_cast<std::size_t>(copiesInPicture));

    int found = 0;
    // The list is read again on each pass and the expected point is worked out before the tap,
    // because the tap sends the copy away. With a world 10 units high the point lies 0.75 above
    // the copy.
    for (auto left = Copies(); !left.empty(); left = Copies()) {
        const Vec2 above = left.front()->position() + Vec2{0, 0.075f * Screen::worldSize().y};
        const auto tapped = FollowHint();
        ASSERT_TRUE(tapped);
        EXPECT_THAT(*tapped, IsAt(above.x, above.y)) << "just above the first copy left";
        sim.Run(2);
        // The counter goes up inside the check: after the first tap one slot must be filled, after
        // the second two.
        EXPECT_EQ(Filled(), ++found) << "each copy lands in a slot of its own";
        ASSERT_LT(found, copiesInPicture + 1);
    }
    EXPECT_FALSE(FollowHint()) << "nothing is left to show";
    EXPECT_EQ(found, copiesInPicture);
    ASSERT_TRUE(sim.RunUntil([&] { return LoadedFinalGame(number); }, 5));
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::finalLevel);
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    // The fault of the absent scene is expected here. It is taken only after the last
    // LoadedFinalGame(), which searches the same list.
    TakeFaults();
}

/// Every named part waits wholly beyond the screen, and rests where it was drawn once the copies show.
TEST_P(EachPicture, ItsPartsFlyInFromBeyondTheScreen) {
    const auto& parts = GetParam().parts;
    Start(GetParam().number);
    Object& animation = picture().Child("animation");
    const Rect screen = Rect::Around({}, Screen::worldSize());
    for (const std::string& name : parts) {
        for (const Ref<Renderer>& renderer : animation.Child(name).GetAllInTree<Renderer>()) {
            const Rect bounds = renderer->bounds();
            // Two rectangles overlap only if they do so along both axes. The comparisons are
            // strict, so a part that just touches the edge is still outside: on a screen ending at
            // x = 9, a part from 9 to 12 passes.
            EXPECT_FALSE(bounds.max.x > screen.min.x && bounds.min.x < screen.max.x && bounds.max.y > screen.min.y &&
                         bounds.min.y < screen.max.y)
                << name << " shows before it flies in";
        }
    }
    // The resting places are stored under the same path names as the parts; at() throws for a name
    // that is not among them.
    const auto& rests = animation.Require<FindNumberAnimation>().objByPos;
    WaitForCopies();
    sim.Run(1);
    for (const std::string& name : {parts[0], parts[1]}) {
        EXPECT_THAT(animation.Child(name).position(), IsAt(rests.at(name).x, rests.at(name).y)) << name;
    }
    // The last part is checked for its angle only, not its place: the tree for 1 and the eighth
    // bubble for 2.
    EXPECT_NEAR(animation.Child(parts.back()).rotation(), 0, 0.01f) << "upright";
}

TEST_F(FindNumbers, TheLevelBecomesFourOnlyOnceTheSlotsHaveAppeared) {
    Start(1, LevelManager::tracingLevel);
    ASSERT_TRUE(sim.RunUntil([] { return LevelManager::currentGame.level == LevelManager::mathLevel; }, 10));
    // No time is run between the change of level and this look, so a slot still fading in at that
    // moment would fail.
    for (const Ref<Object>& slot : Slots()) {
        EXPECT_FLOAT_EQ(slot->Require<SpriteRenderer>().color.a, 1);
    }
    EXPECT_THAT(Heard("levels/number1/task4"), Not(IsEmpty()));
}

TEST_F(FindNumbers, ATapOnNothingOrTwiceOnOneCopyFillsOneSlotAtMost) {
    Start(1);
    WaitForCopies();
    sim.Tap(picture().Child("animation/sun").position());
    sim.Run(2);
    EXPECT_EQ(Filled(), 0);
    EXPECT_TRUE(
        std::ranges::none_of(Copies(), [](const Ref<Object>& copy) { return GameHelper::IsObjectInstalled(*copy); }));

    // The point is copied before the taps. The first two hit it in the same moment, the third
    // comes 0.2 seconds later at the place the copy started from.
    const Vec2 first = Copies().front()->position();
    sim.Tap(first);
    sim.Tap(first);
    sim.Run(0.2f);
    sim.Tap(first);
    sim.Run(2);
    EXPECT_EQ(Filled(), 1);
    // Filled() would also give 1 for two copies in one slot, hence the look at the slot itself.
    EXPECT_EQ(Slots()[0]->childCount(), 1);
}

/// The last two copies tapped together are in flight at once; the ending follows the second's landing, once.
TEST_F(FindNumbers, TheLastTwoFoundAtOnceEndTheGameOnceAfterASecondOfStillness) {
    Start(2);
    WaitForCopies();
    // Three of the five copies are found one by one, which leaves slots 3 and 4, counted from
    // zero, for the last two.
    for (int k = 0; k < copiesInPicture - 2; ++k) {
        ASSERT_TRUE(FollowHint());
        sim.Run(2);
    }
    // The two are held here so that their names can be compared after they have left the list;
    // they fill the slots in the order of the taps.
    const auto copies = Copies();
    sim.Tap(copies[0]->position());
    sim.Tap(copies[1]->position());
    ASSERT_TRUE(sim.RunUntil([&] { return Filled() == copiesInPicture; }, 5));
    EXPECT_EQ(Slots()[3]->Child(0).name, copies[0]->name);
    EXPECT_EQ(Slots()[4]->Child(0).name, copies[1]->name);

    const Vec2 resting = Slots().back()->position();
    // RunUntil() stopped as the second copy landed, so this stays just short of one second after
    // the landing.
    sim.Run(0.95f);
    EXPECT_THAT(Slots().back()->position(), IsAt(resting.x, resting.y)) << "still for a second";
    EXPECT_THAT(Heard("compliments/"), IsEmpty());
    ASSERT_TRUE(sim.RunUntil([&] { return LoadedFinalGame(2); }, 5));
    // A second ending would have this time to add another compliment.
    sim.Run(1);
    EXPECT_TRUE(LoadedFinalGame(2));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    TakeFaults();
}

}  // namespace
}  // namespace tavo
