/*
 * Plays the path of the number 7 in one run: the lesson, the tapping of its copies, the tracing
 * and the arrival at the sum. One loop drives all stages by asking the live game for a hint and
 * doing what it shows. Each wait ends at a sign of the next stage, a level, a scene or a game that
 * can be found, so the checks after it depend on that order.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/path/pick/NumberSpineController.h"
#include "games/path/pick/TapOnNumbers.h"
#include "games/path/tracing/TracingNumberGame.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The path of a number entered at its first scene, as the menu would start it.
class PickNumbers : public AppTest {
protected:
    // Does not wait for anything; the caller has to run the simulation until the scene it needs is
    // there.
    void Start(int number) {
        Resources::Mount(Installation::LocalBundle());
        LevelManager::currentGame = {number, LevelManager::lessonLevel};
        sim.engine().Launch(LevelManager::GetPickNumberGame());
    }

    // Valid only while the tapping scene is loaded, since the result of the search is
    // dereferenced.
    TapOnNumbers& host() { return *Scenes::Find<TapOnNumbers>(); }

    /// Follows the hints of whichever game runs on top until `done`, and gives whether it got there.
    bool FollowHintsUntil(const std::function<bool()>& done, float patience = 120) {
        for (float waited = 0; waited < patience; waited += 1) {
            if (done()) {
                return true;
            }
            BaseGameClass* game = nullptr;
            for (const Ref<BaseGameClass>& running : Scenes::FindAll<BaseGameClass>()) {
                // Several games can be loaded at once, as when the lesson lies on top. Those that
                // are not live are passed over, and of several live ones the last found wins.
                game = running->isLive() ? running.get() : game;
            }
            // Between two scenes no game may be live; then the pass only lets a second go by.
            if (game) {
                game->lastHint.reset();
                game->GameHintLogic();
                if (const auto& hint = game->lastHint) {
                    if (hint->kind == BaseGameClass::Hint::Kind::Tap) {
                        // A tap needs just the first point, while any other kind is dragged from
                        // the first point to the last.
                        sim.Tap(hint->points.front());
                    } else {
                        sim.Drag(hint->points.front(), hint->points.back());
                    }
                }
            }
            sim.Run(1);
        }
        return done();
    }
};

TEST_F(PickNumbers, TheNumberIsSaidItsLessonPlaysEachCopyIsTappedAndItIsTracedOnToTheSum) {
    Start(7);
    ASSERT_TRUE(sim.RunUntil([] { return Scenes::Find("items") != nullptr; }, 10)) << "the lesson comes on top";
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::lessonLevel);
    EXPECT_THAT(Heard("English/numbers/7"), Not(IsEmpty()));

    ASSERT_TRUE(FollowHintsUntil([] { return LevelManager::currentGame.level == LevelManager::tappingLevel; }));
    EXPECT_THAT(Heard("levels/number7/task2"), Not(IsEmpty()));
    EXPECT_EQ(Scenes::Find("items"), nullptr) << "the lesson is gone";
    const auto& figures = host().object().Require<NumberSpineController>().allNumberSpine;
    EXPECT_EQ(std::ranges::count_if(figures, [](const auto& figure) { return figure->object().name == "7"; }), 3);
    // Three copies out of seven leave four figures with other names, so there is something wrong
    // to tap.
    EXPECT_EQ(figures.size(), 7U);

    ASSERT_TRUE(FollowHintsUntil([] { return Scenes::Find<TracingNumberGame>() != nullptr; }, 30));
    // Long enough for the scene to show, but before the outline turns to its inactive colour,
    // which it has once the first piece waits for the finger.
    sim.Run(0.5f);
    EXPECT_EQ(Scenes::Find<TracingNumberGame>()->object().Child("number_7/main").Require<SpriteRenderer>().color,
              LevelManager::LastTapColor)
        << "the number to trace first shows in the colour of the copy tapped last";

    ASSERT_TRUE(FollowHintsUntil([] { return Scenes::activeName() == "MathGame"; }, 120));
    // Counted over the whole run, so a compliment given twice in any stage would show here.
    EXPECT_EQ(Heard("compliments/").size(), 3U) << "one for the lesson, one for the copies, one for the tracing";
}

}  // namespace
}  // namespace tavo
