/*
 * Plays the sum game in a simulated app and checks it by what stands on the screen, what was heard
 * and which scene is active. The tests start the scene, wait until a number can be touched, and
 * then press, slide and let time run through sim. The longest test follows the game's own hints to
 * the end; the scene is replaced there, so a hook after each frame keeps copies of what the sum
 * last showed. The others check single touches: a wrong shadow, no shadow, equal addends, the
 * signs and the spoken endings.
 */
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/voice/SpeakerController.h"
#include "games/path/math/MathGame.h"
#include "platform/files/Installation.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The sum entered straight from the menu at level 4. A number whose final game is not in the bundle yet logs the
/// missing scene at its end, which the tests take.
class MathGameTest : public AppTest {
protected:
    void Start(int number) {
        Resources::Mount(Installation::LocalBundle());
        // Number and level are set before the launch, so they are in place when the scene starts.
        LevelManager::currentGame = {number, LevelManager::mathLevel};
        sim.engine().Launch(LevelManager::GetMathGame());
        // ASSERT_TRUE works only in a function that returns void, so Start cannot hand back a
        // result.
        ASSERT_TRUE(sim.RunUntil([&] { return Scenes::Find<MathGame>() != nullptr; }, 1));
    }

    // Looks the scene up anew at each call and dereferences it, so it may be used only after Start
    // and before the final game takes over.
    static MathGame& game() { return *Scenes::Find<MathGame>(); }
    static MathAnimation& view() { return *game().mathAnimation; }

    /// Until the sum takes touches.
    void WaitForTheSum() {
        ASSERT_TRUE(sim.RunUntil(
            [] {
                // The scene can be found before its animation is set, hence the pointer check
                // first. After that the first number must be hit at its own position, turned from
                // world units into pixels.
                return game().mathAnimation &&
                       Input::HitAt(Screen::ToPixels(view().numbersSpine.front()->position())) != nullptr;
            },
            20));
    }

    /// Does what the hand would show once a second, as the playtest does, until `done`.
    bool FollowHintsUntil(const std::function<bool()>& done, float patience = 90) {
        // Patience counts passes, each with one second of plain running; the time a drag takes
        // comes on top. The default allows 90 hints.
        for (float waited = 0; waited < patience; waited += 1) {
            if (done()) {
                return true;
            }
            // Cleared first, so that a hint read below comes from this very call. If none is
            // given, the pass only lets time run.
            game().lastHint.reset();
            game().GameHintLogic();
            if (const auto& hint = game().lastHint) {
                sim.Drag(hint->points.front(), hint->points.back());
            }
            sim.Run(1);
        }
        // Asked once more, so that the effect of the last pass still counts.
        return done();
    }

    // Any logged fault counts here; the test that uses this checks the text of the fault
    // afterwards.
    bool AskedForTheFinalGame() const { return !sim.faults.empty(); }

    /// The numbers and signs said so far, in order.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const std::string& clip : Heard("English/numbers/")) {
            // Keeps what follows the last slash, so "English/numbers/7" gives "7".
            said.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return said;
    }
};

