#include <numbers>

#include "engine/scene/Object.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

/// The rig of every figure that the games show, and the key of its frames.
struct Figure {
    std::string rig;
    int key;
};

std::vector<Figure> AllFigures() {
    std::vector<Figure> figures;
    for (int number = 1; number <= 20; ++number) {
        figures.push_back({BaseNumber::RigPath(number), number});
    }
    figures.push_back({"spine/numbers/spine plus_SkeletonData", 100});
    figures.push_back({"spine/numbers/spine minus_SkeletonData", 200});
    figures.push_back({"spine/numbers/spine equals_SkeletonData", 300});
    return figures;
}

float Seconds(int frame) { return static_cast<float>(frame) / NumbersAnimationData::framesPerSecond; }

int Frames(float seconds) { return static_cast<int>(std::lround(seconds * NumbersAnimationData::framesPerSecond)); }

/// Above the ground by more than a pixel of art: the figure is in the air.
constexpr float airborne = 0.01f;
/// Within a fraction of a pixel of the ground: the figure stands.
constexpr float grounded = 0.003f;
/// In degrees: how far a squash alone may seem to turn the face about the middle of the figure.
constexpr float squashTilt = 20;

/// A figure posed at any frame of one of its animations.
class Posed {
public:
    Posed(const Rig& rig, const std::string& animation) : _skeleton(Object::Create("figure").Add<Skeleton>()) {
        _skeleton.SetRig(rig);
        _entry = &_skeleton.SetAnimation(Skeleton::mainTrack, animation, false);
    }

    void At(int frame) { _entry->time = Seconds(frame); }
    float Height() const { return _skeleton.BonePosition("body").y - ground; }
    /// Which way the face lies from the middle of the figure, in degrees counter-clockwise.
    float FaceAngle() const {
        const Vec2 face = _skeleton.BonePosition("mouth") - _skeleton.BonePosition("spin");
        return std::atan2(face.y, face.x) * 180 / std::numbers::pi_v<float>;
    }

    float ground = 0;

private:
    Skeleton& _skeleton;
    TrackEntry* _entry;
};

/// The frames of an animation on which the figure is in the air, from a look at every frame.
std::vector<int> FramesInTheAir(Posed& posed, int frames) {
    posed.At(0);
    posed.ground = posed.Height();
    std::vector<int> inTheAir;
    for (int frame = 0; frame <= frames; ++frame) {
        posed.At(frame);
        const float height = posed.Height();
        if (height > airborne) {
            inTheAir.push_back(frame);
        } else {
            EXPECT_LT(std::abs(height), grounded) << "neither standing nor in the air on frame " << frame;
        }
    }
    return inTheAir;
}

std::vector<int> FramesBetween(int takeOff, int landing) {
    std::vector<int> frames;
    for (int frame = takeOff + 1; frame < landing; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

/// How far the face turns about the middle of the figure from one frame to another, summed frame by frame.
float Turn(Posed& posed, int from, int to) {
    float turn = 0;
    posed.At(from);
    for (float before = posed.FaceAngle(); from < to;) {
        posed.At(++from);
        const float after = posed.FaceAngle();
        turn += std::remainder(after - before, 360.0f);
        before = after;
    }
    return turn;
}

class NumberFigures : public AppTest {};

TEST_F(NumberFigures, EveryFigureHasTheAnimationsOfTheGamesAndTheirSounds) {
    const std::map<std::string, std::string> soundOf{
        {"jump", "jump"}, {"flip", "flip"}, {"move", "move"}, {"void", "wrong"}, {"idle", ""}};
    for (const auto& [path, key] : AllFigures()) {
        SCOPED_TRACE(path);
        const Rig rig = LoadRig(path);
        ASSERT_TRUE(rig);
        const NumbersAnimationData::Frames frames = NumbersAnimationData::FramesOf(key);
        for (const auto& [name, sound] : soundOf) {
            ASSERT_TRUE(rig->animations.contains(name)) << name;
            std::vector<std::string> texts;
            for (const AnimationEvent& event : rig->animations.find(name)->second.events) {
                texts.push_back(event.text);
            }
            EXPECT_EQ(texts, sound.empty() ? std::vector<std::string>{} : std::vector{sound}) << name;
        }
        const auto& animations = rig->animations;
        EXPECT_NEAR(animations.find("jump")->second.length, Seconds(frames.wholeJump), 1e-4f);
        EXPECT_NEAR(animations.find("jump")->second.events.at(0).time, Seconds(frames.startJump), 1e-4f);
        EXPECT_NEAR(animations.find("flip")->second.events.at(0).time, Seconds(frames.startFlip), 1e-4f);
        EXPECT_GT(animations.find("flip")->second.length, Seconds(frames.endFlip));
        EXPECT_NEAR(animations.find("move")->second.length, Seconds(frames.move), 1e-4f);
    }
}

TEST_F(NumberFigures, EveryFigureLeavesTheGroundAndLandsOnTheFramesOfItsRow) {
    for (const auto& [path, key] : AllFigures()) {
        SCOPED_TRACE(path);
        const Rig rig = LoadRig(path);
        ASSERT_TRUE(rig);
        const NumbersAnimationData::Frames frames = NumbersAnimationData::FramesOf(key);

        Posed jump(rig, "jump");
        EXPECT_EQ(FramesInTheAir(jump, frames.wholeJump), FramesBetween(frames.startJump, frames.endJump));

        // A somersault forwards, clockwise on the screen: one whole turn in the air, none on the ground.
        Posed flip(rig, "flip");
        const int flipEnd = Frames(rig->animations.find("flip")->second.length);
        EXPECT_EQ(FramesInTheAir(flip, flipEnd), FramesBetween(frames.startFlip, frames.endFlip));
        EXPECT_NEAR(Turn(flip, 0, frames.startFlip), 0, squashTilt);
        EXPECT_NEAR(Turn(flip, frames.startFlip, frames.endFlip), -360, squashTilt);
        EXPECT_NEAR(Turn(flip, frames.endFlip, flipEnd), 0, squashTilt);

        Posed move(rig, "move");
        EXPECT_THAT(FramesInTheAir(move, frames.move), Not(IsEmpty()));
    }
}

}  // namespace
}  // namespace tavo
