/*
 * Exercises what the games share: the timing of hints, the pointing hand, the end of a game with
 * its request for a rating, the touch switch, emotion sounds and the handling of wrong drops. The
 * fixture builds a tiny package with a cursor rig and short sounds, a main camera and a game that
 * does nothing but note its hints. Tests call the game directly and run simulated time. The second
 * part adds a drag lesson with a single piece on top of the same fixture.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "games/core/base/BaseGameClass.h"
#include "games/core/lesson/DragLesson.h"
#include "games/core/level/DellPrefs.h"
#include "parents/rateus/RateUs.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

constexpr float tapLength = 0.5f;
constexpr float releaseLength = 0.4f;

/// A game that keeps the times of its hints, and points its hand where a test says.
class CountingGame : public BaseGameClass {
public:
    std::vector<double> hints;
    std::function<void()> hint;

    void StartGame() override {}
    void GameHintLogic() override {
        // The time is noted before `hint` runs, so whatever the callback does cannot shift it.
        hints.push_back(Time::now());
        if (hint) {
            hint();
        }
    }
    using BaseGameClass::GetScreenPosInWorldPoint;
};

class GameBase : public EngineTest {
protected:
    GameBase() {
        // The two animations move nothing; only their lengths matter. They are filled in from the
        // constants above, so that the waits in the tests keep in step with the hand. Doubled
        // braces are literal ones for the formatter.
        AddFile("cursor.rig", fmt::format(R"({{"min": [-1, 0], "max": [1, 2],
            "bones": [{{"name": "root", "parent": -1, "offset": [0, 0]}}],
            "slots": [{{"name": "hand", "bone": 0, "attachments": [{{"name": "hand", "sprite": "art/ring"}}]}}],
            "animations": {{"tap": {{"length": {}, "curves": [], "events": []}},
                            "release": {{"length": {}, "curves": [], "events": []}}}}}})",
                                          tapLength, releaseLength));
        AddFile("prefabs/Cursor.template",
                R"({"name": "Cursor", "components": [{"type": "Skeleton", "fields": {"rig": "cursor"}}]})");
        // The games play their sounds by name, so each one has to exist in this package; 0.1 s
        // keeps them out of the way of the timing.
        for (const char* name :
             {"wrong", "object_jump_in", "object_appear_scale", "object_appear_above", "numbers_disappear",
              "number_jump_to_corner", "number_appear", "draw_right", "get", "fanfars", "click", "clear_screen"}) {
            AddClip(std::string("sounds/common_sound_effect/") + name, 0.1f);
        }
        for (const char* name : {"laught-long1", "laught-long2", "laught-long3", "laught-short1", "sad-m"}) {
            AddClip(std::string("sounds/emotions/") + name, 0.1f);
        }
        Object& camera = Object::Create("Main Camera");
        camera.tag = std::string(Camera::mainTag);
        camera.Add<Camera>();
        // The game is made last, after the files, sounds and camera that it may look for.
        game = &Object::Create("game").Add<CountingGame>();
        sim.Step();
    }

    Skeleton& cursor() { return *game->cursorSpine; }

    Ref<CountingGame> game;
};

TEST_F(GameBase, HintsComeAtTenTwentyThirtyTwoAndSoOnFromTheLastStart) {
    game->StartHint();
    // Three seconds are too short for a hint, and the second start must discard them: counted from
    // the first start, the hints would come at 7 and 17.
    sim.Run(3);
    game->StartHint();
    const double start = Time::now();
    sim.Run(65);
    std::vector<double> after;
    for (const double time : game->hints) {
        // Rounding hides the fraction of a second that the simulation's steps add.
        after.push_back(std::round(time - start));
    }
    // The first wait is 10 seconds, and after it waits of 10 and 12 take turns. The next hint
    // would come at 76, beyond the 65 seconds run.
    EXPECT_THAT(after, ElementsAre(10, 20, 32, 42, 54, 64));

    game->StopHint();
    // Longer than any wait between hints, so a timer still running would show.
    sim.Run(30);
    EXPECT_EQ(game->hints.size(), 6U);
}

TEST_F(GameBase, APathHintPressesAtTheFirstPointAndLetsGoAtTheLast) {
    const Vec2 from = CountingGame::GetScreenPosInWorldPoint(0.2f, 0.2f);
    const Vec2 to = CountingGame::GetScreenPosInWorldPoint(0.8f, 0.5f);
    game->HintByPoints({from});
    sim.Run(0.3f);
    EXPECT_EQ(cursor().color.a, 0) << "one point is no path";

    game->HintByPoints({from, to});
    // By now the hand has faded in fully and is pressing, but has not yet left the first point.
    sim.Run(0.15f);
    EXPECT_EQ(cursor().CurrentAnimation(), "tap");
    EXPECT_THAT(cursor().object().position(), IsAt(from.x, from.y));
    EXPECT_EQ(cursor().color.a, 1);
    // 0.75 s after the start the tap is over, the hand has arrived and is letting go. The last
    // wait covers the release and the fade that follows.
    sim.Run(tapLength + 0.1f);
    EXPECT_THAT(cursor().object().position(), IsAt(to.x, to.y));
    EXPECT_EQ(cursor().CurrentAnimation(), "release");
    sim.Run(releaseLength + 0.2f);
    EXPECT_EQ(cursor().color.a, 0);
}

TEST_F(GameBase, StoppingAHintEndsItsMoveAndFadesTheHandAtOnce) {
    const Vec2 from = CountingGame::GetScreenPosInWorldPoint(0.1f, 0.5f);
    const Vec2 to = CountingGame::GetScreenPosInWorldPoint(0.9f, 0.5f);
    game->HintDrag(from, to);
    // Stops the hint in the middle of the drag, with the hand visible and still under way.
    sim.Run(tapLength + 0.2f);
    game->StopHint();
    const Vec2 stopped = cursor().object().position();
    sim.Run(0.12f);
    EXPECT_EQ(cursor().color.a, 0);
    // Long enough for the rest of the drag to have played out, had any of it survived the stop.
    sim.Run(2);
    EXPECT_THAT(cursor().object().position(), IsAt(stopped.x, stopped.y));
    EXPECT_EQ(cursor().color.a, 0) << "the drag's own fade-in and fade-out are gone with it";
}

TEST_F(GameBase, EveryFifthFinishedGameAsksForARatingAndStartsTheCountAgain) {
    Object::Create("[Rate Us Controller]").Add<RateUs>();
    sim.Step();
    std::vector<int> stored;
    std::vector<int> requests;
    for (int game_ = 1; game_ <= 6; ++game_) {
        Object::Create("final").Add<CountingGame>();
        sim.Step();
        Scenes::Find<CountingGame>()->OnGameEnded();
        stored.push_back(KeyValueStore::GetInt(finishedGamesKey, 0));
        requests.push_back(sim.device.reviewRequests);
        // Clears away every game, the fixture's own included, so `game` must not be used after the
        // first round. The step lets the removal take effect before the next game is made and
        // looked up.
        for (const Ref<CountingGame>& ended : Scenes::FindAll<CountingGame>()) {
            ended->object().Destroy();
        }
        sim.Step();
        TakeFaults();  // this package has no balloons
    }
    // The fifth end brings the request and sets the count to 0, so the sixth stores 1 and asks
    // nothing.
    EXPECT_THAT(stored, ElementsAre(1, 2, 3, 4, 0, 1));
    EXPECT_THAT(requests, ElementsAre(0, 0, 0, 0, 1, 1));

    // A damaged settings file may hold any whole number: at the top of an int the count asks, and starts again.
    KeyValueStore::SetInt(finishedGamesKey, std::numeric_limits<int>::max());
    Object::Create("final").Add<CountingGame>();
    sim.Step();
    Scenes::Find<CountingGame>()->OnGameEnded();
    // The count starts again by removing the key, not by storing a zero.
    EXPECT_FALSE(KeyValueStore::HasKey(finishedGamesKey));
    TakeFaults();
}

TEST_F(GameBase, AGameEndsOnceHoweverOftenItAsks) {
    game->OnGameEnded();
    game->OnGameEnded();
    // Neither the count nor the fanfare may be doubled by the second call.
    EXPECT_EQ(KeyValueStore::GetInt(finishedGamesKey, 0), 1);
    EXPECT_EQ(
        std::ranges::count_if(sim.speaker.history, [](const auto& clip) { return clip->id.ends_with("fanfars"); }), 1);
    TakeFaults();  // this package has no balloons
}

TEST_F(GameBase, TheTouchSwitchMakesWhatItNeedsAndEmotionsDrawFromTheirList) {
    game->SetTouchEnaled(false);
    // Even switching touch off creates the raycaster, in a disabled state, and the event system.
    ASSERT_NE(Camera::Main()->object().Get<Raycaster>(), nullptr);
    EXPECT_FALSE(Camera::Main()->object().Get<Raycaster>()->enabled());
    EXPECT_NE(Scenes::Find("EventSystem"), nullptr);
    game->SetTouchEnaled(true);
    EXPECT_TRUE(Camera::Main()->object().Get<Raycaster>()->enabled());

    const std::size_t before = sim.speaker.history.size();
    game->PlayEmotionSound(BaseGameClass::soundIdAppear);
    game->PlayEmotionSound(-1);
    // An id without a list of sounds, and one out of range such as -1, play nothing.
    EXPECT_EQ(sim.speaker.history.size(), before);
    game->PlayEmotionSound(BaseGameClass::soundIdFun);
    game->PlayEmotionSound(BaseGameClass::soundIdLaught);
    ASSERT_EQ(sim.speaker.history.size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
        // Fun and laughter both draw from the laughing clips, so the check is for the common part
        // of the name and not for one clip.
        EXPECT_THAT(sim.speaker.history[i]->id, HasSubstr("laught")) << i;
    }

    const Vec2 bottom = CountingGame::GetScreenPosInWorldPoint(0.5f, 0);
    const Vec2 top = CountingGame::GetScreenPosInWorldPoint(0.5f, 1);
    // The time grows with the distance: none for the same point, and the full 3 seconds for the
    // height of the screen.
    EXPECT_EQ(BaseGameClass::GetAnimationTimeBetweenObjects(bottom, bottom, 3), 0);
    EXPECT_FLOAT_EQ(BaseGameClass::GetAnimationTimeBetweenObjects(bottom, top, 3), 3);
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

/// One piece to drag, and a spot beside its target where letting it go is a wrong answer.
class ShakingGame : public DragLesson {
public:
    Vec2 wrongSpot{4, 0};

    void StartGame() override {
        // `piece` is empty until this has run, so the fixture steps the simulation before a test
        // uses it.
        piece = &object().Child("piece");
        RememberRestPositions({piece});
        // The drawing order a piece takes once it is let go, which the test reads back.
        releasedOrder = 30;
    }

    Ref<Object> piece;

protected:
    bool IsWrongDrop(const Object& held) override { return Distance(held.position(), wrongSpot) < 1; }
};

class WrongDrop : public GameBase {
protected:
    WrongDrop() {
        Camera::Main()->object().Add<Raycaster>();
        Object& root = Object::Create("shaking");
        // The piece exists before the game is added, because the game looks it up by name when it
        // starts.
        Object& piece = Object::Create("piece", &root);
        piece.SetPosition({-4, 0});
        piece.Add<SpriteRenderer>().sprite = LoadSprite("art/ring");
        piece.Add<BoxCollider>();
        shaking = &root.Add<ShakingGame>();
        sim.Step();
        sim.Step();
    }

    // Counts over the whole history, so a test compares the numbers before and after a drop.
    std::size_t WrongSounds() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            sim.speaker.history, [](const auto& clip) { return clip->id.ends_with("common_sound_effect/wrong"); }));
    }

    Ref<ShakingGame> shaking;
};

TEST_F(WrongDrop, AWrongAnswerShakesToTheWrongSoundBeforeItGoesHomeAndAMissGoesHomeAtOnce) {
    struct Case {
        Vec2 drop;
        std::size_t wrongSounds;
        bool shakes;
    };
    // The wrong spot is (4, 0) with a reach of 1. The first drop is 0.5 away and counts as wrong;
    // the second is 5 away and is a plain miss.
    for (const Case& drop : {Case{{4.5f, 0}, 1, true}, Case{{0, 3}, 0, false}}) {
        const std::size_t before = WrongSounds();
        Object& piece = *shaking->piece;
        sim.Drag(piece.position(), drop.drop);
        sim.Run(0.1f);
        EXPECT_EQ(WrongSounds() - before, drop.wrongSounds);
        EXPECT_EQ(piece.Require<SpriteRenderer>().order, 30) << "it no longer rides above everything";
        EXPECT_EQ(piece.rotation() != 0, drop.shakes);
        if (drop.shakes) {
            EXPECT_THAT(piece.position(), IsAt(drop.drop.x, drop.drop.y)) << "it shakes where it was let go";
        }
        // Enough for the shake and the way home, so the next case starts from the rest position
        // again, with no rotation left over.
        sim.Run(5);
        EXPECT_THAT(piece.position(), IsAt(-4, 0));
        EXPECT_EQ(piece.rotation(), 0);
    }
}

}  // namespace
}  // namespace tavo