class EveryNumber : public MathGameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryNumber, FollowingTheHintsMakesItsSumsAndHandsOverToItsFinalGame) {
    const int number = GetParam();
    Start(number);
    // What the sum showed in its last frame, for once the final game has taken its place.
    struct Seen {
        std::vector<std::array<int, 2>> sums;
        bool firstStays = false;
        std::vector<std::tuple<std::string, bool, float>> firstFigures;  // name, muted, x
        std::array<float, 5> equationY{};
        std::array<std::string, 5> firstEquationAnimations;
    } seen;
    // Runs after each frame and overwrites seen. Once the scene is gone it returns early, and the
    // values of the last good frame stay.
    sim.afterFrame = [&] {
        MathGame* math = Scenes::Find<MathGame>();
        if (!math || !math->mathAnimation) {
            return;
        }
        seen.sums = math->generatedNumbers;
        Object& first = math->object().Child("math-game-1");
        seen.firstStays = first.activeInHierarchy();
        // Refilled each frame, so without this the list would grow by the same figures again and
        // again.
        seen.firstFigures.clear();
        for (const Ref<BaseNumber>& figure : first.GetAllInTree<BaseNumber>()) {
            seen.firstFigures.emplace_back(figure->object().name, figure->isMuted, figure->object().position().x);
        }
        // The first sum can only be seen walking away during the second round. For numbers with
        // one sum the names stay empty and are not checked.
        if (math->roundId == 2) {
            const MathAnimation& aside = first.Require<MathAnimation>();
            const std::array<Object*, 5> equation{&aside.slots[0]->Child(0), aside.sign.get(),
                                                  &aside.slots[1]->Child(0), aside.equal.get(),
                                                  &aside.slots[2]->Child(0)};
            for (std::size_t i = 0; i < equation.size(); ++i) {
                seen.firstEquationAnimations[i] = equation[i]->Require<Skeleton>().CurrentAnimation();
            }
        }
        MathAnimation& last = *math->mathAnimation;
        // A slot without a child has no figure to measure yet. The heights of an earlier frame are
        // kept until all slots are filled.
        if (std::ranges::any_of(last.slots, [](const Ref<Object>& slot) { return slot->childCount() == 0; })) {
            return;
        }
        // The order is first addend, plus, second addend, equals, sum; the index checks at the end
        // of the test rely on it.
        const std::array<Object*, 5> equation{&last.slots[0]->Child(0), last.sign.get(), &last.slots[1]->Child(0),
                                              last.equal.get(), &last.slots[2]->Child(0)};
        for (std::size_t i = 0; i < equation.size(); ++i) {
            seen.equationY[i] = equation[i]->position().y;
        }
    };
    ASSERT_TRUE(FollowHintsUntil(
        [&] { return AskedForTheFinalGame() || Scenes::activeName() == LevelManager::GetFinalGame(number); }));
    // The hook writes into a local of this test, and from here on seen must stay as it was.
    sim.afterFrame = nullptr;
    if (Scenes::activeName() != LevelManager::GetFinalGame(number)) {
        // One matcher in ElementsAre means exactly one fault, so any second error on the way fails
        // the test.
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(fmt::format("no scene \"FinalGame_{}\"", number))));
    }
    EXPECT_EQ(LevelManager::currentGame.level, LevelManager::finalLevel);
    EXPECT_THAT(Heard("English/levels/math"), Not(IsEmpty()));

    const auto& sums = seen.sums;
    // Numbers 3 to 5 get one sum, numbers from 6 on get two.
    ASSERT_EQ(sums.size(), number < 6 ? 1U : 2U);
    for (const auto& [first, second] : sums) {
        EXPECT_EQ(first + second, number);
        EXPECT_GE(first, 1);
        EXPECT_GE(second, 1);
    }
    if (sums.size() == 2) {
        // Checking one addend is enough because both sums have the same total. After 3 + 4 = 7, a
        // first addend that is neither 3 nor 4 leaves a second one that is neither 4 nor 3.
        EXPECT_NE(sums[1][0], sums[0][0]) << "the second sum repeats no addend of the first";
        EXPECT_NE(sums[1][0], sums[0][1]);
        EXPECT_TRUE(seen.firstStays) << "the first sum stays, off the screen";
        for (const auto& [name, muted, x] : seen.firstFigures) {
            EXPECT_TRUE(muted) << name << " makes no more sounds";
            // World x is 0 in the middle, so beyond half the width means past the left or the
            // right edge.
            EXPECT_GT(std::abs(x), Screen::worldSize().x / 2);
        }
        EXPECT_THAT(seen.firstEquationAnimations, ElementsAre("move", "move", "move", "move", Not("move")))
            << "the addends and the signs walk away, and the sum rides on its slot";
    }

    // The last sum is said as its pieces hop onto the middle line, and the runner knocks them off the screen:
    // the first addend, the plus and the sum upwards, the others downwards.
    const auto [first, second] = sums.back();
    const std::vector<std::string> said = Said();
    // Guards end() - 5 below. Earlier sums and touches may have been said too, so only the last
    // five clips are compared, for example 3, +, 4, =, 7.
    ASSERT_GE(said.size(), 5U);
    EXPECT_THAT(std::vector(said.end() - 5, said.end()),
                ElementsAre(std::to_string(first), "+", std::to_string(second), "=", std::to_string(number)));
    EXPECT_THAT(Heard("tavo run"), Not(IsEmpty()));
    for (const std::size_t up : {0, 1, 4}) {
        EXPECT_GT(seen.equationY[up], 0.5f) << up;
    }
    for (const std::size_t down : {2, 3}) {
        EXPECT_LT(seen.equationY[down], -0.5f) << down;
    }
}

// Range leaves out its end, so the numbers run from 3 to 20.
INSTANTIATE_TEST_SUITE_P(ThreeToTwenty, EveryNumber, testing::Range(3, 21));

