/*
 * Makes a sum, collects the typed digits and reports the verdict through OnMathCompleted.
 * GenerateMathTask() sets the receiver and the first cursor; Input() adds a digit and passes the
 * number so far to CheckAnswer(). ClearTask() drops the receiver, so GenerateMathTask() must run
 * again before ShowTaskAgain() unfolds a line that can be answered.
 */
#include "shell/gate/MathController.h"

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "shell/utils/ListExtension.h"

namespace tavo::inline ParentalGateMathUtils {
namespace {

constexpr float blinkFade = 0.2f;
constexpr float foldTime = 0.2f;
constexpr float bigScale = 1.1f;

}  // namespace

void MathController::Describe(Fields& fields) {
    fields("mathProblemImage", mathProblemImage);
    fields("numbersSprite", numbersSprite);
    fields("numbersImage", numbersImage);
}

void MathController::GenerateMathTask(std::function<void(bool)> onMathCompleted) {
    input = -1;
    OnMathCompleted = std::move(onMathCompleted);
    StopCursors();
    numbersImage[AnswerTens]->SetEnabled(false);
    numbersImage[AnswerOnes]->SetEnabled(false);

    // The sum's tens digit is 2 to 8 and its ones digit 1 to 8, so that it is always two digits to type.
    const int k = Random::Range(1, 8);
    // With k = 4 the tens are 1 to 3 here and 1 to 4 below, as the upper bound is left out: 32 +
    // 40 = 72, say. The second number ends in 0, so nothing carries.
    const int first = 10 * Random::Range(1, k) + Random::Range(1, 9);
    const int second = 10 * Random::Range(1, 9 - k);
    std::vector operands{first, second};
    // Lets the multiple of ten stand on either side.
    ListExtension::Shuffle(operands);
    _left = operands[0];
    _right = operands[1];
    Show(LeftTens, _left / 10);
    Show(LeftOnes, _left % 10);
    Show(RightTens, _right / 10);
    Show(RightOnes, _right % 10);
    FitPictures();
    StartCursor(AnswerTens);
}

void MathController::Input(int userInput) {
    // A lone 0 is no answer's first digit, so the next digit takes its place.
    if (input <= 0) {
        input = userInput;
        Show(AnswerTens, userInput);
        StartCursor(AnswerOnes);
    } else {
        StopCursors();
        input = 10 * input + userInput;
        Show(AnswerOnes, input % 10);
    }
    FitPictures();
    // Runs after each digit: for an answer of 72, the 7 brings no verdict and the 72 does.
    CheckAnswer(input);
}

void MathController::CheckAnswer(int userAnswer) {
    if (!OnMathCompleted) {
        return;
    }
    if (userAnswer == _answer()) {
        OnMathCompleted(true);
    } else if (userAnswer >= 10 && userAnswer <= 99) {
        // Below 10 the answer is still unfinished, so only a two-digit number can be reported as
        // wrong.
        OnMathCompleted(false);
    }
}

void MathController::ClearTask() {
    OnMathCompleted = nullptr;
    for (const Ref<Image>& image : mathProblemImage) {
        image->FadeTo(0, foldTime);
        image->object().ScaleTo(0, foldTime).With(Ease::InBack);
    }
    StopCursors();
}

Routine MathController::ShowTaskAgain(std::function<void()> onFinishAnimation) {
    co_await Wait(0.3f);
    // The last two pictures are the answer slots; they regain full size at once, without the
    // staggered growth of the others.
    const auto answerSlots = mathProblemImage.end() - 2;
    for (auto image = mathProblemImage.begin(); image != mathProblemImage.end(); ++image) {
        (*image)->FadeTo(1, foldTime);
        if (image < answerSlots) {
            (*image)->object().ScaleTo(1, foldTime);
            co_await Wait(0.1f);
        } else {
            (*image)->object().SetScale(1);
        }
    }
    co_await Wait(0.1f);
    onFinishAnimation();
}

Routine MathController::CorrectAnswerAnimation(std::function<void()> OnAnimationEnded) {
    for (const Ref<Image>& image : mathProblemImage) {
        // Each step captures its own copy of the reference, so it does not depend on the loop
        // variable.
        Sequence(*image)
            .Then([=] { return image->object().ScaleTo(bigScale, 0.25f).With(Ease::InBack); })
            .Then([=] { return image->object().ScaleTo(1, 0.25f).With(Ease::OutBack); })
            .Play();
    }
    // As long as the two steps of 0.25 seconds together.
    co_await Wait(0.5f);
    OnAnimationEnded();
}

void MathController::Show(Slot slot, int digit) {
    Image& image = *numbersImage[slot];
    image.sprite = numbersSprite[digit];
    image.SetEnabled(true);
}

void MathController::FitPictures() {
    for (const Ref<Image>& image : numbersImage) {
        image->SetNativeSize();
    }
}

void MathController::StartCursor(Slot slot) {
    StopCursors();
    activeCursor = cursorOf(slot);
    _blinking = StartRoutine(AnimateCursor(activeCursor));
}

void MathController::StopCursors() {
    // The routine is stopped first, or it could start another fade after the tweens are killed.
    _blinking.Stop();
    for (const Slot slot : {AnswerTens, AnswerOnes}) {
        Image& cursor = cursorOf(slot);
        cursor.KillTweens();
        cursor.color = Color::White().WithAlpha(0);
    }
}

Routine MathController::AnimateCursor(Ref<Image> cursor) {
    // One blink takes 0.8 seconds, and the loop ends once the reference is empty.
    while (cursor) {
        co_await cursor->FadeTo(1, blinkFade).With(Ease::InOutSine);
        co_await Wait(0.2f);
        co_await cursor->FadeTo(0, blinkFade).With(Ease::InOutSine);
        co_await Wait(0.2f);
    }
}

}  // namespace tavo::inline ParentalGateMathUtils
