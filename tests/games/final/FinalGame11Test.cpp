/*
 * Plays the staircase game of 11, where a bunny climbs a step each time the right number is picked
 * from three buttons. The first three climbs run by themselves, then the child picks 4 to 11. One
 * test follows the hints to the end and checks the timing of every count, while the parametrised
 * cases try wrong, stray and overlapping touches on the first round. Both read the spoken numbers
 * and their start times from the speaker's history. The last test only saves pictures.
 */
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "games/core/balloons/FinalParticles.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/final/game11/FinalGame11.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "support/FinalGameTest.h"
#include "support/FrameSheet.h"

namespace tavo {
namespace {

/// How late a beat may come: a frame for each routine that waits on another, and the frames of a tap.
constexpr double slack = 0.1;

/// The final game of 11 entered directly, as the menu's level option 5 starts it, under the in-game buttons.
class FinalGame11Test : public FinalGameTest<FinalGame11> {
public:
    explicit FinalGame11Test(Vec2 screen = {1920, 1080}) : FinalGameTest(11, screen) {}

    // The particles appear at the finish, so their presence in the scene serves as the sign that
    // the game is over.
    bool ended() { return Scenes::Find<FinalParticles>() != nullptr; }
    Skeleton& bunny() { return game()->object().Child("steps/spine").Require<Skeleton>(); }
    std::vector<Ref<Object>> buttons() { return GameHelper::GetChildren(game()->object().Child("options")); }
    Object& button(const std::string& name) { return game()->object().Child("options/" + name); }
    float figureAlpha(Object& button) { return button.Child("num").Require<SpriteRenderer>().color.a; }

    /// The numbers on the buttons, from the least.
    std::vector<int> Offered() {
        std::vector<int> numbers;
        for (const Ref<Object>& button : buttons()) {
            // The name of a button is its number, and std::stoi throws on a name that does not
            // begin with one.
            numbers.push_back(std::stoi(button->name));
        }
        // Sorted so that the checks do not depend on the order of the buttons in the scene.
        std::ranges::sort(numbers);
        return numbers;
    }

    /// The numbers spoken so far, with the time at which each began.
    std::vector<std::pair<std::string, double>> Counted() {
        std::vector<std::pair<std::string, double>> counted;
        for (const auto& playing : sim.speaker.history) {
            // Tasks and compliments lie in other folders and are passed over. From an id ending in
            // English/numbers/7 the part after the last slash, 7, is kept.
            if (const auto at = playing->id.find("English/numbers/"); at != std::string::npos) {
                counted.emplace_back(playing->id.substr(playing->id.rfind('/') + 1), playing->startTime);
            }
        }
        return counted;
    }
    std::vector<std::string> CountedNames() {
        std::vector<std::string> names;
        for (const auto& [name, time] : Counted()) {
            names.push_back(name);
        }
        return names;
    }

    // Waits up to 20 simulated seconds for the game to accept touches. A failed assertion leaves
    // only this helper, and the calling test carries on.
    void WaitForTouch() {
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn(); }, 20));
    }

    /// The hint's point, or nothing when the hand shows none.
    std::optional<Vec2> Hint() {
        // Cleared first, so that a hint left from an earlier call cannot pass for a new one.
        game()->lastHint.reset();
        game()->GameHintLogic();
        if (!game()->lastHint) {
            return std::nullopt;
        }
        return game()->lastHint->points.front();
    }
};

