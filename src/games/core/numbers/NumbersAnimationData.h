#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"

namespace tavo {

/// What the games know of the figures of the numbers and signs: on which frames their animations take off and land,
/// the sets of the tapping game, the number colours, and the sounds the figures make.
class NumbersAnimationData {
public:
    /// The frames of a figure's animations, at 30 a second, by which the games time their own moves.
    struct Frames {
        int startJump;
        int endJump;
        int wholeJump;
        int startFlip;
        int endFlip;
        int move;
    };
    static constexpr float framesPerSecond = 30;

    /// A figure's frames, by its key: the number, or the key of a sign.
    static Frames FramesOf(int key);

    // The frames of the current number, in seconds.
    static float startJumpTime();
    static float endJumpTime();
    static float jumpTime();
    static float jumpAllAnimationTime();
    static float startFlipTime();
    static float endFlipTime();
    static float flipTime();
    static float moveTime();

    /// The number itself, then the six figures among which the child taps its copies.
    static std::array<int, 7> GameNumbers(int number);

    static Color GetNumberColor(int number);
    static Color GetDefaultColor();
    static constexpr Color numberColorGray = Color::Bytes(205, 202, 167);
    /// Ten more figure colours. The tapping game shuffles them, so their order changes during a run.
    static inline std::vector<Color> AllColors{
        Color::Bytes(253, 92, 91),   Color::Bytes(255, 83, 115), Color::Bytes(51, 135, 197), Color::Bytes(0, 186, 189),
        Color::Bytes(41, 192, 164),  Color::Bytes(5, 199, 38),   Color::Bytes(184, 199, 39), Color::Bytes(212, 95, 179),
        Color::Bytes(117, 105, 172), Color::Bytes(232, 177, 36),
    };

    static void SetSkeletonWithDefaultColor(Skeleton& skeleton, int number, float opacity);
    static void SetSpriteWithDefaultColor(SpriteRenderer& sp, int number, float opacity);
    static void SetSkeletonWithRandomColor(Skeleton& skeleton, int number, float opacity);
    static void SetSpriteGrayColor(SpriteRenderer& spRen, float opacity);

    /// The key of a figure by its name: "+", "-", "=" or the number.
    static int GetNumber(const std::string& number);
    static float GetStartJumpTime(const std::string& number);
    static float GetEndJumpTime(const std::string& number);
    static float GetJumpTime(const std::string& number);

    // The figures' sounds, drawn anew at each read from four voices and three takes.
    static std::string soundJump();
    static std::string soundMove();
    static std::string soundFlip();
    static std::string soundWrong();
};

}  // namespace tavo