TEST_F(MathGameTest, AFigureLetGoOnAnotherShadowShakesItsHeadAndFliesHome) {
    Start(7);
    WaitForTheSum();
    Object& figure = *view().number_1;
    const Vec2 home = figure.position();
    // The shadow of the sum can never fit an addend: both addends are at least 1, so for 7 neither
    // is above 6.
    const Vec2 wrong = view().number_result_slot->position();
    Skeleton& spine = figure.Require<Skeleton>();

    sim.Press(home);
    sim.SlideTo(wrong, 0.5f);
    EXPECT_NE(spine.CurrentAnimation(), "void") << "no reaction before it is let go";
    sim.Release();
    EXPECT_EQ(spine.CurrentAnimation(), "void");
    EXPECT_FALSE(GameHelper::IsObjectInstalled(figure));
    EXPECT_FALSE(GameHelper::IsObjectInstalled(*view().number_result_slot));
    sim.Run(3);
    EXPECT_THAT(figure.position(), IsAt(home.x, home.y));
}

TEST_F(MathGameTest, AFigureLetGoAwayFromTheShadowsGoesHomeAndTheHandComesBack) {
    Start(4);
    WaitForTheSum();
    Object& figure = *view().number_2;
    const Vec2 home = figure.position();
    // The middle of the screen holds no shadow, so the figure must go home without the "void"
    // reaction that a wrong shadow brings.
    sim.Drag(home, {0, 0});
    EXPECT_NE(figure.Require<Skeleton>().CurrentAnimation(), "void");
    sim.Run(3);
    EXPECT_THAT(figure.position(), IsAt(home.x, home.y));

    // Cleared so that a hint found after the ten idle seconds must be a new one.
    game().lastHint.reset();
    sim.Run(10);
    ASSERT_TRUE(game().lastHint) << "the hand shows the way again";
    EXPECT_EQ(game().lastHint->kind, BaseGameClass::Hint::Kind::Drag);
}

TEST_F(MathGameTest, TwoEqualAddendsFitEitherShadow) {
    Start(6);
    // Replaced after the start but before the sum is up, so the slots are built from 3 + 3; the
    // tags below confirm it. Both pairs still add up to 6.
    game().generatedNumbers = {{3, 3}, {1, 5}};
    WaitForTheSum();
    EXPECT_EQ(view().number_1_slot->tag, "3");
    EXPECT_EQ(view().number_2_slot->tag, "3");

    // Crosswise on purpose: each figure goes to the other one's shadow, and both the figure and
    // the shadow must count as installed.
    sim.Drag(view().number_1->position(), view().number_2_slot->position());
    EXPECT_TRUE(GameHelper::IsObjectInstalled(*view().number_1));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(*view().number_2_slot));
    sim.Run(1);
    sim.Drag(view().number_2->position(), view().number_1_slot->position());
    EXPECT_TRUE(GameHelper::IsObjectInstalled(*view().number_2));
    EXPECT_TRUE(GameHelper::IsObjectInstalled(*view().number_1_slot));
}

TEST_F(MathGameTest, ASignHopsWhenTouchedAndStaysInItsPlace) {
    Start(5);
    WaitForTheSum();
    sim.Run(1);
    for (Object* sign : {view().sign.get(), view().equal.get()}) {
        // Read before the press, so that a sign which followed the finger two units up would show
        // in the last check.
        const Vec2 place = sign->position();
        sim.Press(place);
        EXPECT_EQ(sign->Require<Skeleton>().CurrentAnimation(), "move") << sign->name;
        sim.SlideTo(place + Vec2{0, 2}, 0.3f);
        sim.Release();
        EXPECT_THAT(sign->position(), IsAt(place.x, place.y));
    }
}

struct Ending {
    SpeakerController::SpeakerLanguages language;
    std::string clip;
};

class Endings : public MathGameTest, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, AFigurePickedUpIsSaidInTheFormThatItTakesInTheSum) {
    // Set before the start, so the whole game runs in this language.
    SpeakerController::SetLanguage(GetParam().language);
    Start(7);
    WaitForTheSum();
    const int first = game().generatedNumbers[0][0];
    // The sum is tapped first and must be said with the ending of its language, the addend after
    // it as a plain number. ElementsAre also demands that no other number was said before or
    // between.
    sim.Tap(view().number_result->position());
    sim.Tap(view().number_1->position());
    EXPECT_THAT(Heard("/numbers/"),
                ElementsAre(HasSubstr(GetParam().clip), HasSubstr(fmt::format("numbers/{}", first))));
}

INSTANTIATE_TEST_SUITE_P(Languages, Endings,
                         testing::Values(Ending{SpeakerController::SpeakerLanguages::Japanese,
                                                "Japanese/numbers/7_end"},
                                         Ending{SpeakerController::SpeakerLanguages::Korean, "Korean/numbers/7equals"},
                                         Ending{SpeakerController::SpeakerLanguages::English, "English/numbers/7"}));

}  // namespace
}  // namespace tavo
