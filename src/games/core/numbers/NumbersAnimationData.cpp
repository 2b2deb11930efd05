/*
 * Answers the games' questions about a figure from fixed tables: its timing, its colour and its
 * tapping set, and picks the paths of its sounds. Timing goes from a key through `FramesOf` to
 * frames and then to seconds. The functions without an argument use the current number of
 * `LevelManager`, while those that take a name turn it into a key with `GetNumber` first. Colours
 * accept any number, but `FramesOf` throws for a key that it does not know.
 */
#include "games/core/numbers/NumbersAnimationData.h"

#include <charconv>

#include "engine/core/Random.h"
#include "games/core/level/LevelManager.h"

namespace tavo {
namespace {

// The highest number with frames and a colour of its own; both lookups use it as their bound.
constexpr int numberCount = 20;
constexpr int voices = 4;
constexpr int takes = 3;

/// Of the numbers 1 to 10; 11 to 20 take those of 1 to 10 again.
constexpr std::array<Color, 10> numberColors{
    Color::Bytes(255, 82, 115),  Color::Bytes(4, 187, 189),  Color::Bytes(29, 197, 1),   Color::Bytes(232, 175, 3),
    Color::Bytes(116, 108, 174), Color::Bytes(252, 90, 90),  Color::Bytes(50, 138, 199), Color::Bytes(211, 98, 181),
    Color::Bytes(185, 197, 1),   Color::Bytes(47, 192, 163),
};

// Row `key - 1` belongs to the number, and its columns follow the order of the fields in `Frames`.
// The first row says that 1 takes off at frame 10, lands at 32 and ends the whole jump at 40.
constexpr std::array<NumbersAnimationData::Frames, 10> firstTenFrames{{
    {10, 32, 40, 10, 37, 15},
    {7, 27, 40, 12, 38, 15},
    {7, 33, 40, 10, 36, 18},
    {9, 31, 40, 13, 34, 15},
    {16, 33, 40, 15, 37, 15},
    {10, 31, 40, 13, 33, 15},
    {10, 31, 40, 10, 35, 15},
    {11, 28, 40, 9, 29, 15},
    {11, 36, 40, 14, 36, 14},
    {10, 31, 40, 13, 38, 15},
}};
// Shared by 11 to 19, with the same values as the row of 1; those of 20 below equal the row of 2.
constexpr NumbersAnimationData::Frames teenFrames{10, 32, 40, 10, 37, 15};
constexpr NumbersAnimationData::Frames twentyFrames{7, 27, 40, 12, 38, 15};
constexpr NumbersAnimationData::Frames signFrames{8, 31, 40, 12, 34, 15};

// Frame 15 becomes 0.5 seconds.
float Seconds(int frames) { return static_cast<float>(frames) / NumbersAnimationData::framesPerSecond; }

/// Before the menu has chosen a number, the games read the frames of 1.
NumbersAnimationData::Frames Current() {
    // `currentGame` starts with number 0, for which `FramesOf` would throw.
    return NumbersAnimationData::FramesOf(std::max(LevelManager::currentGame.number, 1));
}

std::string FigureSound(std::string_view kind) {
    // Both upper bounds are exclusive, so the draws are 1 to 4 and 1 to 3, as in
    // "sounds/numbers-sounds/voice2/move3". Every voice needs every take of a kind, since the two
    // are drawn independently.
    return fmt::format("sounds/numbers-sounds/voice{}/{}{}", Random::Range(1, voices + 1), kind,
                       Random::Range(1, takes + 1));
}

}  // namespace

// Known keys are 1 to 20 and the three signs, 100, 200 and 300. Anything else, such as 0 or 21,
// throws instead of giving a wrong timing.
NumbersAnimationData::Frames NumbersAnimationData::FramesOf(int key) {
    if (key >= 1 && key <= 10) {
        return firstTenFrames[key - 1];
    }
    if (key > 10 && key < numberCount) {
        return teenFrames;
    }
    if (key == numberCount) {
        return twentyFrames;
    }
    if (key == LevelManager::gameSignPlus || key == LevelManager::gameSignMinus || key == LevelManager::gameSignEqual) {
        return signFrames;
    }
    throw std::out_of_range(fmt::format("no figure has the key {}", key));
}

float NumbersAnimationData::startJumpTime() { return Seconds(Current().startJump); }
float NumbersAnimationData::endJumpTime() { return Seconds(Current().endJump); }
// The time in the air: for the number 1, frames 10 to 32 are 22 frames, about 0.73 seconds.
float NumbersAnimationData::jumpTime() { return Seconds(Current().endJump - Current().startJump); }
float NumbersAnimationData::jumpAllAnimationTime() { return Seconds(Current().wholeJump); }
float NumbersAnimationData::startFlipTime() { return Seconds(Current().startFlip); }
float NumbersAnimationData::endFlipTime() { return Seconds(Current().endFlip); }
float NumbersAnimationData::flipTime() { return Seconds(Current().endFlip - Current().startFlip); }
float NumbersAnimationData::moveTime() { return Seconds(Current().move); }

std::array<int, 7> NumbersAnimationData::GameNumbers(int number) {
    switch (number) {
        case 1: return {1, 1, 1, 1, 2, 2, 3};
        case 2: return {2, 2, 2, 3, 1, 1, 3};
        case 3: return {3, 3, 3, 2, 2, 4, 4};
        case 4: return {4, 4, 4, 3, 2, 2, 3};
        case 5: return {5, 5, 5, 3, 3, 2, 4};
        // 7 gives {7, 7, 7, 6, 6, 5, 5}. For 1 and 2 this rule would reach 0 or below, so they
        // need sets of their own.
        default: return {number, number, number, number - 1, number - 1, number - 2, number - 2};
    }
}

Color NumbersAnimationData::GetNumberColor(int number) {
    // Numbers outside 2 to 20, the sign keys among them, take the first colour. The others wrap
    // after ten: 12 takes index 11 % 10 = 1, the colour of 2, and 20 takes index 9, that of 10.
    // The lower bound also keeps a negative value out of the unsigned remainder.
    const bool known = number >= 2 && number <= numberCount;
    return numberColors[known ? (number - 1) % numberColors.size() : 0];
}

Color NumbersAnimationData::GetDefaultColor() { return GetNumberColor(LevelManager::currentGame.number); }

void NumbersAnimationData::SetSkeletonWithDefaultColor(Skeleton& skeleton, int number, float opacity) {
    skeleton.color = GetNumberColor(number).WithAlpha(opacity);
}

void NumbersAnimationData::SetSpriteWithDefaultColor(SpriteRenderer& sp, int number, float opacity) {
    sp.color = GetNumberColor(number).WithAlpha(opacity);
}

void NumbersAnimationData::SetSkeletonWithRandomColor(Skeleton& skeleton, int number, float opacity) {
    const auto count = static_cast<int>(AllColors.size());
    // The number is an index into the list in its present order, so the same number may get
    // another colour after a shuffle. Adding `count` handles negative numbers: with ten colours,
    // -3 % 10 is -3, then 7, a valid index.
    skeleton.color = AllColors[static_cast<std::size_t>((number % count + count) % count)].WithAlpha(opacity);
}

void NumbersAnimationData::SetSpriteGrayColor(SpriteRenderer& spRen, float opacity) {
    spRen.color = numberColorGray.WithAlpha(opacity);
}

int NumbersAnimationData::GetNumber(const std::string& number) {
    if (number == "+") {
        return LevelManager::gameSignPlus;
    }
    if (number == "-") {
        return LevelManager::gameSignMinus;
    }
    if (number == "=") {
        return LevelManager::gameSignEqual;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be a number: "12a" stops at the "a" and throws, as do an empty text and
    // a value too large for an int. The range is not checked here, so "21" passes and only
    // `FramesOf` refuses it.
    if (error != std::errc() || end != number.data() + number.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" names no figure", number));
    }
    return value;
}

float NumbersAnimationData::GetStartJumpTime(const std::string& number) {
    // "+" becomes the key 100, whose sign frames take off at 8, about 0.27 seconds.
    return Seconds(FramesOf(GetNumber(number)).startJump);
}

float NumbersAnimationData::GetEndJumpTime(const std::string& number) {
    return Seconds(FramesOf(GetNumber(number)).endJump);
}

float NumbersAnimationData::GetJumpTime(const std::string& number) {
    return GetEndJumpTime(number) - GetStartJumpTime(number);
}

std::string NumbersAnimationData::soundJump() { return FigureSound("move"); }
std::string NumbersAnimationData::soundMove() { return FigureSound("move"); }
std::string NumbersAnimationData::soundFlip() { return FigureSound("jump"); }
std::string NumbersAnimationData::soundWrong() { return FigureSound("wrong"); }

}  // namespace tavo
