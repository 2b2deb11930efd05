/*
 * Puts a sum between a caller and what it wants to do. ShowPopup() stores the caller's two
 * callbacks in _pending and the keypad feeds mathController; a wrong answer shakes the popup and
 * sets a new sum, a right one closes it and runs the success. _pending is filled while the opening
 * can still be answered or left, and is emptied when either happens, so at most one of the two
 * callbacks runs for an opening. _script holds the running shake or success animation.
 */
#include "shell/gate/ParentalGateMath.h"

#include <charconv>

#include "engine/audio/AudioSource.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo::inline ParentalGateMathUtils {
namespace {

constexpr float tabletReference = 1170;  // canvas units across the screen's short side
constexpr float phoneReference = 940;
constexpr float shakeDistance = 10;  // canvas units
constexpr float closedTurn = 90;     // degrees

}  // namespace

void ParentalGateMath::Describe(Fields& fields) {
    fields("popupTransform", popupTransform);
    fields("mathController", mathController);
    fields("numberButtons", numberButtons);
    fields("closeButton", closeButton);
    fields("layerCloseButton", layerCloseButton);
    fields("commonAudioClips", commonAudioClips);
    fields("canvasGroup", canvasGroup);
    fields("canvasScaler", canvasScaler);
}

void ParentalGateMath::OnCreated() {
    if (_instance) {
        object().Destroy();
        return;
    }
    _instance = this;
    object().KeepAcrossScenes();
    SetUpCanvasScale();
    // The scene shows the gate open; it waits closed and unseen.
    ClosePopup({}, false);
    // A close without animation leaves these two alone, so they are switched off here.
    canvasGroup->takesTouches = false;
    layerCloseButton->SetEnabled(false);

    for (const Ref<Button>& button : numberButtons) {
        int digit = 0;
        const std::string& name = button->object().name;
        // A button named "7" types 7. A name that does not begin with a number gives an error, and
        // that button gets no handler.
        if (std::from_chars(name.data(), name.data() + name.size(), digit).ec != std::errc()) {
            Log::Fault("the keypad's button \"{}\" is not named by its digit", name);
            continue;
        }
        button->onClick.Subscribe(*this, [this, digit] { OnNumberPressed(digit); });
    }
    closeButton->onClick.Subscribe(*this, [this] {
        PlayOneShot(commonAudioClips->clickClip);
        ClosePopup({}, true);
    });
    layerCloseButton->onClick.Subscribe(*this, [this] {
        if (touchEnabled) {
            ClosePopup({}, true);
        }
    });
    // Only an opening that is still waiting for its answer can be left.
    EscapeButtonClickHandler::Subscribe(*this, [this] {
        if (_pending) {
            // A shake still running would otherwise set a new sum and turn touches back on during
            // the close.
            _script.Stop();
            ClosePopup({}, true);
        }
    });
}

void ParentalGateMath::SetUpCanvasScale() {
    const float reference = ScreenUtils::IsTablet() ? tabletReference : phoneReference;
    // The reference applies to the short side: a landscape screen is matched by height, a portrait
    // or square one by width.
    if (Screen::size().x > Screen::size().y) {
        canvasScaler->SetScaler({0, reference}, 1);
    } else {
        canvasScaler->SetScaler({reference, 0}, 0);
    }
}

void ParentalGateMath::EnableTouch(bool enable) {
    touchEnabled = enable;
    popupTransform->object().Require<CanvasGroup>().takesTouches = enable;
}

Vec2 ParentalGateMath::closedPosition() const {
    // Its middle on the screen's right edge, a screen below its bottom edge.
    const Vec2 screen = canvasScaler->object().Require<UiRect>().size();
    // On a canvas of 1600 by 940 this is {800, -1410}.
    return {screen.x / 2, -1.5f * screen.y};
}

