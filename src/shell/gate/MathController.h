#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace tavo::inline ParentalGateMathUtils {

/// The gate's sum: a two-digit number and a multiple of ten, shown as digit pictures, and the two digits that the
/// adult types into its answer slots. The gate owns it and hears whether an answer was right.
class MathController : public Component {
public:
    /// The operands' tens and ones, left then right, and then the answer's tens and ones.
    enum Slot { LeftTens, LeftOnes, RightTens, RightOnes, AnswerTens, AnswerOnes, slotCount };

    /// All that makes up the task line, animated together; the last two are the answer slots.
    std::vector<Ref<Image>> mathProblemImage;
    /// The picture of each digit, 0 to 9.
    std::vector<Sprite> numbersSprite;
    /// By `Slot`. The answer slots' first children are their cursors.
    std::vector<Ref<Image>> numbersImage;
    Ref<Image> activeCursor;
    /// With true for a right answer.
    std::function<void(bool)> OnMathCompleted;
    /// The digits typed so far as a number; -1 before the first.
    int input = -1;

    int _leftNumber() const { return _left; }
    int _rightNumber() const { return _right; }
    int _answer() const { return _left + _right; }

    void GenerateMathTask(std::function<void(bool)> onMathCompleted);
    void Input(int userInput);
    void CheckAnswer(int userAnswer);
    /// Forgets the answer's receiver and folds the task line away.
    void ClearTask();
    /// Unfolds the task line again, and then calls back.
    Routine ShowTaskAgain(std::function<void()> onFinishAnimation);
    Routine CorrectAnswerAnimation(std::function<void()> OnAnimationEnded);

    void Describe(Fields& fields) override;

private:
    Image& cursorOf(Slot slot) { return numbersImage[slot]->object().Child(0).Require<Image>(); }
    void Show(Slot slot, int digit);
    void StartCursor(Slot slot);
    void StopCursors();
    void FitPictures();
    static Routine AnimateCursor(Ref<Image> cursor);

    int _left = 0;
    int _right = 0;
    RunningRoutine _blinking;
};

}  // namespace tavo::inline ParentalGateMathUtils