TEST_F(FinalGame11Test, FollowingTheHintsClimbsElevenStepsCountingEachAsTheBunnyLandsOnIt) {
    WaitForTouch();
    // The first three climbs play themselves, a step's slide and hop apart.
    std::vector<std::pair<std::string, double>> counted = Counted();
    // Exactly three numbers have been spoken by the time touch is allowed, before the child has
    // done anything.
    ASSERT_EQ(counted.size(), 3U);
    EXPECT_NEAR(counted[1].second - counted[0].second, 1.65, slack);
    EXPECT_NEAR(counted[2].second - counted[1].second, 1.65, slack);
    ASSERT_THAT(Heard("levels/number11/task5"), Not(IsEmpty()));
    for (int number = 1; number <= 3; ++number) {
        const Object& carrot = game()->object().Child("steps/step" + std::to_string(number) + "/carrot");
        // The position is relative to the step, so it stays the same however far the staircase has
        // scrolled.
        EXPECT_THAT(carrot.localPosition(), IsAt(0, 0.54))
            << "the carrot of " << number << " came down on its step as the staircase scrolled";
    }
    // The newest sound in the history is the task, spoken 1.55 s after the count of three.
    EXPECT_NEAR(sim.speaker.history.back()->startTime - counted[2].second, 1.55, slack) << "the task comes last";

    // The three climbs that played themselves count, so the first number due is 4.
    int climbed = 3;
    while (const std::optional<Vec2> hint = Hint()) {
        const int due = climbed + 1;
        // Up to 10 the buttons show two less, the number itself and one more: 4 gives 2, 4 and 5,
        // and 10 gives 8, 10 and 11. For 11 one more would be 12, past the top step, so 8 and 9
        // stand beside it.
        const std::vector<int> expected = due == 11   ? std::vector<int>{8, 9, 11}
                                          : due == 10 ? std::vector<int>{8, 10, 11}
                                                      : std::vector<int>{due - 2, due, due + 1};
        EXPECT_EQ(Offered(), expected) << "the buttons of " << due;
        // Taken before the tap, so the frames that the tap uses count towards the delay and slack
        // has to cover them.
        const double tapped = Time::now();
        sim.Tap(*hint);
        ++climbed;
        ASSERT_LE(climbed, 11);
        // The last step leads to the finish instead of another round, so waiting for touch alone
        // could run out of time.
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn() || ended(); }, 10));
        counted = Counted();
        ASSERT_EQ(counted.back().first, std::to_string(due));
        EXPECT_NEAR(counted.back().second - tapped, 0.6, slack) << "said as the bunny lands on " << due;
    }
    EXPECT_EQ(climbed, 11);
    EXPECT_THAT(CountedNames(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"));
    // Eleven hops and the bunny's entrance make twelve. A missing or doubled sound on any step
    // would change the total.
    EXPECT_EQ(std::ranges::count(Heard(), "jump"), 12) << "one leap as the bunny pops up, and one for each hop";
    ASSERT_TRUE(sim.RunUntil([&] { return ended(); }, 10));
    EXPECT_EQ(Heard("compliments/").size(), 1U);
    // Gives the steps time to fall and the buttons time to fly out before their places are
    // checked.
    sim.Run(3);
    const float bottom = -Screen::worldSize().y / 2;
    for (const Ref<Object>& step : GameHelper::GetChildren(game()->object().Child("steps"))) {
        // The bunny is a child of the staircase too, but it is not a step and need not fall.
        if (step->name != "spine") {
            EXPECT_LT(step->position().y, bottom) << step->name << " has fallen out of sight";
        }
    }
    for (const Ref<Object>& button : buttons()) {
        EXPECT_GT(button->position().x, Screen::worldSize().x / 2) << "the buttons have flown out";
    }
}

// 5 is on offer in the first round, where 4 is due, so tapping it is a mistake and not a miss.
Vec2 WrongButton(FinalGame11Test& test) { return test.button("5").position(); }

/// What following the hand cannot show, each on the first round that the child plays, where 4 is due among 2, 4
/// and 5.
struct Touch {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from the others.
    const char* name;
    // Performs the touches. It starts with all three buttons at rest and touch allowed.
    std::function<void(Simulation&, FinalGame11Test&)> act;
    // The numbers spoken by the end, including the three that play by themselves. A fourth means
    // that the round was solved.
    std::vector<std::string> counted;
    // What the bunny is playing one frame after the touches end.
    const char* animation;
    // Signed, to match the type that std::ranges::count returns for the list of sounds.
    long wrongSounds;
};

class FinalGame11Touches : public FinalGame11Test, public testing::WithParamInterface<Touch> {};

TEST_P(FinalGame11Touches, Case) {
    const Touch& touch = GetParam();
    WaitForTouch();
    sim.Run(0.5f);
    // An assertion, not an expectation, because the touches reach for the buttons 4 and 5 by name.
    ASSERT_EQ(Offered(), (std::vector<int>{2, 4, 5}));
    std::map<std::string, Vec2> rest;
    // Kept from before the touches, to show later that a shaken button has come back to its place.
    for (const Ref<Object>& button : buttons()) {
        rest[button->name] = button->position();
    }
    touch.act(sim, *this);
    sim.Step();
    EXPECT_EQ(bunny().CurrentAnimation(), touch.animation);
    // A correct pick is spoken about 0.6 s after the tap, so one second is enough for its number
    // to be heard.
    sim.Run(1);
    EXPECT_THAT(CountedNames(), testing::ElementsAreArray(touch.counted));
    EXPECT_EQ(std::ranges::count(Heard(), "wrong"), touch.wrongSounds);
    // The round is solved and the buttons have moved on to the next number, so the checks of an
    // unchanged round no longer apply.
    if (touch.counted.size() > 3) {
        return;
    }
    EXPECT_EQ(Offered(), (std::vector<int>{2, 4, 5})) << "the options stay";
    for (const Ref<Object>& button : buttons()) {
        EXPECT_THAT(button->position(), IsAt(rest[button->name].x, rest[button->name].y));
        EXPECT_EQ(figureAlpha(*button), 1);
    }
    // A second has already passed since the touches, so this run ends about eight seconds after
    // them and no hand may have shown. The three seconds that follow take in the tenth.
    game()->lastHint.reset();
    sim.Run(7);
    EXPECT_FALSE(game()->lastHint) << "the hand waits ten seconds from the last pick";
    ASSERT_TRUE(sim.RunUntil([&] { return game()->lastHint.has_value(); }, 3));
    // After a mistake the hand still points at 4, the number due, and not at the button that was
    // tapped.
    EXPECT_THAT(game()->lastHint->points.front(), IsAt(rest["4"].x, rest["4"].y));
}

INSTANTIATE_TEST_SUITE_P(Cases, FinalGame11Touches,
                         testing::Values(Touch{"AWrongButtonTwice",
                                               [](Simulation& sim, FinalGame11Test& test) {
                                                   sim.Tap(WrongButton(test));
                                                   // A pause for the first mistake to play out, so that
                                                   // the second tap is taken as a new one and makes its
                                                   // own sound.
                                                   sim.Run(1.2f);
                                                   sim.Tap(WrongButton(test));
                                               },
                                               {"1", "2", "3"},
                                               "wrong",
                                               2},
                                         Touch{"TheBunnyWhichIsNoAnswer",
                                               [](Simulation& sim, FinalGame11Test& test) {
                                                   // Aims at the middle of the bunny's collider, since
                                                   // the origin of the object may lie at its edge.
                                                   sim.Tap(test.bunny().object().Require<Collider>().bounds().centre());
                                               },
                                               {"1", "2", "3"},
                                               "tap",
                                               0},
                                         Touch{"TheRightButtonPressedAndLetGoElsewhere",
                                               [](Simulation& sim, FinalGame11Test& test) {
                                                   // The finger goes down on 4 and lifts at mid-screen,
                                                   // and 4 is still counted: the press decides, not the
                                                   // release.
                                                   sim.Press(test.button("4").position());
                                                   sim.SlideTo({0, 0}, 0.3f);
                                                   sim.Release();
                                               },
                                               {"1", "2", "3", "4"},
                                               "jump",
                                               0},
                                         Touch{"TheRightButtonAndAtOnceAnother",
                                               [](Simulation& sim, FinalGame11Test& test) {
                                                   // The first tap settles the round, so the second one
                                                   // on 5 makes no wrong sound and does not disturb the
                                                   // jump.
                                                   sim.Tap(test.button("4").position());
                                                   sim.Tap(WrongButton(test));
                                               },
                                               {"1", "2", "3", "4"},
                                               "jump",
                                               0}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Not a check but a look: with TAVO_FRAMES naming a folder, moments of the climb played by following the hand.
class FinalGame11Frames : public FinalGame11Test, public testing::WithParamInterface<Vec2> {
protected:
    // GetParam is static in GoogleTest, so it can be called here while the base class is still
    // being built.
    FinalGame11Frames() : FinalGame11Test(GetParam()) {}
};

TEST_P(FinalGame11Frames, Sheet) {
    // Without a folder there is nowhere to save pictures, so an ordinary run skips the test.
    if (!FrameSheet::Folder()) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    FrameSheet sheet(sim, GetParam(), 5, 5, 3);
    // Nine pictures over 7.8 s follow the climbs that play themselves, before the child's turn.
    for (int k = 0; k < 9; ++k) {
        sim.Run(k < 3 ? 0.8f : 0.9f);
        sheet.Capture();
    }
    WaitForTouch();
    sheet.Capture();
    while (const std::optional<Vec2> hint = Hint()) {
        sim.Tap(*hint);
        // The bunny lands about 0.6 s after a tap, so this picture catches it on the way up.
        sim.Run(0.35f);
        sheet.Capture();
        ASSERT_TRUE(sim.RunUntil([&] { return touchOn() || ended(); }, 10));
    }
    // Nine pictures, one at the first touch and one for each of the eight picks make 18. The
    // places left show the finish at half-second steps.
    while (!sheet.full()) {
        sim.Run(0.5f);
        sheet.Capture();
    }
    // The width in the file name keeps the sheets of the two screens from overwriting each other.
    sheet.Save(fmt::format("final11-{}.png", static_cast<int>(GetParam().x)));
}

// One narrow screen of 4:3 and one wide screen of 20:9, both 1080 high, so the width alone tells
// the cases apart.
INSTANTIATE_TEST_SUITE_P(Screens, FinalGame11Frames, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace tavo