void ParentalGateMath::ShowPopup(std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFailure,
                                 bool withAnimation) {
    isPopupShown = true;
    _script.Stop();
    mathController->GenerateMathTask([this](bool right) { OnMathCompleted(right); });
    // Puts the popup at the start of its way in. A close without animation does not touch
    // _pending, which is filled just below.
    ClosePopup({}, false);

    canvasGroup->takesTouches = true;
    layerCloseButton->SetEnabled(true);
    _pending = Callbacks{std::move(callbackOnSuccess), std::move(callbackOnFailure)};
    Tweens::Kill(*canvasGroup);
    canvasGroup->FadeTo(1, 0.1f);

    Object& popup = popupTransform->object();
    popup.KillTweens();
    if (withAnimation) {
        popupTransform->AnchoredMoveTo({0, 0}, 0.7f).With(Ease::OutBack);
        popup.RotateTo(0, 0.7f).With(Ease::OutSine).OnComplete(*this, [this] { EnableTouch(true); });
    } else {
        popupTransform->SetAnchoredPosition({0, 0});
        popup.SetLocalRotation(0);
        EnableTouch(true);
    }
}

void ParentalGateMath::ClosePopup(std::function<void()> ActionOnClose, bool withAnimation) {
    Object& popup = popupTransform->object();
    if (!withAnimation) {
        EnableTouch(false);
        canvasGroup->alpha = 0;
        popup.KillTweens();
        popupTransform->SetAnchoredPosition(closedPosition());
        popup.SetLocalRotation(closedTurn);
        if (ActionOnClose) {
            ActionOnClose();
        }
        return;
    }
    // A close without an action of its own counts as giving up, so the waiting failure becomes the
    // action. A right answer has already emptied _pending before it gets here.
    if (!ActionOnClose && _pending) {
        ActionOnClose = std::move(_pending->failure);
    }
    // Emptied at once and not after the swing, so a back key press in between does not start a
    // second close.
    _pending.reset();
    EnableTouch(false);
    popup.KillTweens();
    popupTransform->AnchoredMoveTo(closedPosition(), 0.5f).With(Ease::InBack);
    popup.RotateTo(closedTurn, 0.5f).With(Ease::InSine).OnComplete(*this, [this, action = std::move(ActionOnClose)] {
        canvasGroup->takesTouches = false;
        layerCloseButton->SetEnabled(false);
        Tweens::Kill(*canvasGroup);
        canvasGroup->FadeTo(0, 0.1f);
        // Cleared before the action runs, so that the action finds the gate closed.
        isPopupShown = false;
        if (action) {
            action();
        }
    });
}

void ParentalGateMath::OnNumberPressed(int number) {
    PlayOneShot(commonAudioClips->parentalGateNumberClickClip);
    mathController->Input(number);
}

void ParentalGateMath::OnMathCompleted(bool right) {
    if (!_pending) {
        return;
    }
    EnableTouch(false);
    if (!right) {
        PlayOneShot(commonAudioClips->parentalGateWrongClip);
        _script = StartRoutine(Shake());
        return;
    }
    PlayOneShot(commonAudioClips->parentalGateRightClip);
    // The answer is in: from here nothing but the success can end this opening.
    std::function<void()> success = std::move(_pending->success);
    _pending.reset();
    _script = StartRoutine(
        mathController->CorrectAnswerAnimation([this, success = std::move(success)] { ClosePopup(success, true); }));
}

Routine ParentalGateMath::Shake() {
    Object& popup = popupTransform->object();
    popup.KillTweens();
    // The three moves of -10, 20 and -10 add up to 0, so the popup ends where it began.
    co_await popup.MoveLocalBy({-shakeDistance, 0}, 0.2f).With(Ease::OutSine);
    // The old sum folds away in 0.2 seconds, during the next move, so the new digits are set while
    // the line is unseen.
    mathController->ClearTask();
    co_await popup.MoveLocalBy({2 * shakeDistance, 0}, 0.2f).With(Ease::InOutSine);
    co_await popup.MoveLocalBy({-shakeDistance, 0}, 0.2f).With(Ease::InOutSine);
    // Also puts back the receiver that ClearTask() dropped; without it the new sum would bring no
    // verdict.
    mathController->GenerateMathTask([this](bool answer) { OnMathCompleted(answer); });
    co_await mathController->ShowTaskAgain([this] { EnableTouch(true); });
}

}  // namespace tavo::inline ParentalGateMathUtils
