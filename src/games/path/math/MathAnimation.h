#pragma once

#include <map>

#include "engine/resources/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace tavo {

/// The view of one round of the sum: three figures that jump in above a row of grey shadows a + b = N with the
/// signs between them, the friends who greet and who run the figures off at the end, and the figures' reactions.
/// Each round has a view of its own in the scene; the math game plays its rules on the view's lists.
class MathAnimation : public Component {
public:
    Ref<Object> numbersParent;
    Ref<Object> slotsParent;
    Ref<Object> sign;
    Ref<Object> equal;
    Ref<Skeleton> characterFront;
    Ref<Skeleton> characterSide;
    /// The pictures of the numbers 1 to 20 that the shadows show, at the value less one.
    std::vector<Sprite> _numbers;

    /// The three figures, in the shuffled order that gives them their values: the sum, then the addends.
    std::vector<Ref<Object>> numbersSpine;
    /// The shadows of the first addend, the second and the sum.
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> signs;
    std::map<std::string, Vec2, std::less<>> numberOriginPosition;
    std::map<std::string, Vec2, std::less<>> signByPosition;
    std::map<std::string, Vec2, std::less<>> numberOriginScale;
    Ref<Object> number_1;
    Ref<Object> number_2;
    Ref<Object> number_result;
    Ref<Object> number_1_slot;
    Ref<Object> number_2_slot;
    Ref<Object> number_result_slot;
    int randomColorId = 0;
    int currentNum = 0;
    int random_num_1 = 0;
    int random_num_2 = 0;

    /// Lays out the sum random_num_1 + random_num_2 = currentNum, with everything out of sight.
    void StartGame(int number, int first, int second);
    Routine Introduction();
    Routine AnimateOnTarget(Ref<Object> number);
    Routine AnimateOnWrong(Ref<Object> number);
    /// The sum is said and slides off to both sides, to make room for the next.
    Routine MoveAllNumbersAside();
    /// The sum is said, and a friend runs through it and knocks its pieces off the screen.
    Routine FinalNumbersAnimation();

    void Describe(Fields& fields) override;

private:
    void SetupNumbers();
    void GenerateMathProblem();
    /// The shadows and the signs in one row, centred, and small enough for a 4:3 screen.
    void LayOutRow();
    Routine ShowMathProblems();
    Routine PutNumbersOnCenter(std::vector<Ref<Object>> list);
    static void KnockAway(Object& item, bool up);
    /// The equation in the order in which it reads: each placed figure on its shadow, and the signs between.
    std::vector<Ref<Object>> Equation() const;
    float PictureWidth(int number) const;

    static Vec2 GetScreenPosInWorldPoint(float x, float y);
    static Vec2 GetScreenSizeInWorldPoint(float x, float y);
    static float GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed);
};

}  // namespace tavo
