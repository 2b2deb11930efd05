/*
 * Checks the colours, timings, sounds and tags of number figures. The fixture supplies a small rig
 * for 7 and short voice clips, so that one animation can raise known sound events and the
 * speaker's history can be counted. The timing checks without an argument go through
 * LevelManager::currentGame, which the test sets first.
 */
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// A figure of 7 whose one animation makes each of the four sounds once, and something else.
constexpr const char* figureRig = R"({"min": [-1, 0], "max": [1, 2],
    "bones": [{"name": "root", "parent": -1, "offset": [0, 0]}],
    "slots": [{"name": "body", "bone": 0, "attachments": [{"name": "body", "sprite": "art/ring"}]}],
    "animations": {"jump": {"length": 1, "curves": [], "events": [
        {"time": 0.1, "name": "sound", "text": "jump"}, {"time": 0.2, "name": "sound", "text": "flip"},
        {"time": 0.3, "name": "sound", "text": "move"}, {"time": 0.4, "name": "sound", "text": "wrong"},
        {"time": 0.5, "name": "sound", "text": "squeak"}]}}})";

class Figures : public EngineTest {
protected:
    // Four voices, three kinds and three takes make 36 clips. None is of a kind called flip, yet
    // the flip event counts among the four sounds expected below.
    Figures() {
        AddFile(BaseNumber::RigPath(7) + ".rig", figureRig);
        for (int voice = 1; voice <= 4; ++voice) {
            for (const char* kind : {"move", "jump", "wrong"}) {
                for (int take = 1; take <= 3; ++take) {
                    AddClip(fmt::format("sounds/numbers-sounds/voice{}/{}{}", voice, kind, take), 0.05f);
                }
            }
        }
    }

    /// A figure of 7 set up before its first frame, as the games make them, and how many sounds one jump makes.
    int SoundsOfOneJump(bool muted) {
        Object& figure = Object::Create("7");
        figure.Add<Skeleton>();
        BaseNumber& number = figure.Add<BaseNumber>();
        // Setup comes before the first sim.Step, the order in which a second subscription to the
        // sound events could slip in and double the count.
        number.SetupSkeleton(7, -1, "7");
        number.isMuted = muted;
        sim.Step();
        // Taking the count here leaves out whatever sounded on the first frame.
        const std::size_t before = sim.speaker.history.size();
        number.spine().SetAnimation(Skeleton::mainTrack, "jump", false);
        // The run outlasts the one-second animation, whose last event is at 0.5 s, so every event
        // has fired.
        sim.Run(1.2f);
        return static_cast<int>(sim.speaker.history.size() - before);
    }
};

TEST_F(Figures, ColoursGoByTheLastDigitAndAnythingOutOfRangeTakesThatOfOne) {
    const Color one = Color::Bytes(255, 82, 115);
    // 11 shares the last digit of 1, while 0, 21 and -5 lie outside 1 to 20 and fall back to the
    // colour of 1.
    for (const int number : {1, 11, 0, 21, -5}) {
        EXPECT_EQ(NumbersAnimationData::GetNumberColor(number), one) << number;
    }
    EXPECT_EQ(NumbersAnimationData::GetNumberColor(12), Color::Bytes(4, 187, 189));
    EXPECT_EQ(NumbersAnimationData::GetNumberColor(20), Color::Bytes(47, 192, 163));

    Skeleton& skeleton = Object::Create("figure").Add<Skeleton>();
    // After the swap slot 3 holds what slot 0 held, so 13 must take its colour from the table as
    // it stands now, with the alpha passed in.
    std::swap(NumbersAnimationData::AllColors[3], NumbersAnimationData::AllColors[0]);
    NumbersAnimationData::SetSkeletonWithRandomColor(skeleton, 13, 0.5f);
    EXPECT_EQ(skeleton.color, NumbersAnimationData::AllColors[3].WithAlpha(0.5f));
}

TEST_F(Figures, TimingsFollowTheFigureAndTheCurrentNumber) {
    EXPECT_EQ(NumbersAnimationData::GetNumber("="), 300);
    EXPECT_EQ(NumbersAnimationData::GetNumber("7"), 7);
    EXPECT_FLOAT_EQ(NumbersAnimationData::GetJumpTime("+"), 23.0f / 30);
    EXPECT_FLOAT_EQ(NumbersAnimationData::GetStartJumpTime("15"), 10.0f / 30);

    // These calls take no figure: the number of the current game picks the row, 16 frames at 30 a
    // second for 5 and 7 frames for 2.
    LevelManager::currentGame.number = 5;
    EXPECT_FLOAT_EQ(NumbersAnimationData::startJumpTime(), 16.0f / 30);
    LevelManager::currentGame.number = 2;
    EXPECT_FLOAT_EQ(NumbersAnimationData::startJumpTime(), 7.0f / 30);
    EXPECT_FLOAT_EQ(NumbersAnimationData::flipTime(), 26.0f / 30);

    // Seven numbers lean towards the game's own. 12 mixes in 11 and 10 from below; 1 has nothing
    // below it, so it mixes in 2 and 3.
    EXPECT_EQ(NumbersAnimationData::GameNumbers(1), (std::array{1, 1, 1, 1, 2, 2, 3}));
    EXPECT_EQ(NumbersAnimationData::GameNumbers(12), (std::array{12, 12, 12, 11, 11, 10, 10}));
}

TEST_F(Figures, AFigureSetUpBeforeItsFirstFrameMakesOneSoundAnEventUnlessMuted) {
    EXPECT_EQ(SoundsOfOneJump(false), 4);
    EXPECT_EQ(SoundsOfOneJump(true), 0);
}

TEST_F(Figures, SetupTagsTheFigureUnlessToldToKeepItsTag) {
    Object& figure = Object::Create("7");
    figure.tag = "main";
    figure.Add<Skeleton>();
    BaseNumber& number = figure.Add<BaseNumber>();
    number.SetupSkeleton(7);
    EXPECT_EQ(figure.tag, "main");
    EXPECT_EQ(number.spine().color, NumbersAnimationData::GetNumberColor(7));
    // The second argument picks the colour, here that of 2 on a figure of 7, and the third
    // replaces the tag on both the object and the component.
    number.SetupSkeleton(7, 2, "7");
    EXPECT_EQ(figure.tag, "7");
    EXPECT_EQ(number.transformTag, "7");
    EXPECT_EQ(number.spine().color, NumbersAnimationData::GetNumberColor(2));
}

}  // namespace
}  // namespace tavo
